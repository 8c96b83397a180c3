#pragma once

#include <penvale/bridge/KeyLayer.h>

// A container for both keys of a user: two records, the authentication key's first, under an AES-128 key-encryption key
// that comes from a password and a salt. Version 3 is written; version 2, of 160 bytes, is read too. The SDK itself
// does not use it.

namespace penvale {

inline constexpr std::size_t protectedKeyPairBlobSize = 224;

/// `prf` is `hmacSha1` or `aesCmacPrf128`. `size` is written only when `blob` is missing or too small. A
/// `providerFailure` leaves zeroes in `blob`.
KeyResult exportKeys(KeyHandle authKey, KeyHandle confirmKey, ByteView salt, ByteView password, Algorithm prf,
                     MutableByteView blob, std::size_t& size);

/// Hands out both keys or neither. Records of different versions are a `badHeader`.
KeyResult importEncryptedKeys(ByteView salt, ByteView blob, ByteView password, KeyHandle& authKey,
                              KeyHandle& confirmKey);

/// As `importEncryptedKeys`, with the default password.
KeyResult importRawKeys(ByteView salt, ByteView blob, KeyHandle& authKey, KeyHandle& confirmKey);

/// The encrypted field of one record, 64 bytes or in version 2 only 32, and its 16-byte MAC. `kek` is an `aes128` key
/// in ECB mode.
KeyResult export_key_to_blob(KeyHandle key, KeyHandle kek, MutableByteView field, MutableByteView mac);
KeyResult import_key_from_blob(KeyHandle& key, KeyHandle kek, ByteView field, ByteView mac, std::uint8_t version);

}  // namespace penvale
