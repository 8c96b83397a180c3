/*
 * Puts hashing, key creation, password derivation and key destruction behind calls that take plain
 * handles and return codes, next to small helpers that the blob formats share. The calls do their
 * work inside `resultOf`, which turns provider exceptions into codes. A key made by `SetSymKey`
 * leaves its `ScopedKey` through `release`, so from then on the caller owns the handle and ends it
 * with `freeHandle`.
 */
#include "keys/KeyLayer.h"

#include <algorithm>
#include <functional>

#include "core/Immortal.h"
#include "keys/KeyDerivation.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

SecureBytes hashOf(KeyRef key, Algorithm algorithm, ByteView data) {
    switch (algorithm) {
        // A plain digest, so the key plays no part in it.
        case Algorithm::sha1: return digest(algorithm, data);
        case Algorithm::gost28147Mac:
        case Algorithm::hmacStreebog256:
        case Algorithm::hmacSha1: return KeyedHash(algorithm, key).compute(data);
        // The key is used as it stands here, without the condensing that `keyedWith` applies to
        // passwords.
        case Algorithm::aesCmacPrf128: return KeyedHash(Algorithm::aesCmac, key).compute(data);
        default: throw ProviderError(ProviderError::Code::badAlgorithm);
    }
}

}  // namespace

const ProviderContext& sharedContext() {
    static Immortal<ProviderContext> context;
    return *context;
}

KeyResult wholeOrZeroes(MutableByteView blob, KeyResult result) {
    if (result == KeyResult::success) return result;
    std::ranges::fill(blob, 0);
    // Even `badArgument` and `outOfMemory` become `providerFailure`, so callers check their
    // arguments before the export starts.
    return KeyResult::providerFailure;
}

void xorInto(MutableByteView bytes, ByteView mask) {
    std::transform(bytes.data(), bytes.data() + bytes.size(), mask.data(), bytes.data(), std::bit_xor<std::uint8_t>());
}

KeyResult freeHandle(KeyHandle key) {
    // The handle comes by value, so the caller's own copy keeps the old number after the key is
    // gone.
    if (key == 0) return KeyResult::badArgument;
    return resultOf([&] { KeyRef(key).destroy(); });
}

KeyResult SetSymKey(Algorithm algorithm, ByteView bytes, KeyHandle& key) {
    // `key` is assigned only once the new key exists; a failure leaves it as it was.
    return resultOf([&] { key = makeSymmetricKey(algorithm, bytes).release(); });
}

KeyResult calc_hash_internal(KeyHandle key, Algorithm algorithm, ByteView data, MutableByteView value) {
    return resultOf([&] {
        const SecureBytes hash = hashOf(KeyRef(key), algorithm, data);
        // Checked before copying, so a short buffer is left untouched. In a longer one the bytes
        // after the hash stay as they were.
        require(hash.size() <= value.size(), ProviderError::Code::badLength);
        std::ranges::copy(hash, value.begin());
    });
}

KeyResult calc_pbkdf2_internal(Algorithm prf, ByteView salt, ByteView password, std::uint32_t iterations,
                               MutableByteView output) {
    return resultOf([&] { pbkdf2(prf, salt, password, iterations, output); });
}

}  // namespace penvale
