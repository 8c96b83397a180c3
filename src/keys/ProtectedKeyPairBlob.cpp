/*
 * Stores an authentication key and a confirmation key as two records of equal size under one
 * password, and reads them back. One AES key derived by `create_KEK` serves both records. Writing
 * masks the key value with random bytes, takes a MAC of the masked field and encrypts it; reading
 * decrypts, checks the MAC and only then unmasks. New records have the masked version, while the
 * bare one is still read. An export that fails in either record leaves the whole blob zeroed.
 */
#include <algorithm>

#include <penvale/bridge/ProtectedKeyPairBlob.h>

#include "keys/KeyDerivation.h"
#include "keys/KeyLayer.h"
#include "platform/HostConfiguration.h"
#include "provider/KeyBlobs.h"
#include "provider/LittleEndian.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

// A record is a header, as many unused bytes, the encrypted field and the MAC of that field's plain text.
constexpr std::uint8_t recordType = 0x11;
constexpr std::size_t versionOffset = 1;
// The header takes 16 bytes, four plus three algorithm identifiers of four bytes each, and the
// unused bytes another 16.
constexpr std::size_t fieldOffset = 32;
constexpr std::size_t macSize = 16;

/// The field holds the key.
constexpr std::uint8_t bareVersion = 2;
/// The field holds the key XOR a random mask, and then the mask.
constexpr std::uint8_t maskedVersion = 3;

// Both lead to an AES key-encryption key. `hmacStreebog256` would give a GOST one, which
// `aes_crypt_internal` refuses.
constexpr std::array prfs = {Algorithm::hmacSha1, Algorithm::aesCmacPrf128};

enum class Direction { encrypt, decrypt };

constexpr bool isKnown(std::uint8_t version) {
    return version == bareVersion || version == maskedVersion;
}

constexpr std::size_t fieldSize(std::uint8_t version) {
    return version == maskedVersion ? 2 * gostKeySize : gostKeySize;
}

constexpr std::size_t recordSize(std::uint8_t version) {
    // A masked record takes 32 + 64 + 16 = 112 bytes, a bare one 32 + 32 + 16 = 80.
    return fieldOffset + fieldSize(version) + macSize;
}

// Exports write the masked version alone, so the public size is that of two such records, 224
// bytes.
static_assert(2 * recordSize(maskedVersion) == protectedKeyPairBlobSize);

Bytes headerOf(std::uint8_t version, Algorithm prf) {
    Bytes header = {recordType, version, 0, 0};
    // The first two identifiers are the same in each header; the last tells import which PRF to
    // derive with.
    for (const Algorithm algorithm : {Algorithm::hmacStreebog256, Algorithm::aes128, prf}) {
        append(header, littleEndianBytes(algorithm));
    }
    return header;
}

/// Nothing unless the record has a header of that version.
std::optional<Algorithm> prfOf(ByteView record, std::uint8_t version) {
    // Instead of parsing, each header that could have been written is rebuilt and compared whole.
    // A wrong type, version or fixed identifier is thus rejected together with an unknown PRF.
    for (const Algorithm prf : prfs) {
        const Bytes header = headerOf(version, prf);
        if (std::ranges::equal(record.first(header.size()), header)) return prf;
    }
    return std::nullopt;
}

KeyResult aes_crypt_internal(KeyRef kek, MutableByteView blocks, Direction direction) {
    // The provider would work in whatever mode the handle is set to, and the stored field is
    // readable only if both directions use the same one.
    if (kek.algorithm() != Algorithm::aes128 || kek.mode() != CipherMode::ecb) return KeyResult::badArgument;
    if (direction == Direction::encrypt) {
        kek.encrypt(blocks);
    } else {
        kek.decrypt(blocks);
    }
    return KeyResult::success;
}

SecureBytes macOf(ByteView field, KeyRef kek) {
    return KeyedHash(Algorithm::aesCmac, kek).compute(field);
}

/// Masks the key, or unmasks it.
void applyMask(MutableByteView field) {
    // XOR undoes itself: 0x5A with mask 0x0F gives 0x55, and 0x55 with 0x0F gives 0x5A again. The
    // mask half stays as it is.
    xorInto(field.first(gostKeySize), field.last(gostKeySize));
}

/// The provider hands a key out only wrapped, so it is wrapped under a key that can also decrypt it.
SecureBytes valueOf(KeyRef key) {
    const ScopedKey temporary = sharedContext().generateKey(Algorithm::gost28147, Exportable::yes);
    temporary.setAlgorithm(Algorithm::simpleExport);
    const auto encrypted = SimpleBlob::read(key.exportSimpleBlob(temporary)).wrapped.encryptedKey;
    // Simple export encrypted the key value block by block, so the temporary key has to leave its
    // export setting and decrypt in ECB to bring the value back.
    temporary.setMode(CipherMode::ecb);
    temporary.setAlgorithm(Algorithm::gost28147);
    SecureBytes value(encrypted.begin(), encrypted.end());
    temporary.decrypt(value);
    return value;
}

KeyResult writeRecord(KeyHandle key, KeyRef kek, Algorithm prf, MutableByteView record) {
    // Clears the unused bytes between header and field, which nothing writes later.
    std::ranges::fill(record, 0);
    std::ranges::copy(headerOf(maskedVersion, prf), record.begin());
    // The first span runs on to the end of the record, over the MAC's place, but only the 64 bytes
    // of the field are written there.
    return export_key_to_blob(key, kek.handle(), record.subspan(fieldOffset), record.last(macSize));
}

KeyResult readRecord(KeyHandle& key, KeyRef kek, ByteView record) {
    return import_key_from_blob(key, kek.handle(), record.subspan(fieldOffset), record.last(macSize),
                                record[versionOffset]);
}

}  // namespace

KeyResult exportKeys(KeyHandle authKey, KeyHandle confirmKey, ByteView salt, ByteView password, Algorithm prf,
                     MutableByteView blob, std::size_t& size) {
    constexpr std::size_t needed = protectedKeyPairBlobSize;
    if (isMissing(blob)) return reportSize(needed, size, KeyResult::success);
    if (authKey == 0 || confirmKey == 0 || isMissing(salt) || isMissing(password)) return KeyResult::badArgument;
    // Checked here because a bad PRF found later would reach the caller as `providerFailure`.
    if (std::ranges::find(prfs, prf) == prfs.end()) return KeyResult::badArgument;
    if (blob.size() < needed) return reportSize(needed, size, KeyResult::bufferTooSmall);

    const MutableByteView records = blob.first(needed);
    const KeyResult result = resultOf([&] {
        const ScopedKey kek = create_KEK(salt, password, prf);
        const KeyResult first = writeRecord(authKey, kek, prf, records.first(needed / 2));
        // The second record is written only after the first has succeeded. Authentication comes
        // first and confirmation second, and import relies on that order.
        return first == KeyResult::success ? writeRecord(confirmKey, kek, prf, records.last(needed / 2)) : first;
    });
    return wholeOrZeroes(records, result);
}

KeyResult importEncryptedKeys(ByteView salt, ByteView blob, ByteView password, KeyHandle& authKey,
                              KeyHandle& confirmKey) {
    // The version byte is read next, so the blob must have at least two bytes.
    if (isMissing(salt) || isMissing(password) || blob.size() <= versionOffset) return KeyResult::badArgument;
    const std::uint8_t version = blob[versionOffset];
    if (!isKnown(version)) return KeyResult::badHeader;
    const std::size_t size = recordSize(version);
    // The version sets the length needed: 160 bytes for two bare records, 224 for two masked ones.
    // Bytes beyond that are ignored.
    if (blob.size() < 2 * size) return KeyResult::badArgument;

    return resultOf([&] {
        const ByteView authRecord = blob.first(size);
        const ByteView confirmRecord = blob.subspan(size, size);
        const auto prf = prfOf(authRecord, version);
        if (!prf || !prfOf(confirmRecord, version)) return KeyResult::badHeader;

        // Derived once, with the PRF that the first record names, and used for both records.
        const ScopedKey kek = create_KEK(salt, password, *prf);
        KeyHandle opened = 0;
        if (const auto result = readRecord(opened, kek, authRecord); result != KeyResult::success) return result;
        // Owns the first key while the second is read, so that it is freed if the second fails.
        // The caller's handles change only when both records have opened.
        ScopedKey firstKey(opened);
        const KeyResult result = readRecord(confirmKey, kek, confirmRecord);
        if (result == KeyResult::success) authKey = firstKey.release();
        return result;
    });
}

KeyResult importRawKeys(ByteView salt, ByteView blob, KeyHandle& authKey, KeyHandle& confirmKey) {
    return resultOf([&] {
        return importEncryptedKeys(salt, blob, asBytes(hostConfiguration().defaultPassword), authKey, confirmKey);
    });
}

KeyResult export_key_to_blob(KeyHandle key, KeyHandle kek, MutableByteView field, MutableByteView mac) {
    if (field.size() < fieldSize(maskedVersion) || mac.size() < macSize) return KeyResult::badArgument;
    return resultOf([&] {
        if (KeyRef(key).algorithm() != Algorithm::gost28147) return KeyResult::badArgument;
        SecureBytes content = valueOf(KeyRef(key));
        // The upper half becomes the mask. It must be random before `applyMask` runs, since XOR
        // with the zeroes from `resize` would leave the key bare. Two exports of one key thus give
        // different fields.
        content.resize(fieldSize(maskedVersion));
        sharedContext().generateRandom(std::span(content).last(gostKeySize));
        applyMask(content);

        // Taken before encryption, which overwrites `content` in place. Import has to check it at
        // the same stage, after decrypting and before unmasking.
        const SecureBytes contentMac = macOf(content, KeyRef(kek));
        if (aes_crypt_internal(KeyRef(kek), content, Direction::encrypt) != KeyResult::success) {
            return KeyResult::providerFailure;
        }
        std::ranges::copy(content, field.begin());
        std::ranges::copy(contentMac, mac.begin());
        return KeyResult::success;
    });
}

KeyResult import_key_from_blob(KeyHandle& key, KeyHandle kek, ByteView field, ByteView mac, std::uint8_t version) {
    if (!isKnown(version) || field.size() < fieldSize(version) || mac.size() < macSize) return KeyResult::badArgument;
    return resultOf([&] {
        SecureBytes content;
        // Decryption works in place and the caller's field is read-only, so it needs a copy.
        append(content, field.first(fieldSize(version)));
        const KeyResult decryption = aes_crypt_internal(KeyRef(kek), content, Direction::decrypt);
        if (decryption != KeyResult::success) return decryption;
        // This is where a wrong password is noticed.
        if (!constantTimeEqual(macOf(content, KeyRef(kek)), mac.first(macSize))) return KeyResult::macMismatch;

        // In a bare field the first and the last 32 bytes are the same ones, so unmasking it would
        // turn the key into zeroes.
        if (version == maskedVersion) applyMask(content);
        return SetSymKey(Algorithm::gost28147, ByteView(content).first(gostKeySize), key);
    });
}

}  // namespace penvale
