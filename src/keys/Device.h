#pragma once

#include <optional>
#include <string>

namespace penvale {

/// What the SDK knows about the machine. Any thread may ask.
class Device {
public:
    Device() = delete;

    /// False, since no machine has hardware that would hold the device key for us. The first call logs that.
    static bool isSecureEnlaveAvailable();

    /// What the server knows this device by: made once, then kept in the keyring; empty when it cannot be made. While
    /// the keyring is out of reach it is made afresh for each call and kept nowhere.
    static std::string fingerprint();

    static std::string appVersion();

    /// The vendor identifier.
    static std::optional<std::string> deviceIdentifier();

    /// The hardware's name, such as "x86_64".
    static std::string machineIdentifier();
};

}  // namespace penvale
