#include "keys/Cryptor.h"

#include <penvale/SigvoError.h>
#include <penvale/bridge/ProtectedKeyBlob.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Base64.h"
#include "core/Catching.h"
#include "core/Log.h"
#include "core/Ownership.h"
#include "keys/SecureEnclave.h"
#include "model/KeyFlags.h"
#include "platform/TimeManager.h"

namespace penvale {
namespace {

SigvoHandle bridged(KeyDataHandle key) {
    return {key.handle, key.flags.rawValue()};
}

std::optional<std::string> timeStep(double interval) {
    constexpr double int64Limit = 0x1p63;
    const double step = TimeManager::main().discreteTimeInterval(interval);
    const bool fits = step >= -int64Limit && step < int64Limit;
    return fits ? std::optional(std::to_string(static_cast<std::int64_t>(step))) : std::nullopt;
}

std::optional<std::string> calculateHeader(KeyDataHandle key, std::string_view kid, std::string_view fingerprint,
                                           ByteView body, ByteView nonce, double interval) {
    const auto step = timeStep(interval);
    if (!step) return std::nullopt;
    Bytes input;
    for (const ByteView piece : {asBytes(kid), asBytes(fingerprint), body, nonce, asBytes(*step)}) append(input, piece);
    const auto mac = Cryptor::hmac(key, input);
    if (!mac) return std::nullopt;
    return "Penvale " + std::string(kid) + ':' + base64Encoded(*mac) + ':' + base64Encoded(nonce);
}

bool fitTogether(KeyFlags auth, KeyFlags confirm) {
    using namespace keyFlag;
    return auth.isDisjoint(passwordPolicyFirstFlag | passwordPolicySecondFlag) &&
           (auth ^ confirm).isDisjoint(withFingerprint | denyStoreWithOSProtection | weakness);
}

KeyPair deviceKeys() {
    return SecureEnclave::local().retrieveKeyPair(SecureEnclave::localKeyPairName);
}

}  // namespace

std::optional<std::string> Cryptor::calculateAuthorizationHeader(KeyDataHandle key, const SigvoUser& user,
                                                                 std::optional<std::string_view> fingerprint,
                                                                 std::optional<ByteView> body, ByteView nonce) {
    log(OSLog::security, "Calculating authorization code");
    if (!user.keyFlags.fingerprintIsRequired()) fingerprint.reset();
    return calculateHeader(key, user.penvaleKeyId, fingerprint.value_or(""), body.value_or(ByteView()), nonce,
                           user.codeExpirationInterval);
}

std::optional<std::string> Cryptor::calculateAuthorizationHeaderWithKInit(KeyDataHandle kInitHandle, ByteView bodyData,
                                                                          std::string_view kid, ByteView nonce) {
    log(OSLog::security, "Calculating authorization code with kInit");
    return calculateHeader(kInitHandle, kid, "", bodyData, nonce, standardCodeExpirationInterval);
}

Bytes Cryptor::nonce() {
    if (auto nonce = libsigvo::genNonce()) return *std::move(nonce);
    logError(OSLog::security, "Nonce unavailable");
    return {};
}

std::optional<Bytes> Cryptor::hmac(KeyDataHandle key, ByteView data) {
    return libsigvo::generateHMAC(bridged(key), data);
}

KeyDataHandle Cryptor::importKey(ByteView blob, std::string_view kid, std::string_view password) {
    if (blob.size() != protectedKeyBlobSize) throw SigvoError::wrongPassword();
    const auto key = libsigvo::importEncryptedKey(blob, kid, password);
    if (!key) throw SigvoError::wrongPassword();
    return {key->handle, KeyFlags(key->flags)};
}

ActivatedKeys Cryptor::activate(ByteView authKey, ByteView confirmKey, std::string_view kid,
                                std::string_view password) {
    const KeyDataHandle confirm = importKey(confirmKey, kid, password);
    ScopeGuard freeConfirm([&] { release(confirm); });
    const KeyDataHandle auth = importKey(authKey, kid, password);
    if (!fitTogether(auth.flags, confirm.flags)) {
        release(auth);
        throw SigvoError::keyFlagsCorrupted();
    }
    freeConfirm.dismiss();
    return {auth, confirm};
}

Bytes Cryptor::encrypt(KeyDataHandle key, std::string_view kid, std::string_view password) {
    auto blob = libsigvo::exportKey(bridged(key), kid, password);
    if (!blob) throw SigvoError::encryptionError();
    // Without the device key, only a short password protects the blob.
    const ScopeGuard wipeBlob([&] { wipe(blob->data(), blob->size()); });
    auto sealed = catching([&] { return SecureEnclave::encrypt(*blob, deviceKeys().publicKey); });
    if (!sealed) throw SigvoError::encryptionError();
    return std::move(sealed).value();
}

KeyDataHandle Cryptor::decrypt(ByteView storedKey, std::string_view kid, std::string_view password) {
    const auto blob = catching([&] { return SecureEnclave::decrypt(storedKey, deviceKeys().privateKey); });
    if (!blob) throw SigvoError::decryptionError();
    return importKey(blob.value(), kid, password);
}

Bytes Cryptor::getPublicKeyInfo(std::int64_t transportKey) {
    log(OSLog::security, "Getting public key");
    if (auto blob = libsigvo::getPublicKeyInfo(transportKey)) return *std::move(blob);
    logError(OSLog::security, "Public key unavailable");
    return {};
}

void Cryptor::freeHandles(const std::vector<KeyDataHandle>& keys) {
    for (const KeyDataHandle key : keys) release(key);
}

void release(KeyDataHandle key) {
    libsigvo::freeHandle(bridged(key));
}

}  // namespace penvale
