#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/OSStatus.h"

namespace penvale {

/// Texts in the keyring, one for each service and account. Any thread may call it. Failures are logged.
class Keychain {
public:
    struct Retrieved {
        std::optional<std::string> text;
        /// Tells an item that is missing from one that is out of reach.
        OSStatus status;
    };

    Keychain() = delete;

    static Retrieved retrievePassword(const std::string& service, const std::string& account);

    /// Replaces the text or adds the item.
    static void savePassword(const std::string& service, const std::string& account, std::string_view value);
};

}  // namespace penvale
