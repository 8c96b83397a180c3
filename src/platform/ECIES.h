#pragma once

#include "platform/EllipticCurveKeys.h"

// A ciphertext is an ephemeral point, the data under AES-128-GCM and the 16-byte tag. The key comes from the X9.63
// derivation with SHA-256, with the ephemeral point as shared information. It serves once, so the IV is 16 zero bytes.

namespace penvale {

/// Throws `CryptoError`.
Bytes eciesEncrypt(ByteView plaintext, const PublicKey& recipient);

/// Throws `CryptoError`, also when the ciphertext was changed or made for another key.
SecureBytes eciesDecrypt(ByteView ciphertext, const PrivateKey& recipient);

}  // namespace penvale
