#pragma once

#include <penvale/bridge/KeyLayer.h>

namespace penvale {

inline constexpr std::size_t hmacSize = 32;
inline constexpr std::int32_t maxCodeDigits = 32;

/// Writes the HMAC with GOST R 34.11-2012 of `data`, which may be empty, to the start of `output`. Unless `digits` is
/// 0, writes what `TruncateHmacValue` makes of it instead.
KeyResult generateHMAC(KeyHandle key, ByteView data, std::uint32_t digits, MutableByteView output);

/// Reduces an HMAC to a number below 10^`digits` and writes it, little-endian, into the first 2 * `digits` / 3 bytes of
/// `output`, but at least one. A failure writes nothing.
KeyResult TruncateHmacValue(MutableByteView output, ByteView hmac, std::int32_t digits);

}  // namespace penvale
