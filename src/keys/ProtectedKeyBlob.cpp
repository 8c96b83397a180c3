/*
 * Seals one GOST key with its protection flags under a password, and opens such a blob again. The
 * password and salt give a key-encryption key through `create_KEK`; `seal` wraps the key, appends
 * the flags and then a MAC over both. Import goes the other way and checks the MAC before it
 * unwraps. The outer calls deal with passwords and sizes, the two `with_protection_flags` calls
 * with a key-encryption key that is ready.
 */
#include <algorithm>

#include <penvale/bridge/ProtectedKeyBlob.h>

#include "keys/KeyDerivation.h"
#include "keys/KeyLayer.h"
#include "platform/HostConfiguration.h"
#include "provider/LittleEndian.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

constexpr std::size_t simpleBlobSize = 73;
constexpr std::size_t flagsSize = 4;
// 73 + 4 = 77: the wrapped key fills bytes 0 to 72, the flags 73 to 76, and the MAC starts at 77
// and covers all that precedes it.
constexpr std::size_t macOffset = simpleBlobSize + flagsSize;

SecureBytes macOf(ByteView blob, KeyRef kek) {
    // Wrapping and MAC share one handle but need different algorithms on it, and the setting stays
    // there. Each helper therefore sets its own before it uses the key.
    kek.setAlgorithm(Algorithm::gost28147);
    return KeyedHash(Algorithm::gost28147Mac, kek).compute(blob.first(macOffset));
}

Bytes seal(KeyRef key, KeyRef kek, std::uint32_t flags) {
    kek.setAlgorithm(Algorithm::simpleExport);
    Bytes blob = key.exportSimpleBlob(kek);
    // Import finds the flags and the MAC by fixed offsets, so a wrapped key of another length
    // would shift both.
    require(blob.size() == simpleBlobSize, ProviderError::Code::badLength);
    append(blob, littleEndianBytes(flags));
    append(blob, macOf(blob, kek));
    return blob;
}

ScopedKey unwrap(ByteView blob, KeyRef kek) {
    kek.setAlgorithm(Algorithm::simpleExport);
    // Exportable, so that it can be stored again under another password.
    ScopedKey key = sharedContext().importSimpleBlob(blob.first(simpleBlobSize), kek, Exportable::yes);
    key.setParameterSet(userKeyParameters);
    return key;
}

}  // namespace

KeyResult importEncryptedKey(ByteView salt, ByteView blob, ByteView password, KeyHandle& key, std::uint32_t& flags) {
    // Only a null pointer counts as missing; an empty password that points somewhere is accepted.
    // The length is checked before the password is put through its iterations.
    if (isMissing(salt) || isMissing(password) || blob.size() < protectedKeyBlobSize) return KeyResult::badArgument;
    return resultOf([&] {
        const ScopedKey kek = create_KEK(salt, password, Algorithm::hmacStreebog256);
        return import_key_from_blob_with_protection_flags(key, flags, kek.handle(), blob);
    });
}

KeyResult importRawKey(ByteView salt, ByteView blob, KeyHandle& key, std::uint32_t& flags) {
    return resultOf(
        [&] { return importEncryptedKey(salt, blob, asBytes(hostConfiguration().defaultPassword), key, flags); });
}

KeyResult exportKey(KeyHandle key, ByteView salt, ByteView password, Algorithm prf, std::uint32_t flags,
                    MutableByteView blob, std::size_t& size) {
    // A null blob is a question about the size, and it succeeds even when the other arguments are
    // missing.
    if (isMissing(blob)) return reportSize(protectedKeyBlobSize, size, KeyResult::success);
    if (key == 0 || isMissing(salt) || isMissing(password)) return KeyResult::badArgument;
    if (prf != Algorithm::hmacStreebog256) return KeyResult::badArgument;
    if (blob.size() < protectedKeyBlobSize) return reportSize(protectedKeyBlobSize, size, KeyResult::bufferTooSmall);

    const KeyResult result = resultOf([&] {
        // The temporary key-encryption key lives until the call has returned, so its handle stays
        // valid throughout.
        return export_key_to_blob_with_protection_flags(key, create_KEK(salt, password, prf).handle(), flags, blob);
    });
    // A key that is not `gost28147` gives `badArgument` inside, which the caller sees as
    // `providerFailure` with a zeroed blob.
    return wholeOrZeroes(blob.first(protectedKeyBlobSize), result);
}

KeyResult export_key_to_blob_with_protection_flags(KeyHandle key, KeyHandle kek, std::uint32_t flags,
                                                   MutableByteView blob) {
    if (blob.size() < protectedKeyBlobSize) return KeyResult::badArgument;
    return resultOf([&] {
        if (KeyRef(key).algorithm() != Algorithm::gost28147) return KeyResult::badArgument;
        // The blob is built apart and copied at the end, so a failure midway writes nothing to the
        // caller's buffer.
        std::ranges::copy(seal(KeyRef(key), KeyRef(kek), flags), blob.begin());
        return KeyResult::success;
    });
}

KeyResult import_key_from_blob_with_protection_flags(KeyHandle& key, std::uint32_t& flags, KeyHandle kek,
                                                     ByteView blob) {
    // A failed import leaves 0 rather than a stale handle. `flags` changes only on success.
    key = 0;
    if (blob.size() < protectedKeyBlobSize) return KeyResult::badArgument;
    return resultOf([&] {
        const ByteView statedMac = blob.first(protectedKeyBlobSize).subspan(macOffset);
        // Checked before unwrapping, so a wrong password shows up as `macMismatch` and no key is
        // made from the blob.
        if (!constantTimeEqual(macOf(blob, KeyRef(kek)), statedMac)) return KeyResult::macMismatch;
        key = unwrap(blob, KeyRef(kek)).release();
        flags = littleEndianValue(blob.subspan<simpleBlobSize, flagsSize>());
        return KeyResult::success;
    });
}

}  // namespace penvale
