#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace penvale {

/// Further identification that the host may attach to its push data. The SDK sends it nowhere.
struct MFMData {
    std::string userSecurityHash;
    std::string deviceUid;
    std::string providerUid;
};

/// Where the server can push to this device. It is sent at registration.
struct PushNotificationsData {
    std::string deviceToken;
    /// The kind of push channel, as the host and the server have agreed.
    std::int64_t deviceType = 0;
    std::optional<MFMData> mfmData;
};

}  // namespace penvale
