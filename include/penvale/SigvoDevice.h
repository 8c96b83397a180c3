#pragma once

#include <optional>
#include <string>

#include <penvale/Bytes.h>
#include <penvale/RawValue.h>
#include <penvale/URL.h>

namespace penvale {

/// One registration of a user's keys on one device, as the server describes it.
struct SigvoDevice {
    enum class State { created, installed, notVerified, active, expired, inactive, approveRequired, rejected };

    std::string penvaleKeyId;
    std::string sigvoUserId;
    /// The validity of the keys, in seconds since 1970.
    double notBefore = 0;
    double notAfter = 0;
    State state = State::created;
    std::optional<std::string> deviceName;
    std::optional<std::string> userName;
    /// A JSON text of titles and values.
    std::optional<std::string> profile;
    std::optional<std::string> alias;

    bool operator==(const SigvoDevice&) const = default;

private:
    friend struct RecordAccess;

    struct Internal {
        std::optional<URL> serviceURL;
        std::optional<bool> activationRequired;
        /// The server's public key and the encrypted key pair, in Base64 as they came.
        std::optional<std::string> publicKey;
        std::optional<std::string> encryptedBlobs;
        std::optional<Bytes> seed;
        std::optional<bool> nonceRequired;
        std::optional<Bytes> qrCode;
        std::optional<std::string> qrCodeContent;

        bool operator==(const Internal&) const = default;
    };

    SigvoDevice() = default;

    Internal internal_;
};

template <>
inline constexpr auto rawValues<SigvoDevice::State> = std::to_array<std::string_view>(
    {"Created", "Installed", "NotVerified", "Active", "Expired", "Inactive", "ApproveRequired", "Rejected"});

/// What the user decided about a device that waited for approval.
enum class SigvoApprovingResult { approved, declined };

}  // namespace penvale
