/*
 * Creates the key material that the server hands out, and the MAC texts that go with it. A key is
 * protected twice: `protectedKeyBlob` wraps it under a key derived from a password, and
 * `sealForDevice` encrypts the given blobs under a key agreed with the device's transport key. The
 * layouts are fixed byte for byte, so headers, lengths and the order of the appended parts must
 * stay as they are.
 */
#include "sandbox/Keys.h"

#include <algorithm>
#include <functional>

#include "core/Base64.h"
#include "core/Bytes.h"

namespace penvale::sandbox {
namespace {

using namespace std::string_view_literals;

constexpr int passwordRounds = 100;
// The sealed result carries neither this value nor the initialization vector, so the device needs
// the same two constants to open it.
constexpr GostBlock agreementUKM{0x3a, 0x91, 0xc4, 0x5e, 0x07, 0xd2, 0x68, 0xbf};
constexpr GostBlock initializationVector{0xc5, 0x08, 0x6f, 0xe2, 0x1b, 0x9d, 0x4a, 0x73};

/// Type and version, the key's algorithm, the magic number and the wrapping key's algorithm.
constexpr auto simpleBlobHeader = "\x01\x20\x00\x00\x1e\x66\x00\x00\xfd\x51\x4a\x37\x1e\x66\x00\x00"sv;

/// A DER sequence of 1.2.643.7.1.2.5.1.1.
constexpr auto cipherParameters = "\x30\x0b\x06\x09\x2a\x85\x03\x07\x01\x02\x05\x01\x01"sv;

/// Type and version, the algorithm, the magic number and 512 bits; then a DER sequence of 1.2.643.2.2.36.0 and
/// 1.2.643.7.1.1.2.2.
constexpr auto publicKeyHeader =
    "\x06\x20\x00\x00\x49\x2e\x00\x00MAG1\x00\x02\x00\x00"
    "\x30\x13\x06\x07\x2a\x85\x03\x02\x02\x24\x00\x06\x08\x2a\x85\x03\x07\x01\x01\x02\x02"sv;

GostBlock randomBlock() {
    GostBlock block{};
    fillRandom(block);
    return block;
}

/// The first block of PBKDF2.
SecureBytes keyEncryptionKey(std::string_view password, std::string_view salt) {
    // PBKDF2 appends the block's index, here 1, to the salt as four big-endian bytes. The `sv`
    // suffix keeps the zero bytes, at which a plain C string would end.
    auto round = hmacStreebog256(asBytes(password), asBytes(std::string(salt).append("\0\0\0\1"sv)));
    auto key = round;
    // The round above is the first of the 100, so 99 follow, and each is folded into the key by
    // XOR.
    for (int count = 1; count < passwordRounds; ++count) {
        round = hmacStreebog256(asBytes(password), round);
        std::ranges::transform(key, round, key.begin(), std::bit_xor<std::uint8_t>());
    }
    return key;
}

std::optional<GostPublicKey> publicPoint(ByteView blob) {
    GostPublicKey point{};
    // The exact size comes first, because `last` needs at least as many bytes as a point has.
    if (blob.size() != publicKeyHeader.size() + point.size()) return std::nullopt;
    std::ranges::copy(blob.last(point.size()), point.begin());
    return asText(blob).starts_with(publicKeyHeader) && GostCurve::contains(point) ? std::optional(point)
                                                                                   : std::nullopt;
}

}  // namespace

Bytes newSecret() {
    Bytes secret(secretSize);
    fillRandom(secret);
    return secret;
}

std::string newIdentifier(std::string_view prefix) {
    return std::string(prefix) + '-' + hexadecimal(randomBlock());
}

std::string macText(ByteView key, std::string_view message) {
    return base64Encoded(hmacStreebog256(key, asBytes(message)));
}

// The key's identifier serves as the salt, so one password gives different wrapping keys for
// different identifiers. The parts add up to 16 (header) + 8 (UKM) + 32 (key) + 4 (MAC) + 13
// (parameters) + 4 (flags) + 4 (MAC) = 81 bytes.
Bytes protectedKeyBlob(ByteView key, std::uint32_t flags, std::string_view kid, std::string_view password,
                       std::optional<GostBlock> ukm) {
    const Gost28147 cipher(keyEncryptionKey(password, kid));
    const auto wrapped = cipher.wrap(key, ukm.value_or(randomBlock()));
    auto blob = toBytes(simpleBlobHeader);
    append(blob, wrapped.ukm);
    append(blob, wrapped.encryptedKey);
    append(blob, wrapped.mac);
    append(blob, asBytes(cipherParameters));
    // Least significant byte first: flags of 0x0102 go out as 02 01 00 00.
    for (const int shift : {0, 8, 16, 24}) blob.push_back(static_cast<std::uint8_t>(flags >> shift));
    // This second MAC covers everything before it, flags included, so nothing may be appended
    // between the flags and it.
    append(blob, cipher.mac(blob));
    return blob;
}

bool isTransportKey(ByteView blob) {
    return publicPoint(blob).has_value();
}

// The transport key has to pass `isTransportKey` beforehand, or `value` throws. The server's
// public key goes along because the device needs it to arrive at the same agreed key.
SealedKeys sealForDevice(ByteView blobs, ByteView transportPublicKey, ByteView privateKey) {
    SealedKeys sealed{toBytes(publicKeyHeader), toBytes(blobs)};
    append(sealed.serverPublicKey, GostCurve::publicKey(privateKey));
    Gost28147(GostCurve::agree(privateKey, publicPoint(transportPublicKey).value(), agreementUKM))
        .applyCounterMode(initializationVector, sealed.encryptedBlobs);
    return sealed;
}

}  // namespace penvale::sandbox
