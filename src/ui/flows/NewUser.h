#pragma once

#include <optional>
#include <string>
#include <variant>

#include <penvale/PushNotificationsData.h>
#include <penvale/URL.h>

namespace penvale {

/// A new account at that server.
struct CreateOn {
    URL serviceURL;
};

/// A further device of the account `uid`, which then waits for approval.
struct CreateFor {
    std::string uid;
    URL serviceURL;
};

/// The account that a scanned activation QR code names.
struct KInit {};

using CreationType = std::variant<CreateOn, CreateFor, KInit>;

/// What the host says about a user who is to be registered.
struct NewUser {
    /// Stays on the device, unlike the four that follow.
    std::string name;
    std::optional<PushNotificationsData> pushNotificationsData;
    std::string deviceName;
    std::optional<std::string> externalId;
    std::optional<std::string> alias;
    /// Asks for a password even where the key's policy does not.
    bool requirePassword = false;
};

}  // namespace penvale
