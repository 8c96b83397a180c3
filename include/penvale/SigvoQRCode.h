#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <variant>

#include <penvale/Bytes.h>
#include <penvale/KeyValueRow.h>
#include <penvale/URL.h>
#include <penvale/detail/KeyDataHandle.h>

namespace penvale {

/// Registers this device with a key that the server prepared.
struct SigvoQRCodeKinit {
    static constexpr std::string_view associatedType = "Kinit";

    /// False while the key still needs its activation code: see `Penvale::activate`.
    bool isActivated() const { return std::holds_alternative<KeyDataHandle>(internal_.content); }

private:
    friend struct RecordAccess;

    /// The protected key blob as it came, or the opened key, which copies of the record share and none frees.
    using QRContentState = std::variant<Bytes, KeyDataHandle>;

    struct Internal {
        std::string kid;
        std::string uid;
        URL serviceURL;
        bool weakness = false;
        QRContentState content;
    };

    SigvoQRCodeKinit() = default;

    Internal internal_;
};

/// Proves to the server that the user has seen the changes to their account.
struct SigvoQRCodeVerification {
    static constexpr std::string_view associatedType = "Verification";

private:
    friend struct RecordAccess;

    struct Internal {
        std::string kid;
        std::string uid;
        URL serviceURL;
        Bytes seed;
        Bytes nonce;
    };

    SigvoQRCodeVerification() = default;

    Internal internal_;
};

/// Shown by a further device of the user while it waits for approval.
struct SigvoQRCodeNewDevice {
    static constexpr std::string_view associatedType = "NewDev";

    /// Of the device that waits.
    std::string penvaleKeyId;
    KeyValueRows content;
};

/// The payload of a QR code whose "type" is `associatedType`.
template <class Payload>
concept SigvoQRCode = requires {
    { Payload::associatedType } -> std::convertible_to<std::string_view>;
};

using AnySigvoQRCode = std::variant<SigvoQRCodeKinit, SigvoQRCodeVerification, SigvoQRCodeNewDevice>;

}  // namespace penvale
