#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/Locked.h"
#include "platform/EllipticCurveKeys.h"

namespace penvale {

struct KeyPair {
    PrivateKey privateKey;
    PublicKey publicKey;
};

/// The key pairs of the device, which make a copy of the user store useless elsewhere. There is no hardware to hold
/// them: a private key is an item of the keyring. Any thread may call it. Failures are `secureEnclaveError`s.
class SecureEnclave {
public:
    /// The pair that seals every stored key. Nothing ever replaces or deletes it.
    static constexpr std::string_view localKeyPairName = "local";

    explicit SecureEnclave(std::string applicationTag) : applicationTag_(std::move(applicationTag)) {}

    static SecureEnclave& local();

    /// Fails when there is a pair of that name already.
    void createKeyPair(std::string_view name);

    /// The keyring is asked until it has answered once; from then on the pair is kept in memory.
    KeyPair retrieveKeyPair(std::string_view name);

    /// Fails, rather than creating a pair, when the keyring cannot say whether there is one.
    void createLocalKeyPairIfNeeded();

    /// Throws `CryptoError`.
    static Bytes encrypt(ByteView data, const PublicKey& key);
    static SecureBytes decrypt(ByteView data, const PrivateKey& key);

private:
    std::string keyTag(std::string_view name) const;
    std::optional<KeyPair> findKeyPair(std::string_view name);

    std::string applicationTag_;
    Locked<std::map<std::string, KeyPair>> opened_;
};

/// The SubjectPublicKeyInfo of the key, in hexadecimal.
std::string der(const PublicKey& key);

}  // namespace penvale
