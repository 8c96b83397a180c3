/*
 * Builds the GOST primitives from libgcrypt's ECB, MAC and digest functions. `Gost28147` stores
 * just the key and the parameter set and opens a new handle for each operation, so concurrent
 * calls on one object share no changing state. Counter mode and the key wrap are put together here
 * from ECB and the MAC.
 */
#include "provider/Gost.h"

#include <algorithm>
#include <functional>

#include "provider/Gcrypt.h"
#include "provider/LittleEndian.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

constexpr std::size_t streebog256Size = 32;

// The constants C2 and C1 of RFC 5830, section 6.
constexpr std::uint32_t lowCounterStep = 0x01010101;
constexpr std::uint32_t highCounterStep = 0x01010104;

/// The low word counts modulo 2^32, the high one modulo 2^32 - 1.
void advance(GostBlock& counter) {
    const auto lowBytes = std::span(counter).first<4>();
    const auto highBytes = std::span(counter).last<4>();
    const std::uint32_t low = littleEndianValue(lowBytes) + lowCounterStep;
    std::uint32_t high = littleEndianValue(highBytes) + highCounterStep;
    // A sum below the step has wrapped at 2^32, and adding the carry back makes it a count modulo
    // 2^32 - 1. From 0xFFFFFFFF the sum wraps to 0x01010103 and becomes 0x01010104, the step
    // itself.
    if (high < highCounterStep) ++high;
    std::ranges::copy(littleEndianBytes(low), lowBytes.begin());
    std::ranges::copy(littleEndianBytes(high), highBytes.begin());
}

}  // namespace

void fillRandom(MutableByteView bytes) {
    startGcrypt();
    if (!bytes.empty()) gcry_randomize(bytes.data(), bytes.size(), GCRY_STRONG_RANDOM);
}

void stirRandom(ByteView seed) {
    constexpr int unknownQuality = -1;
    startGcrypt();
    check(gcry_random_add_bytes(seed.data(), seed.size(), unknownQuality));
}

SecureBytes streebog256(ByteView data) {
    return computeDigest(GCRY_MD_STRIBOG256, data);
}

SecureBytes hmacStreebog256(ByteView key, ByteView data) {
    SecureBytes value(streebog256Size);
    computeMac(openMac(GCRY_MAC_HMAC_STRIBOG256, key), data, value);
    return value;
}

Gost28147::Gost28147(ByteView key, GostParameterSet parameters)
    : key_(key.begin(), key.end()), parameters_(parameters) {}

void Gost28147::encryptEcb(MutableByteView data) const {
    encryptBlocks(openGostCipher(key_, parameters_), data);
}

void Gost28147::decryptEcb(MutableByteView data) const {
    decryptBlocks(openGostCipher(key_, parameters_), data);
}

void Gost28147::applyCounterMode(const GostBlock& iv, MutableByteView data) const {
    const auto cipher = openGostCipher(key_, parameters_);
    GostBlock counter = iv;
    // The encrypted IV is only the counter's starting value. The counter advances before its first
    // use, so this block never serves as gamma itself.
    encryptBlocks(cipher, counter);

    SecureBytes gamma;
    // Collects whole blocks of 8 bytes: 20 bytes of data take 3 counters, or 24 bytes. They are
    // then encrypted in one call, at the price of a buffer as large as the data.
    while (gamma.size() < data.size()) {
        advance(counter);
        append(gamma, counter);
    }
    encryptBlocks(cipher, gamma);
    // Stops at the end of `data`, so surplus gamma is dropped. As XOR undoes itself, the same call
    // with the same IV decrypts.
    std::ranges::transform(data, gamma, data.begin(), std::bit_xor<std::uint8_t>());
}

GostMac Gost28147::mac(ByteView data, const GostBlock& startVector) const {
    const auto state = openGostMac(key_, parameters_);
    check(gcry_mac_setiv(state.get(), startVector.data(), startVector.size()));
    GostMac value{};
    computeMac(state, data, value);
    return value;
}

WrappedKey Gost28147::wrap(ByteView key, const GostBlock& ukm) const {
    require(key.size() == gostKeySize, ProviderError::Code::badLength);
    // The MAC covers the plain key and starts from the UKM, so `unwrap` has to decrypt before it
    // can verify.
    WrappedKey wrapped{.ukm = ukm, .mac = mac(key, ukm)};
    SecureBytes encrypted(key.begin(), key.end());
    encryptEcb(encrypted);
    std::ranges::copy(encrypted, wrapped.encryptedKey.begin());
    return wrapped;
}

SecureBytes Gost28147::unwrap(const WrappedKey& wrapped) const {
    SecureBytes key(wrapped.encryptedKey.begin(), wrapped.encryptedKey.end());
    decryptEcb(key);
    // A wrong key, a changed UKM or a damaged blob shows up here, and the decrypted bytes are then
    // discarded instead of returned.
    require(constantTimeEqual(mac(key, wrapped.ukm), wrapped.mac), ProviderError::Code::badData);
    return key;
}

}  // namespace penvale
