#pragma once

#include <memory>

#include "provider/KeyRef.h"

namespace penvale {

/// The `sha1` or `streebog256` of `data`. A failure throws `ProviderError`.
SecureBytes digest(Algorithm algorithm, ByteView data);

/// A keyed hash that is keyed once for any number of messages. A failure throws `ProviderError`.
class KeyedHash {
public:
    /// `gost28147Mac` and `hmacStreebog256` take a `gost28147` key, `aesCmac` an `aes128` key and `hmacSha1` an
    /// `hmacSha1Key`. The hash does not need the key afterwards.
    KeyedHash(Algorithm algorithm, KeyRef key);
    KeyedHash(KeyedHash&&) noexcept;
    ~KeyedHash();

    std::size_t size() const;

    /// For `gost28147Mac`, which otherwise starts from zeroes.
    void setStartVector(const GostBlock& startVector);

    SecureBytes compute(ByteView message);
    /// Writes `size()` bytes. `value` may be the message itself.
    void compute(ByteView message, MutableByteView value);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace penvale
