#include "core/Base64.h"

namespace penvale {
namespace {

constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char padding = '=';
constexpr int digitBits = 6;
constexpr int byteBits = 8;
constexpr std::size_t groupLength = 4;

}  // namespace

std::string base64Encoded(ByteView bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << byteBits | byte;
        count += byteBits;
        while (count >= digitBits) {
            count -= digitBits;
            text += alphabet[(bits >> count) % alphabet.size()];
        }
    }
    if (count > 0) text += alphabet[(bits << (digitBits - count)) % alphabet.size()];
    while (text.size() % groupLength != 0) text += padding;
    return text;
}

std::optional<Bytes> base64Decoded(std::string_view text) {
    if (text.size() % groupLength != 0) return std::nullopt;
    for (int removed = 0; removed < 2 && text.ends_with(padding); ++removed) text.remove_suffix(1);

    Bytes bytes;
    bytes.reserve(text.size() * digitBits / byteBits);
    std::uint32_t bits = 0;
    int count = 0;
    for (const char character : text) {
        const std::size_t digit = alphabet.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << digitBits | static_cast<std::uint32_t>(digit);
        count += digitBits;
        if (count >= byteBits) {
            count -= byteBits;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

}  // namespace penvale
