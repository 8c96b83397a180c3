#include "model/DeviceState.h"

#include <algorithm>

#include <penvale/SigvoError.h>

namespace penvale {

void validateState(SigvoDevice::State state, std::initializer_list<SigvoDevice::State> allowed) {
    if (std::ranges::find(allowed, state) != allowed.end()) return;
    switch (state) {
        using enum SigvoDevice::State;
        case created: throw SigvoError::userIsCreated();
        case installed: throw SigvoError::userIsInstalled();
        case notVerified: throw SigvoError::userIsNotVerified();
        case active: throw SigvoError::userIsActive();
        case expired: throw SigvoError::userIsExpired();
        case inactive: throw SigvoError::userIsInactive();
        case approveRequired: throw SigvoError::approveRequired();
        case rejected: throw SigvoError::userIsRejected();
    }
}

}  // namespace penvale
