#include <algorithm>

#include <penvale/bridge/Entropy.h>

#include "keys/KeyLayer.h"
#include "provider/KeyBlobs.h"
#include "provider/ProviderHash.h"

namespace penvale {
namespace {

Bytes entropyBlobOf(ByteView seed) {
    const ScopedKey wrappingKey = sharedContext().makeKey(Algorithm::gost28147, EntropyBlob::wrappingKey);
    wrappingKey.setParameterSet(EntropyBlob::parameters);
    wrappingKey.setMode(CipherMode::ecb);
    KeyedHash mac(Algorithm::gost28147Mac, wrappingKey);
    mac.setStartVector(EntropyBlob::ukm);

    WrappedKey wrapped{.ukm = EntropyBlob::ukm};
    mac.compute(seed, wrapped.mac);
    std::ranges::copy(seed, wrapped.encryptedKey.begin());
    wrappingKey.encrypt(wrapped.encryptedKey);
    return EntropyBlob{wrapped}.bytes();
}

}  // namespace

KeyResult genNonce(MutableByteView nonce) {
    return nonce.size() < nonceSize ? KeyResult::badArgument : generate_random(nonce.first(nonceSize));
}

KeyResult generate_random(MutableByteView bytes) {
    return resultOf([&] { sharedContext().generateRandom(bytes); });
}

KeyResult addEntropy(ByteView seed) {
    return add_entropy_internal(seed);
}

KeyResult add_entropy_internal(ByteView seed) {
    if (seed.size() < seedSize) return KeyResult::providerFailure;
    return resultOf([&] {
        const ProviderContext& context = sharedContext();
        // The generator seeds itself at its first use, which has to come before a seed from outside.
        std::array<std::uint8_t, 4> unused{};
        context.generateRandom(unused);
        context.addEntropy(entropyBlobOf(seed.first(seedSize)));
        // Drawing a key mixes the seed in now, rather than at the next use.
        const ScopedKey drawn = context.generateKey(Algorithm::gost3410);
    });
}

}  // namespace penvale
