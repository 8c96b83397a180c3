#include <algorithm>

#include <penvale/bridge/HMACCodes.h>

#include "keys/KeyLayer.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

// The numbers here are little-endian bytes, too long for any integer type.

constexpr unsigned byteBase = 256;
constexpr unsigned decimalBase = 10;

/// XORs each of `size` chunks into a byte, the first chunk into the most significant, whose top bit is dropped.
SecureBytes fold(ByteView hmac, std::size_t size) {
    const std::size_t chunkSize = (hmac.size() + size - 1) / size;
    SecureBytes number(size);
    for (std::size_t index = 0; index < hmac.size(); ++index) number[size - 1 - index / chunkSize] ^= hmac[index];
    number.back() &= 0x7f;
    return number;
}

/// Divides by ten and returns the remainder.
std::uint8_t popDigit(MutableByteView number) {
    unsigned remainder = 0;
    for (auto byte = number.rbegin(); byte != number.rend(); ++byte) {
        const unsigned value = remainder * byteBase + *byte;
        *byte = static_cast<std::uint8_t>(value / decimalBase);
        remainder = value % decimalBase;
    }
    return static_cast<std::uint8_t>(remainder);
}

/// Multiplies by ten and adds `digit`.
void pushDigit(MutableByteView number, std::uint8_t digit) {
    unsigned carry = digit;
    for (std::uint8_t& byte : number) {
        const unsigned value = byte * decimalBase + carry;
        byte = static_cast<std::uint8_t>(value % byteBase);
        carry = value / byteBase;
    }
}

void keepLastDigits(MutableByteView number, std::size_t count) {
    SecureBytes digits(count);
    std::generate(digits.rbegin(), digits.rend(), [&] { return popDigit(number); });
    std::ranges::fill(number, 0);
    for (const std::uint8_t digit : digits) pushDigit(number, digit);
}

}  // namespace

KeyResult generateHMAC(KeyHandle key, ByteView data, std::uint32_t digits, MutableByteView output) {
    if (key == 0 || isMissing(output) || digits > maxCodeDigits) return KeyResult::badArgument;
    return resultOf([&] {
        const SecureBytes hmac = KeyedHash(Algorithm::hmacStreebog256, KeyRef(key)).compute(data);
        if (digits != 0) return TruncateHmacValue(output, hmac, static_cast<std::int32_t>(digits));
        if (output.size() < hmacSize) return KeyResult::bufferTooSmall;
        std::ranges::copy(hmac, output.begin());
        return KeyResult::success;
    });
}

KeyResult TruncateHmacValue(MutableByteView output, ByteView hmac, std::int32_t digits) {
    if (digits < 1 || digits > maxCodeDigits || hmac.size() < hmacSize) return KeyResult::badArgument;
    const std::size_t size = std::max(1, 2 * digits / 3);
    if (output.size() < size) return KeyResult::bufferTooSmall;
    return resultOf([&] {
        SecureBytes code = fold(hmac.first(hmacSize), size);
        keepLastDigits(code, digits);
        std::ranges::copy(code, output.begin());
    });
}

}  // namespace penvale
