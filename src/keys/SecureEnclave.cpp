/*
 * Creates elliptic-curve key pairs, keeps their private keys in the keyring and uses such keys to
 * encrypt and decrypt data. A name becomes a tag, and `findKeyPair` looks that tag up first in
 * `opened_` and then in the keyring, remembering what it finds. Creation writes to the keyring
 * alone, so a new pair enters memory at its first lookup. The helpers work with keyring statuses,
 * which the members turn into logged `SigvoError`s where they count as failures.
 */
#include "keys/SecureEnclave.h"

#include <penvale/SigvoError.h>

#include "core/Catching.h"
#include "core/Immortal.h"
#include "core/Log.h"
#include "keys/Device.h"
#include "platform/ECIES.h"
#include "platform/KeychainStore.h"

namespace penvale {
namespace {

KeychainItem privateKeyItem(const std::string& keyTag) {
    // Only the private key is stored. The name "local" in the `local()` enclave ends up as the
    // account "penvale.sdk.local.private".
    return {"com.penvale.sdk.keys", keyTag + ".private"};
}

constexpr std::string_view keyUnavailableText = "Не удалось получить ключ.  ";

void logFailure(std::string_view text, OSStatus status) {
    logError(OSLog::security, std::string(text) + description(status));
}

SigvoError loggedError(std::string_view text, OSStatus status) {
    logFailure(text, status);
    // The log gets the status in words, the error its bare number.
    return SigvoError::secureEnclaveError(std::string(text) + std::to_string(status));
}

SigvoError keyUnavailable(OSStatus status) {
    return loggedError(keyUnavailableText, status);
}

SigvoError keyNotCreated(OSStatus status) {
    return loggedError("Не удалось создать ключевую пару. ", status);
}

OSStatus generateKeyPair(const std::string& keyTag) {
    log(OSLog::security, "Generating a keypair with label: " + keyTag);
    // Asked for the log, which then says why the key goes into the keyring.
    Device::isSecureEnlaveAvailable();
    const auto key = catching(PrivateKey::generate);
    // A failed generation becomes a status as well, so callers have one kind of result to judge.
    if (!key) return errSecInternalComponent;
    // `add` does not replace: when the tag is taken, the stored pair stays and
    // `errSecDuplicateItem` comes back.
    const OSStatus status = KeychainStore::shared()->add(privateKeyItem(keyTag), key.value().value());
    if (status == errSecSuccess) log(OSLog::security, "Keypair has been created");
    return status;
}

/// Nothing when the keyring says that there is no such pair.
std::optional<KeyPair> readKeyPair(const std::string& keyTag) {
    const auto [status, data] = KeychainStore::shared()->find(privateKeyItem(keyTag));
    if (status == errSecItemNotFound) return std::nullopt;
    // A locked keyring is not a missing key: a new pair would orphan every stored user.
    if (status != errSecSuccess) throw keyUnavailable(status);

    try {
        const auto privateKey = PrivateKey::fromValue(data);
        // Unreadable data must not pass for a missing pair, or the caller would go on to create a
        // new one.
        if (!privateKey) throw keyUnavailable(errSecDecode);
        return KeyPair{*privateKey, privateKey->publicKey()};
    } catch (const CryptoError&) {
        throw SigvoError::secureEnclaveError("Не удалось извлечь публичный ключ");
    }
}

}  // namespace

SecureEnclave& SecureEnclave::local() {
    static Immortal<SecureEnclave> enclave("penvale.sdk");
    return *enclave;
}

void SecureEnclave::createKeyPair(std::string_view name) {
    const OSStatus status = generateKeyPair(keyTag(name));
    // Here a duplicate is an error too, unlike in `createLocalKeyPairIfNeeded`.
    if (status != errSecSuccess) throw keyNotCreated(status);
}

KeyPair SecureEnclave::retrieveKeyPair(std::string_view name) {
    auto pair = findKeyPair(name);
    if (!pair) throw keyUnavailable(errSecItemNotFound);
    return *std::move(pair);
}

void SecureEnclave::createLocalKeyPairIfNeeded() {
    log(OSLog::security, "Checking the local keypair");
    // Throws when the keyring is out of reach, so the lines below run only after a clear answer
    // that there is no pair.
    if (findKeyPair(localKeyPairName)) return;
    // Logged but not thrown, as a missing pair is what this method is there to mend.
    logFailure(keyUnavailableText, errSecItemNotFound);
    // When another process was faster, its pair is ours too.
    const OSStatus status = generateKeyPair(keyTag(localKeyPairName));
    if (status != errSecSuccess && status != errSecDuplicateItem) throw keyNotCreated(status);
}

Bytes SecureEnclave::encrypt(ByteView data, const PublicKey& key) {
    return eciesEncrypt(data, key);
}

SecureBytes SecureEnclave::decrypt(ByteView data, const PrivateKey& key) {
    try {
        return eciesDecrypt(data, key);
    } catch (const CryptoError& error) {
        // The cause stays in the log; the caller gets one general text.
        logError(OSLog::unmanaged, std::string("Could not decrypt the data. Error: ") + error.what());
        throw SigvoError::secureEnclaveError("Неизвестная ошибка");
    }
}

std::string SecureEnclave::keyTag(std::string_view name) const {
    return applicationTag_ + '.' + std::string(name);
}

std::optional<KeyPair> SecureEnclave::findKeyPair(std::string_view name) {
    const std::string tag = keyTag(name);
    log(OSLog::security, "Retrieving the keypair with tag: " + tag);
    log(OSLog::security, "Getting the private key");
    // The lock covers only the lookup, and the pair is copied out, so the slower keyring is read
    // without holding it.
    auto pair = opened_.with([&](const auto& opened) {
        const auto found = opened.find(tag);
        return found == opened.end() ? std::nullopt : std::optional(found->second);
    });
    if (!pair) {
        pair = readKeyPair(tag);
        // Absence is not remembered, so a pair created later is found by the next call.
        if (!pair) return std::nullopt;
        // Two threads may both have read the keyring; `emplace` then keeps the entry that came
        // first.
        opened_.with([&](auto& opened) { opened.emplace(tag, *pair); });
    }
    log(OSLog::security, "Getting the public key");
    // Asked first, so that the hexadecimal text is built only when it will be logged.
    if (Logger::isEnabled(LogLevels::keys)) logKeyInfo(OSLog::security, der(pair->publicKey));
    return pair;
}

std::string der(const PublicKey& key) {
    // Only the key's own bytes vary. The fixed start already contains the lengths, so it fits keys
    // of one curve and one encoded size.
    return "3059301306072a8648ce3d020106082a8648ce3d030107034200" + hexadecimal(key.value());
}

}  // namespace penvale
