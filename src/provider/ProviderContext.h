#pragma once

#include "provider/KeyRef.h"

namespace penvale {

enum class Exportable : bool { no, yes };

/// The way to the provider's random generator and to new keys, for any thread. There are no key containers: a key lives
/// in memory until it is destroyed, whatever becomes of its context. A failure throws `ProviderError`.
class ProviderContext {
public:
    /// Fails where libgcrypt is too old or is not allowed to run the GOST algorithms.
    ProviderContext();

    void generateRandom(MutableByteView bytes) const;
    /// Re-seeds the generator from the kernel.
    void reseed() const;
    /// Checks an entropy blob and stirs its seed into the generator, which takes one at any time.
    void addEntropy(ByteView entropyBlob) const;

    /// A random `gost28147`, `gost3410` or `gost3410Ephemeral` key.
    ScopedKey generateKey(Algorithm algorithm, Exportable exportable = Exportable::no) const;

    /// A `gost28147`, `aes128` or `hmacSha1Key` key of that value.
    ScopedKey makeKey(Algorithm algorithm, ByteView value, Exportable exportable = Exportable::no) const;

    /// Unwraps a SIMPLEBLOB with a key that is switched to `simpleExport`.
    ScopedKey importSimpleBlob(ByteView blob, KeyRef wrappingKey, Exportable exportable) const;

    /// The agreement key of an ephemeral key and a peer's PUBLICKEYBLOB; see `KeyRef::setAlgorithm`.
    ScopedKey importPublicKeyBlob(ByteView blob, KeyRef ephemeralKey) const;
};

}  // namespace penvale
