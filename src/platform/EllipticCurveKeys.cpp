/*
 * Makes P-256 keys, derives public keys and computes shared secrets with OpenSSL. Public keys and
 * secrets both come from `encodedProduct`, which multiplies a point by the private scalar: the
 * generator for the first, the peer's point for the second. Keys are kept as bytes and turned into
 * OpenSSL numbers for each operation; just the curve is shared.
 */
#include "platform/EllipticCurveKeys.h"

#include <openssl/ec.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>
#include <openssl/rand.h>

#include "core/Ownership.h"

namespace penvale {
namespace {

using Number = Owned<BIGNUM, BN_clear_free>;
using Point = Owned<EC_POINT, EC_POINT_clear_free>;

constexpr int coordinateSize = 32;

void require(bool succeeded, const char* otherwise) {
    if (succeeded) return;
    // What stays in the thread's error queue would be blamed on its next TLS connection.
    ERR_clear_error();
    throw CryptoError(otherwise);
}

/// Made once, since that takes a good part of the time of an agreement.
const EC_GROUP* curve() {
    // Initialising a static is thread-safe. If it fails, the null stays and each later call
    // throws.
    static const EC_GROUP* const group = EC_GROUP_new_by_curve_name(NID_X9_62_prime256v1);
    require(group, "The curve is not available");
    return group;
}

Number secretNumber(ByteView bigEndian) {
    Number number(BN_bin2bn(bigEndian.data(), static_cast<int>(bigEndian.size()), nullptr));
    require(number != nullptr, "The private key could not be read");
    // Asks OpenSSL for code whose timing does not depend on the number.
    BN_set_flags(number.get(), BN_FLG_CONSTTIME);
    return number;
}

SecureBytes encodedProduct(ByteView scalar, const EC_POINT* point) {
    const Point product(EC_POINT_new(curve()));
    SecureBytes encoded(encodedPointSize);
    // The length check also refuses the point at infinity, which encodes as one byte instead of
    // 65.
    require(product && EC_POINT_mul(curve(), product.get(), nullptr, point, secretNumber(scalar).get(), nullptr) &&
                EC_POINT_point2oct(curve(), product.get(), POINT_CONVERSION_UNCOMPRESSED, encoded.data(),
                                   encoded.size(), nullptr) == encoded.size(),
            "The point could not be multiplied");
    return encoded;
}

}  // namespace

PrivateKey PrivateKey::generate() {
    SecureBytes candidate(coordinateSize);
    while (true) {
        require(RAND_priv_bytes(candidate.data(), coordinateSize) == 1, "No random numbers are available");
        // A draw outside the range is thrown away rather than reduced, which keeps the keys evenly
        // distributed. For this curve that happens about once in 2^32 draws.
        if (auto key = fromValue(candidate)) return *std::move(key);
    }
}

std::optional<PrivateKey> PrivateKey::fromValue(ByteView value) {
    // Leading zeros belong to the value, so a shorter form of the same number is refused.
    if (value.size() != coordinateSize) return std::nullopt;
    const Number scalar = secretNumber(value);
    // A scalar must lie between 1 and the order of the curve minus 1.
    if (BN_is_zero(scalar.get()) || BN_cmp(scalar.get(), EC_GROUP_get0_order(curve())) >= 0) return std::nullopt;
    return PrivateKey(value);
}

PublicKey PrivateKey::publicKey() const {
    return PublicKey(encodedProduct(scalar_, EC_GROUP_get0_generator(curve())));
}

SecureBytes PrivateKey::agree(ByteView peerPoint) const {
    // Decoding checks that the point is on the curve, whose cofactor is 1.
    const Point peer(EC_POINT_new(curve()));
    require(peer && EC_POINT_oct2point(curve(), peer.get(), peerPoint.data(), peerPoint.size(), nullptr),
            "The point is not on the curve");
    const SecureBytes shared = encodedProduct(scalar_, peer.get());
    // The encoding is one format byte, 32 bytes of x and 32 of y. The secret is x alone, bytes 1
    // to 32.
    const ByteView x = ByteView(shared).subspan(1, coordinateSize);
    return {x.begin(), x.end()};
}

}  // namespace penvale
