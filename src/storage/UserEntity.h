#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <penvale/Bytes.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// A copy of one row of the store.
struct UserEntity {
    /// The two keys, as `Cryptor::encrypt` sealed them. A row without one reads as empty, which does not open.
    Bytes authKey;
    double codeExpirationInterval = 0;
    Bytes confirmKey;
    std::string sigvoUserId;
    std::int64_t keyFlags = 0;
    std::string penvaleKeyId;
    double notAfter = 0;
    double notBefore = 0;
    std::string serviceURL;
    std::string state;
    std::string storageId;
    std::string verification;
    std::optional<std::string> alias;
    std::optional<std::string> externalId;
    std::optional<std::string> name;
    std::optional<std::string> profile;
    std::optional<std::string> userName;
    std::optional<Bytes> qrCode;
    std::optional<std::string> qrCodeContent;

    /// Everything but the keys.
    static UserEntity describing(const SigvoUser& user);

    /// Throws `SigvoError::internalError` when the URL, the state or the verification means nothing.
    SigvoUser user() const;
};

}  // namespace penvale
