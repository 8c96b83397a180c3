#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include <penvale/Error.h>

#include "core/Secrets.h"
#include "platform/BiometricAuthenticator.h"

namespace penvale {

/// Remembers an account's password in the keyring, and hands it back after a biometric check. Any thread may call it.
class Biometry {
public:
    struct Retrieved {
        SecureString password;
    };
    struct Canceled {};
    struct Missing {};

    using BiometryResult = std::variant<Retrieved, Error, Canceled, Missing>;

    static constexpr const char* biometryService = "com.penvale.sdk.biometry";

    Biometry() = delete;

    static BiometryType availableType();

    /// Replaces the password that the account had. A failure is only logged.
    static void store(std::string_view password, const std::string& account);

    /// Calls back once: before it returns when there is no password to ask for, else on the thread of the check.
    static void retrievePassword(const std::string& account, std::function<void(const BiometryResult&)> callback);

    /// A failure is only logged.
    static void removePassword(const std::string& account);
};

}  // namespace penvale
