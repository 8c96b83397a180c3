#pragma once

#include <penvale/bridge/KeyLayer.h>

// The key agreement by which a user's two keys reach the device at registration.

namespace penvale {

/// Both make an ephemeral GOST R 34.10-2012 key, whose private half never leaves the provider.
KeyResult getTransportKey(KeyHandle& key);
KeyResult create_transport_key(KeyHandle& key);

/// Both write the key's PUBLICKEYBLOB and its size. For the key 0 the first gives `badArgument`.
KeyResult getPublicKeyInfo(KeyHandle key, MutableByteView blob, std::size_t& size);
KeyResult export_transport_public_key(KeyHandle key, MutableByteView blob, std::size_t& size);

/// Decrypts the server's key pair, which has an even length, and writes its two halves and their size. It does not
/// check them: a wrong key shows when they are opened.
KeyResult decryptEncryptedKey(KeyHandle transportKey, ByteView serverPublicKey, ByteView encryptedPair,
                              MutableByteView firstHalf, MutableByteView secondHalf, std::size_t& halfSize);

/// The two steps of `decryptEncryptedKey`. The first gives the agreed key, or 0.
KeyHandle create_encryption_key(KeyHandle transportKey, ByteView serverPublicKey);
KeyResult decrypt_encrypted_keys(KeyHandle agreedKey, ByteView encryptedPair, MutableByteView firstHalf,
                                 MutableByteView secondHalf, std::size_t& halfSize);

}  // namespace penvale
