/*
 * Converts 32-bit numbers and algorithm identifiers to four bytes, lowest first, and back:
 * 0x12345678 becomes 78 56 34 12.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include <penvale/bridge/ProviderTypes.h>

namespace penvale {

constexpr std::array<std::uint8_t, 4> littleEndianBytes(std::uint32_t value) {
    return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
            static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
}

constexpr std::array<std::uint8_t, 4> littleEndianBytes(Algorithm algorithm) {
    return littleEndianBytes(static_cast<std::uint32_t>(algorithm));
}

constexpr std::uint32_t littleEndianValue(std::span<const std::uint8_t, 4> bytes) {
    // The top byte is widened before its shift, as from 0x80 up it would reach the sign bit of an
    // `int`.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

}  // namespace penvale
