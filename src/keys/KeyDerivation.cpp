/*
 * Turns passwords and raw bytes into provider keys. `create_KEK` runs the whole path: `keyedWith`
 * makes one keyed hash out of the password, `pbkdf2Block` runs that same hash through the
 * iterations of each block, and `makeSymmetricKey` turns the derived bytes into a key. The PRF
 * decides both the hash and the kind of key that comes out. Failures leave as `ProviderError`.
 */
#include "keys/KeyDerivation.h"

#include <algorithm>

#include "keys/KeyLayer.h"
#include "provider/LittleEndian.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

constexpr std::size_t hmacBlockSize = 64;
constexpr std::size_t aesKeySize = 16;
constexpr std::uint32_t kekIterations = 100;

KeyedHash hmacOf(ByteView password, Algorithm prf, Algorithm keyAlgorithm, Algorithm digestAlgorithm) {
    SecureBytes key(password.begin(), password.end());
    // HMAC replaces a key longer than its block by the digest: 65 bytes under SHA-1 become 20,
    // which are then filled up with zeroes to 64.
    if (key.size() > hmacBlockSize) key = digest(digestAlgorithm, password);
    key.resize(hmacBlockSize);
    return {prf, makeSymmetricKey(keyAlgorithm, key)};
}

KeyedHash cmacOf(ByteView key) {
    return {Algorithm::aesCmac, makeSymmetricKey(Algorithm::aes128, key)};
}

KeyedHash keyedWith(ByteView password, Algorithm prf) {
    switch (prf) {
        case Algorithm::hmacStreebog256: return hmacOf(password, prf, Algorithm::gost28147, Algorithm::streebog256);
        case Algorithm::hmacSha1: return hmacOf(password, prf, Algorithm::hmacSha1Key, Algorithm::sha1);
        case Algorithm::aesCmacPrf128:
            // A password of 16 bytes is the AES key itself. One of another length is first
            // condensed by a CMAC, whose 16-byte result fits as the key.
            if (password.size() == aesKeySize) return cmacOf(password);
            return cmacOf(cmacOf(Bytes(aesKeySize)).compute(password));
        default: throw ProviderError(ProviderError::Code::badAlgorithm);
    }
}

SecureBytes pbkdf2Block(KeyedHash& prf, ByteView salt, std::uint32_t index, std::uint32_t iterations) {
    // PBKDF2 wants the block number big-endian after the salt, so block 1 adds 00 00 00 01.
    auto bigEndianIndex = littleEndianBytes(index);
    std::ranges::reverse(bigEndianIndex);
    Bytes firstMessage = toBytes(salt);
    append(firstMessage, bigEndianIndex);

    SecureBytes link = prf.compute(firstMessage);
    SecureBytes block = link;
    // The first link already counts as one iteration, so the loop runs `iterations - 1` times.
    // Each link is the hash of the one before, and the block is the XOR of them all.
    for (std::uint32_t iteration = 1; iteration < iterations; ++iteration) {
        prf.compute(link, link);
        xorInto(block, link);
    }
    return block;
}

}  // namespace

ScopedKey makeSymmetricKey(Algorithm algorithm, ByteView bytes) {
    require(bytes.size() <= hmacBlockSize, ProviderError::Code::badLength);
    if (algorithm != Algorithm::gost28147) return sharedContext().makeKey(algorithm, bytes);

    // Fewer bytes than a GOST key needs are filled up with zeroes. The key is exportable because
    // the blob formats have to wrap it later.
    SecureBytes value(bytes.begin(), bytes.end());
    value.resize(gostKeySize);
    ScopedKey key = sharedContext().makeKey(algorithm, value, Exportable::yes);
    key.setParameterSet(userKeyParameters);
    return key;
}

void pbkdf2(Algorithm prf, ByteView salt, ByteView password, std::uint32_t iterations, MutableByteView output) {
    KeyedHash hash = keyedWith(password, prf);
    // Blocks count from 1 and the last is cut to fit: 32 bytes under HMAC-SHA-1 take 20 from block
    // 1 and 12 from block 2.
    for (std::uint32_t index = 1; !output.empty(); ++index) {
        const SecureBytes block = pbkdf2Block(hash, salt, index, iterations);
        const std::size_t count = std::min(block.size(), output.size());
        std::copy_n(block.begin(), count, output.begin());
        output = output.subspan(count);
    }
}

ScopedKey create_KEK(ByteView salt, ByteView password, Algorithm prf) {
    const bool isGost = prf == Algorithm::hmacStreebog256;
    SecureBytes value(isGost ? gostKeySize : aesKeySize);
    pbkdf2(prf, salt, password, kekIterations, value);
    ScopedKey kek = makeSymmetricKey(isGost ? Algorithm::gost28147 : Algorithm::aes128, value);
    // The key-pair format refuses an AES key that is in another mode.
    kek.setMode(CipherMode::ecb);
    return kek;
}

}  // namespace penvale
