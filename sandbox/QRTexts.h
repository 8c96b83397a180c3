#pragma once

#include <optional>
#include <string>

#include "sandbox/State.h"

namespace penvale::sandbox {

/// Makes an activation key for the account. The code protects it, or else the default password.
std::string issueKinitQR(State& state, const std::string& uid, const std::optional<std::string>& activationCode);

std::string verificationQR(const State& state, const Device& device);
std::string newDeviceQR(const Device& device);

}  // namespace penvale::sandbox
