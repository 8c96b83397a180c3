#include "core/Bytes.h"

#include <stdexcept>

#include <openssl/sha.h>

namespace penvale {

Bytes sha256(ByteView bytes) {
    Bytes digest(SHA256_DIGEST_LENGTH);
    if (!SHA256(bytes.data(), bytes.size(), digest.data())) throw std::runtime_error("SHA-256 is not available");
    return digest;
}

std::string hexadecimal(ByteView bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xf];
    }
    return text;
}

}  // namespace penvale
