#pragma once

#include <optional>
#include <string>

#include <penvale/Bytes.h>
#include <penvale/KeyFlags.h>
#include <penvale/RawValue.h>
#include <penvale/SigvoDevice.h>
#include <penvale/URL.h>
#include <penvale/detail/Keys.h>

namespace penvale {

/// An account of a Sigvo server that is registered on this device.
///
/// Only the SDK makes users. A value is a snapshot: changing it stores and sends nothing, and only `name`, `userName`,
/// `profile` and `verification` are the host's to change.
struct SigvoUser {
    using KeyFlags = penvale::KeyFlags;

    /// What the server asks for before it accepts changes to the account: nothing, the password, or also a QR code.
    enum class VerificationType { notRequired, required, qrRequired };

    std::string sigvoUserId;
    /// The server's identifier of this device's keys.
    std::string penvaleKeyId;
    /// The validity of the keys, in seconds since 1970.
    double notBefore = 0;
    double notAfter = 0;
    /// The seconds of one time step of the authorization codes.
    double codeExpirationInterval = 0;
    URL serviceURL;
    /// The state of this device at the server, as last stored.
    SigvoDevice::State state = SigvoDevice::State::created;
    /// Those of the confirmation key.
    KeyFlags keyFlags;
    /// The host's own identifier of the user, given at registration.
    std::optional<std::string> externalId;
    std::optional<std::string> alias;
    /// The name under which the user was stored.
    std::optional<std::string> name;
    /// The user's name at the server.
    std::optional<std::string> userName;
    /// A JSON text of titles and values, shown when account changes are accepted.
    std::optional<std::string> profile;
    VerificationType verification = VerificationType::notRequired;
    /// The picture that another device of the account scans to approve this one, and the text in it.
    std::optional<Bytes> qrCode;
    std::optional<std::string> qrCodeContent;

    /// Whether the user can sign without being asked for a password: it was submitted and has not been forgotten yet,
    /// or the user has none. It may open the confirmation key, and never fails.
    bool isReadyToSign() const;

    /// Closes the confirmation key, so that the next signature needs the password again.
    void reset() const;

    bool operator==(const SigvoUser&) const = default;

private:
    friend struct RecordAccess;

    struct Internal {
        /// Names the user's stored record and cached key. It is never sent.
        std::string storageId;
        Keys keys;

        bool operator==(const Internal&) const = default;
    };

    SigvoUser() = default;

    Internal internal_;
};

template <>
inline constexpr auto rawValues<SigvoUser::VerificationType> =
    std::to_array<std::string_view>({"none", "required", "qrRequired"});

}  // namespace penvale
