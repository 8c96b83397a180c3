#include <algorithm>

#include <penvale/bridge/TransportKey.h>

#include "keys/KeyLayer.h"
#include "platform/HostConfiguration.h"

namespace penvale {
namespace {

ScopedKey agreeKey(KeyRef transportKey, ByteView serverPublicKey) {
    const Configuration configuration = hostConfiguration();
    ScopedKey key = sharedContext().importPublicKeyBlob(serverPublicKey, transportKey);
    key.setIV(configuration.keyAgreementUKM);
    key.setAlgorithm(Algorithm::gost28147);
    key.setMode(CipherMode::counter);
    key.setIV(configuration.initializationVector);
    return key;
}

bool bothHold(std::size_t size, ByteView first, ByteView second) {
    return first.size() >= size && second.size() >= size;
}

}  // namespace

KeyResult getTransportKey(KeyHandle& key) {
    return create_transport_key(key);
}

KeyResult create_transport_key(KeyHandle& key) {
    return resultOf([&] { key = sharedContext().generateKey(Algorithm::gost3410Ephemeral).release(); });
}

KeyResult getPublicKeyInfo(KeyHandle key, MutableByteView blob, std::size_t& size) {
    return key == 0 ? KeyResult::badArgument : export_transport_public_key(key, blob, size);
}

KeyResult export_transport_public_key(KeyHandle key, MutableByteView blob, std::size_t& size) {
    return resultOf([&] {
        const Bytes exported = KeyRef(key).exportPublicKeyBlob();
        size = exported.size();
        if (isMissing(blob)) return KeyResult::success;
        if (blob.size() < size) return KeyResult::bufferTooSmall;
        std::ranges::copy(exported, blob.begin());
        return KeyResult::success;
    });
}

KeyResult decryptEncryptedKey(KeyHandle transportKey, ByteView serverPublicKey, ByteView encryptedPair,
                              MutableByteView firstHalf, MutableByteView secondHalf, std::size_t& halfSize) {
    if (transportKey == 0 || isMissing(serverPublicKey)) return KeyResult::badArgument;
    if (encryptedPair.empty() || encryptedPair.size() % 2 != 0) return KeyResult::badArgument;
    const std::size_t half = encryptedPair.size() / 2;
    if (isMissing(firstHalf) || isMissing(secondHalf)) return reportSize(half, halfSize, KeyResult::success);
    if (!bothHold(half, firstHalf, secondHalf)) return reportSize(half, halfSize, KeyResult::moreData);

    return resultOf([&] {
        const ScopedKey agreedKey = agreeKey(KeyRef(transportKey), serverPublicKey);
        return decrypt_encrypted_keys(agreedKey.handle(), encryptedPair, firstHalf, secondHalf, halfSize);
    });
}

KeyHandle create_encryption_key(KeyHandle transportKey, ByteView serverPublicKey) {
    KeyHandle key = 0;
    resultOf([&] { key = agreeKey(KeyRef(transportKey), serverPublicKey).release(); });
    return key;
}

KeyResult decrypt_encrypted_keys(KeyHandle agreedKey, ByteView encryptedPair, MutableByteView firstHalf,
                                 MutableByteView secondHalf, std::size_t& halfSize) {
    return resultOf([&] {
        const std::size_t half = encryptedPair.size() / 2;
        require(bothHold(half, firstHalf, secondHalf), ProviderError::Code::badLength);
        SecureBytes pair(encryptedPair.begin(), encryptedPair.end());
        KeyRef(agreedKey).decrypt(pair);
        std::ranges::copy(ByteView(pair).first(half), firstHalf.begin());
        std::ranges::copy(ByteView(pair).subspan(half, half), secondHalf.begin());
        halfSize = half;
    });
}

}  // namespace penvale
