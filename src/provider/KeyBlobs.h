#pragma once

#include <penvale/Bytes.h>

#include "provider/Gost.h"

// The provider's byte formats. Reading one that is malformed throws `ProviderError` with `badData`.

namespace penvale {

/// A wrapped GOST 28147-89 key.
struct SimpleBlob {
    WrappedKey wrapped;
    /// The wrapped key's, not the wrapping key's.
    GostParameterSet parameters;

    static SimpleBlob read(ByteView blob);
    Bytes bytes() const;
};

/// A GOST R 34.10-2012 public key on the one curve of `GostCurve`, with the digest 1.2.643.7.1.1.2.2.
struct PublicKeyBlob {
    GostPublicKey point;

    /// Also refuses other parameters and a point that is not on the curve.
    static PublicKeyBlob read(ByteView blob);
    Bytes bytes() const;
};

/// A seed on its way to the random generator: a `SimpleBlob` filled up with zeroes.
struct EntropyBlob {
    static constexpr std::size_t size = 115;
    static constexpr GostParameterSet parameters = GostParameterSet::rfc4357;

    // These two are no secrets. The blob never leaves the process; they only tell it from other data.
    static constexpr std::array<std::uint8_t, gostKeySize> wrappingKey = {
        0x5d, 0x0c, 0xe1, 0x7a, 0x93, 0x46, 0xb8, 0x2f, 0xc4, 0x71, 0x1e, 0xa9, 0x68, 0xd3, 0x05, 0xfb,
        0x37, 0x8e, 0x52, 0xcd, 0x19, 0xb0, 0x64, 0xea, 0x8b, 0x23, 0xf6, 0x4d, 0xa1, 0x7c, 0x90, 0x3e};
    static constexpr GostBlock ukm = {0x72, 0xd9, 0x14, 0xab, 0x60, 0x3f, 0xe5, 0x88};

    WrappedKey seed;

    static EntropyBlob read(ByteView blob);
    Bytes bytes() const;
};

}  // namespace penvale
