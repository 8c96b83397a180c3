#pragma once

#include <cstdint>

namespace penvale {

/// A server's rules for registration.
struct SigvoParams {
    bool selfRegistrationEnabled = false;
    bool externalLoginRequired = false;
    bool keyActivationRequired = false;
    /// The number of digits of an activation code.
    std::int64_t activationCodeLength = 0;
};

}  // namespace penvale
