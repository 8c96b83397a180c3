#pragma once

#include <penvale/bridge/KeyLayer.h>

// The form in which a user's key travels and rests: a SIMPLEBLOB of 73 bytes, 32 protection flags, and a GOST 28147-89
// MAC of both. Its key-encryption key comes from a password and a salt, which is the key identifier.

namespace penvale {

inline constexpr std::size_t protectedKeyBlobSize = 81;

/// Opens the blob at the start of `blob` into an exportable key.
KeyResult importEncryptedKey(ByteView salt, ByteView blob, ByteView password, KeyHandle& key, std::uint32_t& flags);

/// As `importEncryptedKey`, with the default password.
KeyResult importRawKey(ByteView salt, ByteView blob, KeyHandle& key, std::uint32_t& flags);

/// `prf` has to be `hmacStreebog256`. `size` is written only when `blob` is missing or too small. A `providerFailure`
/// leaves zeroes in `blob`.
KeyResult exportKey(KeyHandle key, ByteView salt, ByteView password, Algorithm prf, std::uint32_t flags,
                    MutableByteView blob, std::size_t& size);

/// The two directions under a key-encryption key of the caller's, whose algorithm they switch as they need.
KeyResult export_key_to_blob_with_protection_flags(KeyHandle key, KeyHandle kek, std::uint32_t flags,
                                                   MutableByteView blob);
KeyResult import_key_from_blob_with_protection_flags(KeyHandle& key, std::uint32_t& flags, KeyHandle kek,
                                                     ByteView blob);

}  // namespace penvale
