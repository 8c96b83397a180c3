#pragma once

#include <penvale/bridge/KeyLayer.h>

namespace penvale {

inline constexpr std::size_t nonceSize = 32;
inline constexpr std::size_t seedSize = 32;

/// Fills the first `nonceSize` bytes.
KeyResult genNonce(MutableByteView nonce);
KeyResult generate_random(MutableByteView bytes);

/// Both stir the first `seedSize` bytes into the provider's generator. Every failure is a `providerFailure`, also a
/// missing or shorter seed.
KeyResult addEntropy(ByteView seed);
KeyResult add_entropy_internal(ByteView seed);

}  // namespace penvale
