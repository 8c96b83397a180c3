/*
 * Makes keys and feeds the random generator. Generated, given and unwrapped key values all pass
 * through `addKey`, which enters them in `KeyTable` and returns their owner; an agreement key is
 * entered directly, as a copy of an ephemeral key with the peer's point added. Such a key becomes
 * usable as a cipher only after `KeyRef::setAlgorithm`.
 */
#include "provider/ProviderContext.h"

#include <unistd.h>

#include "provider/Gcrypt.h"
#include "provider/KeyBlobs.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

using Code = ProviderError::Code;

constexpr std::size_t aes128KeySize = 16;
constexpr std::size_t reseedSize = 64;

// False means a wrong length, while an algorithm that cannot be given by value throws at once. An
// HMAC key may have any length.
bool isFitValue(Algorithm algorithm, ByteView value) {
    switch (algorithm) {
        case Algorithm::gost28147: return value.size() == gostKeySize;
        case Algorithm::aes128: return value.size() == aes128KeySize;
        case Algorithm::hmacSha1Key: return true;
        default: throw ProviderError(Code::badAlgorithm);
    }
}

ScopedKey addKey(Algorithm algorithm, ByteView value, Exportable exportable) {
    // The fields left out keep their defaults: the `rfc7836` parameters, no mode, a zero IV and no
    // peer.
    return ScopedKey(KeyTable::add({algorithm, {value.begin(), value.end()}, exportable == Exportable::yes}));
}

}  // namespace

ProviderContext::ProviderContext() {
    startGcrypt();
    check(gcry_cipher_test_algo(GCRY_CIPHER_GOST28147));
}

void ProviderContext::generateRandom(MutableByteView bytes) const {
    fillRandom(bytes);
}

void ProviderContext::reseed() const {
    SecureBytes seed(reseedSize);
    // `getentropy` fills the whole buffer or fails, and takes at most 256 bytes a call.
    require(getentropy(seed.data(), seed.size()) == 0, Code::internalFailure);
    stirRandom(seed);
}

void ProviderContext::addEntropy(ByteView entropyBlob) const {
    const Gost28147 cipher(EntropyBlob::wrappingKey, EntropyBlob::parameters);
    // The blob is read and unwrapped before `stirRandom` is called, so a malformed one never
    // reaches the generator.
    stirRandom(cipher.unwrap(EntropyBlob::read(entropyBlob).seed));
}

ScopedKey ProviderContext::generateKey(Algorithm algorithm, Exportable exportable) const {
    if (algorithm == Algorithm::gost3410 || algorithm == Algorithm::gost3410Ephemeral) {
        return addKey(algorithm, GostCurve::generatePrivateKey(), exportable);
    }
    require(algorithm == Algorithm::gost28147, Code::badAlgorithm);
    SecureBytes value(gostKeySize);
    fillRandom(value);
    return addKey(algorithm, value, exportable);
}

ScopedKey ProviderContext::makeKey(Algorithm algorithm, ByteView value, Exportable exportable) const {
    require(isFitValue(algorithm, value), Code::badLength);
    return addKey(algorithm, value, exportable);
}

ScopedKey ProviderContext::importSimpleBlob(ByteView blob, KeyRef wrappingKey, Exportable exportable) const {
    const auto [wrapped, parameters] = SimpleBlob::read(blob);
    const Gost28147 cipher = KeyTable::find(wrappingKey.handle()).cipherFor(Algorithm::simpleExport);
    ScopedKey key = addKey(Algorithm::gost28147, cipher.unwrap(wrapped), exportable);
    // The parameters from the blob belong to the unwrapped key; the wrapping key has used its own.
    // Should this throw, `key` goes out of scope and leaves nothing in the table.
    key.setParameterSet(parameters);
    return key;
}

ScopedKey ProviderContext::importPublicKeyBlob(ByteView blob, KeyRef ephemeralKey) const {
    ProviderKey key = KeyTable::find(ephemeralKey.handle());
    require(key.algorithm == Algorithm::gost3410Ephemeral, Code::badAlgorithm);
    // Only the copy gets the peer. The ephemeral key stays as it was under its own handle and can
    // be used with another peer.
    key.peer = PublicKeyBlob::read(blob).point;
    return ScopedKey(KeyTable::add(std::move(key)));
}

}  // namespace penvale
