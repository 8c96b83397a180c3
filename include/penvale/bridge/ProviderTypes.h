#pragma once

#include <cstdint>

namespace penvale {

/// Names a key inside the provider; 0 names none. A value is never given out twice, so a stale one fails cleanly.
using KeyHandle = std::uint64_t;

/// The provider's algorithm identifiers, as they also stand in key blobs.
enum class Algorithm : std::uint32_t {
    // Keys
    gost28147 = 0x661E,
    /// A GOST 28147-89 key while it wraps other keys as in RFC 4357, section 6.1.
    simpleExport = 0x6620,
    aes128 = 0x660E,
    hmacSha1Key = 0x6615,
    /// GOST R 34.10-2012, 256 bits.
    gost3410 = 0x2E49,
    /// GOST R 34.10-2012, 256 bits, for one key agreement.
    gost3410Ephemeral = 0xAA47,

    // Hashes
    streebog256 = 0x8021,
    sha1 = 0x8004,

    // Keyed hashes
    gost28147Mac = 0x801F,
    hmacStreebog256 = 0x8034,
    hmacSha1 = 0x80098004,
    aesCmac = 0x803E,
    /// AES-CMAC-PRF-128 (RFC 4615), which is `aesCmac` under a key made from a password of any length.
    aesCmacPrf128 = 0x8014,
};

}  // namespace penvale
