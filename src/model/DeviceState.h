#pragma once

#include <initializer_list>

#include <penvale/SigvoDevice.h>

namespace penvale {

/// The reply of the approval check.
struct DeviceStateResponse {
    SigvoDevice::State state = SigvoDevice::State::created;
};

/// Throws the `SigvoError` that is named after `state`, unless that is one of `allowed`.
void validateState(SigvoDevice::State state, std::initializer_list<SigvoDevice::State> allowed);

}  // namespace penvale
