#pragma once

#include <cstddef>
#include <cstdint>

#include <penvale/Bytes.h>
#include <penvale/bridge/ProviderTypes.h>

// The key layer: plain functions over the provider, which `libsigvo` wraps. This header has what the others share.
//
// Any thread may call them; they neither throw nor log. A key that one hands out is the caller's, who frees it with
// `freeHandle`. A view without a pointer, such as `{}`, is a missing argument. Where a function also takes a `size`, a
// missing output asks for that size and nothing else is done.

namespace penvale {

enum class KeyResult : std::uint32_t {
    success = 0,
    providerFailure = 1,
    /// Missing, too short, or of an algorithm that the function does not take.
    badArgument = 2,
    outOfMemory = 3,
    bufferTooSmall = 4,
    badHeader = 5,
    /// A wrong password or salt, or a damaged blob.
    macMismatch = 6,
    /// As `bufferTooSmall`, for the two halves of a key pair.
    moreData = 234,
};

KeyResult freeHandle(KeyHandle key);

/// Makes a key of at most 64 bytes: `gost28147` of the first 32, filled up with zeroes, or `aes128` or `hmacSha1Key` of
/// all. Every failure is a `providerFailure`.
KeyResult SetSymKey(Algorithm algorithm, ByteView bytes, KeyHandle& key);

/// Writes the value to the start of `value`, where 32 bytes always suffice. Takes `sha1`, which needs no key,
/// `gost28147Mac`, `hmacStreebog256`, `hmacSha1` and `aesCmacPrf128`.
KeyResult calc_hash_internal(KeyHandle key, Algorithm algorithm, ByteView data, MutableByteView value);

/// Fills `output` by PBKDF2 (RFC 8018) with `hmacStreebog256`, `hmacSha1` or `aesCmacPrf128`. The first departs from
/// the RFC in that it reads only 32 bytes of a password of up to 64; stored blobs rely on that.
KeyResult calc_pbkdf2_internal(Algorithm prf, ByteView salt, ByteView password, std::uint32_t iterations,
                               MutableByteView output);

}  // namespace penvale
