#include <string>

#include <penvale/bridge/Entropy.h>
#include <penvale/bridge/HMACCodes.h>
#include <penvale/bridge/ProtectedKeyBlob.h>
#include <penvale/bridge/TransportKey.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Bytes.h"
#include "core/Log.h"

namespace penvale {
namespace {

/// Returns whether the step succeeded.
bool logResult(std::string_view step, KeyResult result, std::string_view ending = "") {
    const std::string code = std::to_string(static_cast<std::uint32_t>(result));
    systemLog(std::string("[libsigvo] ").append(step).append(" result: ").append(code).append(ending));
    return result == KeyResult::success;
}

/// An empty text may have no pointer, which the key layer would take for a missing argument.
ByteView utf8Bytes(std::string_view text) {
    return asBytes(text.empty() ? "" : text);
}

}  // namespace

std::int64_t libsigvo::importTransportKey() {
    KeyHandle key = 0;
    logResult("Transport Key", getTransportKey(key));
    return static_cast<std::int64_t>(key);
}

std::optional<Bytes> libsigvo::getPublicKeyInfo(std::int64_t transportKey) {
    std::size_t size = 0;
    if (penvale::getPublicKeyInfo(transportKey, {}, size) != KeyResult::success) return std::nullopt;
    Bytes blob(size);
    if (!logResult("PubKey", penvale::getPublicKeyInfo(transportKey, blob, size))) return std::nullopt;
    return blob;
}

std::optional<Bytes> libsigvo::genNonce() {
    Bytes nonce(nonceSize);
    if (penvale::genNonce(nonce) != KeyResult::success) return std::nullopt;
    return nonce;
}

void libsigvo::addEntropy(ByteView seed) {
    logResult("Entropy", penvale::addEntropy(seed));
}

std::optional<SigvoKeysBlobs> libsigvo::decryptEncryptedBlob(ByteView blob, std::int64_t transportKey,
                                                             ByteView publicKey) {
    std::size_t size = 0;
    if (decryptEncryptedKey(transportKey, publicKey, blob, {}, {}, size) != KeyResult::success) return std::nullopt;
    SigvoKeysBlobs blobs{Bytes(size), Bytes(size)};
    const auto result =
        decryptEncryptedKey(transportKey, publicKey, blob, blobs.authKeyBlob, blobs.confirmKeyBlob, size);
    if (!logResult("Decrypting", result, ":")) return std::nullopt;
    return blobs;
}

std::optional<SigvoHandle> libsigvo::importEncryptedKey(ByteView blob, std::string_view kid,
                                                        std::string_view password) {
    KeyHandle key = 0;
    std::uint32_t flags = 0;
    const auto result = penvale::importEncryptedKey(utf8Bytes(kid), blob, utf8Bytes(password), key, flags);
    if (!logResult("Importing", result)) return std::nullopt;
    return SigvoHandle{static_cast<std::int64_t>(key), flags};
}

std::optional<Bytes> libsigvo::exportKey(SigvoHandle key, std::string_view kid, std::string_view password) {
    std::size_t size = 0;
    const auto exportInto = [&](MutableByteView blob) {
        return penvale::exportKey(key.handle, utf8Bytes(kid), utf8Bytes(password), Algorithm::hmacStreebog256,
                                  static_cast<std::uint32_t>(key.flags), blob, size);
    };
    if (!logResult("Key length", exportInto({}))) return std::nullopt;
    Bytes blob(size);
    if (!logResult("Exporting", exportInto(blob))) return std::nullopt;
    return blob;
}

std::optional<Bytes> libsigvo::generateHMAC(SigvoHandle key, ByteView data, std::int32_t length) {
    static_assert(maxCodeDigits <= hmacSize);
    Bytes output(hmacSize);
    if (!logResult("Generating", penvale::generateHMAC(key.handle, data, length, output), ":")) return std::nullopt;
    if (length != 0) output.resize(length);
    return output;
}

void libsigvo::freeHandle(SigvoHandle key) {
    penvale::freeHandle(key.handle);
}

}  // namespace penvale
