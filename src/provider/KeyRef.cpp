/*
 * Carries out the operations on a key handle by looking the key up in `KeyTable` and working on
 * the copy that comes back. Reads and ciphers use that copy and drop it; the setters edit it and
 * put it back through `change`. A key's algorithm decides what it may do, so it has to be switched
 * with `setAlgorithm` before it can wrap another key, and an agreement key before it can encrypt.
 */
#include "provider/KeyRef.h"

#include "provider/Gcrypt.h"
#include "provider/KeyBlobs.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

using Code = ProviderError::Code;

bool isGostCipher(Algorithm algorithm) {
    return algorithm == Algorithm::gost28147 || algorithm == Algorithm::simpleExport;
}

// Looking up and putting back are two separate turns on the table, so of two overlapping changes
// the later one wins whole. When `edit` throws, the table still holds the old key.
void change(KeyHandle handle, const auto& edit) {
    ProviderKey key = KeyTable::find(handle);
    edit(key);
    KeyTable::replace(handle, std::move(key));
}

GcryptCipher ecbCipher(const ProviderKey& key) {
    // A mode that was never set fails here too, as an empty optional does not equal `ecb`.
    require(key.mode == CipherMode::ecb, Code::badKeyState);
    if (key.algorithm == Algorithm::aes128) return openEcbCipher(GCRY_CIPHER_AES128, key.value);
    return openGostCipher(key.valueFor(Algorithm::gost28147), key.parameters);
}

void transform(const ProviderKey& key, MutableByteView data, decltype(encryptBlocks)& inEcbMode) {
    if (key.mode == CipherMode::counter) {
        // The same call serves both directions, because counter mode XORs a keystream into the
        // data. An `aes128` key is refused here with `badAlgorithm`.
        key.cipherFor(Algorithm::gost28147).applyCounterMode(key.iv, data);
    } else {
        inEcbMode(ecbCipher(key), data);
    }
}

}  // namespace

Algorithm KeyRef::algorithm() const {
    return KeyTable::find(handle_).algorithm;
}

void KeyRef::setAlgorithm(Algorithm algorithm) const {
    change(handle_, [&](ProviderKey& key) {
        require(isGostCipher(algorithm) && (key.peer || isGostCipher(key.algorithm)), Code::badAlgorithm);
        if (const auto peer = std::exchange(key.peer, std::nullopt)) {
            // The private key gives way to the agreed one and the IV is emptied, so a counter mode
            // that follows needs its own `setIV`.
            key.value = GostCurve::agree(key.value, *peer, std::exchange(key.iv, {}));
        }
        key.algorithm = algorithm;
    });
}

std::optional<CipherMode> KeyRef::mode() const {
    return KeyTable::find(handle_).mode;
}

void KeyRef::setMode(CipherMode mode) const {
    change(handle_, [&](ProviderKey& key) { key.mode = mode; });
}

void KeyRef::setIV(const GostBlock& iv) const {
    change(handle_, [&](ProviderKey& key) { key.iv = iv; });
}

void KeyRef::setParameterSet(GostParameterSet parameters) const {
    change(handle_, [&](ProviderKey& key) { key.parameters = parameters; });
}

void KeyRef::encrypt(MutableByteView data) const {
    transform(KeyTable::find(handle_), data, encryptBlocks);
}

void KeyRef::decrypt(MutableByteView data) const {
    transform(KeyTable::find(handle_), data, decryptBlocks);
}

Bytes KeyRef::exportSimpleBlob(KeyRef wrappingKey) const {
    const ProviderKey key = KeyTable::find(handle_);
    require(key.isExportable, Code::badKeyState);
    GostBlock ukm{};
    fillRandom(ukm);
    const Gost28147 cipher = KeyTable::find(wrappingKey.handle()).cipherFor(Algorithm::simpleExport);
    // The key must be `gost28147` at this moment: one that is itself switched to `simpleExport` is
    // refused.
    return SimpleBlob{cipher.wrap(key.valueFor(Algorithm::gost28147), ukm), key.parameters}.bytes();
}

Bytes KeyRef::exportPublicKeyBlob() const {
    const ProviderKey key = KeyTable::find(handle_);
    require(key.algorithm == Algorithm::gost3410 || key.algorithm == Algorithm::gost3410Ephemeral, Code::badAlgorithm);
    return PublicKeyBlob{GostCurve::publicKey(key.value)}.bytes();
}

void KeyRef::destroy() const {
    require(KeyTable::remove(handle_), Code::badKey);
}

}  // namespace penvale
