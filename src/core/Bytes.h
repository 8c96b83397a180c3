#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include <penvale/Bytes.h>

namespace penvale {

inline ByteView asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The bytes as characters, unchecked. `utf8String` repairs what is not UTF-8.
inline std::string_view asText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

inline Bytes toBytes(std::string_view text) {
    return toBytes(asBytes(text));
}

template <class Allocator>
void append(std::vector<std::uint8_t, Allocator>& bytes, ByteView tail) {
    // With `insert`, GCC 12 warns falsely of array bounds when it optimises.
    bytes.resize(bytes.size() + tail.size());
    std::copy_backward(tail.begin(), tail.end(), bytes.end());
}

Bytes sha256(ByteView bytes);

/// Two lower-case digits for each byte.
std::string hexadecimal(ByteView bytes);

}  // namespace penvale
