#pragma once

#include <optional>
#include <stdexcept>

#include "core/Secrets.h"

// Keys on the curve 1.2.840.10045.3.1.7 (P-256). They are plain values that any thread may use.

namespace penvale {

/// The cryptographic library failed, or a ciphertext is not authentic.
class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PublicKey {
public:
    /// The uncompressed point, 65 bytes.
    ByteView value() const { return point_; }

    bool operator==(const PublicKey&) const = default;

private:
    friend class PrivateKey;

    explicit PublicKey(ByteView point) : point_(toBytes(point)) {}

    Bytes point_;
};

class PrivateKey {
public:
    /// Throws `CryptoError`.
    static PrivateKey generate();

    /// Nothing for bytes that are not the `value` of a key.
    static std::optional<PrivateKey> fromValue(ByteView value);

    /// The scalar, 32 bytes, big-endian.
    ByteView value() const { return scalar_; }

    /// Computed on each call. Throws `CryptoError`.
    PublicKey publicKey() const;

    /// The Diffie-Hellman secret with the owner of an encoded point. Throws `CryptoError` for one that is not on the
    /// curve.
    SecureBytes agree(ByteView peerPoint) const;

private:
    explicit PrivateKey(ByteView scalar) : scalar_(scalar.begin(), scalar.end()) {}

    SecureBytes scalar_;
};

/// The size of `PublicKey::value`.
inline constexpr std::size_t encodedPointSize = 65;

}  // namespace penvale
