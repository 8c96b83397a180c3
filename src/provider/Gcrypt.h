#pragma once

#include <gcrypt.h>

#include "core/Ownership.h"
#include "provider/Gost.h"

// What the provider's own files share of libgcrypt.

namespace penvale {

/// Comes before any other call of libgcrypt. Leaves the library as it is when the host has set it up.
void startGcrypt();

/// Throws `ProviderError` for an error of libgcrypt.
void check(gcry_error_t error);

using GcryptCipher = Owned<gcry_cipher_handle, gcry_cipher_close>;
using GcryptMac = Owned<gcry_mac_handle, gcry_mac_close>;

GcryptCipher openEcbCipher(int algorithm, ByteView key);
GcryptCipher openGostCipher(ByteView key, GostParameterSet parameters);
GcryptMac openMac(int algorithm, ByteView key);
GcryptMac openGostMac(ByteView key, GostParameterSet parameters);

/// Both work in place, on whole blocks.
void encryptBlocks(const GcryptCipher& cipher, MutableByteView data);
void decryptBlocks(const GcryptCipher& cipher, MutableByteView data);

SecureBytes computeDigest(int algorithm, ByteView data);
void computeMac(const GcryptMac& mac, ByteView data, MutableByteView value);

}  // namespace penvale
