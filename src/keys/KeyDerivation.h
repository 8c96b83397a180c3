#pragma once

#include <penvale/Bytes.h>

#include "provider/KeyRef.h"

// From bytes and passwords to provider keys. A failure throws `ProviderError`.

namespace penvale {

/// A `gost28147`, `aes128` or `hmacSha1Key` key, as `SetSymKey` describes.
ScopedKey makeSymmetricKey(Algorithm algorithm, ByteView bytes);

/// As `calc_pbkdf2_internal` describes.
void pbkdf2(Algorithm prf, ByteView salt, ByteView password, std::uint32_t iterations, MutableByteView output);

/// The key-encryption key of a blob, in ECB mode: `gost28147` for `hmacStreebog256`, `aes128` for the other two.
ScopedKey create_KEK(ByteView salt, ByteView password, Algorithm prf);

}  // namespace penvale
