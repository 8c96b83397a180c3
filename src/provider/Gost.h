#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/Secrets.h"

// The GOST algorithms on bare bytes, for any thread. A failure throws `ProviderError`.

namespace penvale {

/// The size of a GOST 28147-89 key, of a private key and of a coordinate.
inline constexpr std::size_t gostKeySize = 32;

using GostBlock = std::array<std::uint8_t, 8>;
using GostMac = std::array<std::uint8_t, 4>;

void fillRandom(MutableByteView bytes);

/// Adds to what the generator has; whoever chooses `seed` gains nothing by it.
void stirRandom(ByteView seed);

/// GOST R 34.11-2012, 256 bits, and the HMAC over it.
SecureBytes streebog256(ByteView data);
SecureBytes hmacStreebog256(ByteView key, ByteView data);

enum class GostParameterSet {
    /// 1.2.643.7.1.2.5.1.1
    rfc7836,
    /// 1.2.643.2.2.31.1
    rfc4357,
};

struct WrappedKey {
    GostBlock ukm{};
    std::array<std::uint8_t, gostKeySize> encryptedKey{};
    GostMac mac{};
};

/// GOST 28147-89 (RFC 5830) under one key.
class Gost28147 {
public:
    explicit Gost28147(ByteView key, GostParameterSet parameters = GostParameterSet::rfc7836);

    /// Both work in place, on whole blocks.
    void encryptEcb(MutableByteView data) const;
    void decryptEcb(MutableByteView data) const;

    /// Encrypts or decrypts any length in place, without key meshing.
    void applyCounterMode(const GostBlock& iv, MutableByteView data) const;

    GostMac mac(ByteView data, const GostBlock& startVector = {}) const;

    /// The key wrap of RFC 4357, section 6.1. Unwrapping fails with `badData` when the MAC does not match.
    WrappedKey wrap(ByteView key, const GostBlock& ukm) const;
    SecureBytes unwrap(const WrappedKey& wrapped) const;

private:
    SecureBytes key_;
    GostParameterSet parameters_;
};

/// X, then Y, each with its least significant byte first.
using GostPublicKey = std::array<std::uint8_t, 2 * gostKeySize>;

/// GOST R 34.10-2012 keys on the curve 1.2.643.2.2.36.0. A private key has its most significant byte first.
class GostCurve {
public:
    GostCurve() = delete;

    static SecureBytes generatePrivateKey();
    static GostPublicKey publicKey(ByteView privateKey);
    static bool contains(const GostPublicKey& point);

    /// VKO_GOSTR3410_2012_256 (RFC 7836), with `ukm` read little-endian. Fails with `badData` for a peer that is not on
    /// the curve.
    static SecureBytes agree(ByteView privateKey, const GostPublicKey& peer, const GostBlock& ukm);
};

}  // namespace penvale
