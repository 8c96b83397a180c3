/*
 * Generates GOST key pairs, checks points and agrees on shared keys with libgcrypt's big numbers
 * and curve arithmetic. Private keys are read big-endian, while coordinates and the UKM are
 * little-endian, and the small helpers do the conversions. Results travel from `multiply` through
 * `coordinatesOf`, which turns a point into 64 bytes, X before Y. Each operation opens curve
 * contexts of its own, so calls share none.
 */
#include <algorithm>

#include "provider/Gcrypt.h"
#include "provider/Gost.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

constexpr const char* curveOid = "1.2.643.2.2.36.0";

using Curve = Owned<gcry_context, gcry_ctx_release>;
using Number = Owned<gcry_mpi, gcry_mpi_release>;
using Point = Owned<gcry_mpi_point, gcry_mpi_point_release>;

Curve openCurve() {
    startGcrypt();
    gcry_ctx_t curve = nullptr;
    check(gcry_mpi_ec_new(&curve, nullptr, curveOid));
    return Curve(curve);
}

Number orderOf(const Curve& curve) {
    // The final 1 asks for a copy, so the number may outlive the context, as it does in
    // `generatePrivateKey`, where the context is a temporary.
    return Number(gcry_mpi_ec_get_mpi("n", curve.get(), 1));
}

Number fromBigEndian(ByteView bytes) {
    gcry_mpi_t number = nullptr;
    check(gcry_mpi_scan(&number, GCRYMPI_FMT_USG, bytes.data(), bytes.size(), nullptr));
    return Number(number);
}

Number fromLittleEndian(ByteView bytes) {
    return fromBigEndian(Bytes(bytes.rbegin(), bytes.rend()));
}

/// `bytes` has to be zeroes.
void writeLittleEndian(const Number& number, MutableByteView bytes) {
    std::size_t size = 0;
    // This format leaves out leading zero bytes, so `size` can be below 32. Reversing only what
    // was written turns 01 02 into 02 01, and the zeroes already behind it become the high bytes.
    check(gcry_mpi_print(GCRYMPI_FMT_USG, bytes.data(), bytes.size(), &size, number.get()));
    std::ranges::reverse(bytes.first(size));
}

/// libgcrypt multiplies in constant time only by a number that is marked as secure.
Number secretScalar(ByteView privateKey) {
    require(privateKey.size() == gostKeySize, ProviderError::Code::badLength);
    auto scalar = fromBigEndian(privateKey);
    gcry_mpi_set_flag(scalar.get(), GCRYMPI_FLAG_SECURE);
    return scalar;
}

Point pointOf(const GostPublicKey& key) {
    const auto x = fromLittleEndian(std::span(key).first<gostKeySize>());
    const auto y = fromLittleEndian(std::span(key).last<gostKeySize>());
    // Given null, libgcrypt allocates a new point and copies the coordinates into it. With a Z of
    // 1, X and Y are the affine coordinates themselves.
    return Point(gcry_mpi_point_set(nullptr, x.get(), y.get(), GCRYMPI_CONST_ONE));
}

Point multiply(const Curve& curve, const Number& scalar, const Point& point) {
    Point product(gcry_mpi_point_new(0));
    gcry_mpi_ec_mul(product.get(), scalar.get(), point.get(), curve.get());
    return product;
}

SecureBytes coordinatesOf(const Curve& curve, const Point& point) {
    const Number x(gcry_mpi_new(0));
    const Number y(gcry_mpi_new(0));
    // The point at infinity has no affine coordinates, and the call reports that with a nonzero
    // result.
    const bool isFinite = gcry_mpi_ec_get_affine(x.get(), y.get(), point.get(), curve.get()) == 0;
    require(isFinite, ProviderError::Code::badData);

    SecureBytes coordinates(2 * gostKeySize);
    writeLittleEndian(x, std::span(coordinates).first(gostKeySize));
    writeLittleEndian(y, std::span(coordinates).last(gostKeySize));
    return coordinates;
}

}  // namespace

SecureBytes GostCurve::generatePrivateKey() {
    const auto order = orderOf(openCurve());
    SecureBytes key(gostKeySize);
    while (true) {
        fillRandom(key);
        const auto scalar = fromBigEndian(key);
        // Accepts only 0 < key < order and otherwise draws afresh. Reducing a number that is too
        // large would make some keys likelier than others.
        if (gcry_mpi_cmp_ui(scalar.get(), 0) > 0 && gcry_mpi_cmp(scalar.get(), order.get()) < 0) return key;
    }
}

GostPublicKey GostCurve::publicKey(ByteView privateKey) {
    const auto curve = openCurve();
    const Point base(gcry_mpi_ec_get_point("g", curve.get(), 1));
    GostPublicKey key{};
    std::ranges::copy(coordinatesOf(curve, multiply(curve, secretScalar(privateKey), base)), key.begin());
    return key;
}

bool GostCurve::contains(const GostPublicKey& point) {
    const auto curve = openCurve();
    return gcry_mpi_ec_curve_point(pointOf(point).get(), curve.get()) != 0;
}

// Both sides reach the same point, because each multiplies the other's public key by its own
// private key and the same `ukm`. The result is the 32-byte digest of that point's coordinates.
SecureBytes GostCurve::agree(ByteView privateKey, const GostPublicKey& peer, const GostBlock& ukm) {
    // The cofactor is 1, so a point of the curve is also one of the right subgroup.
    require(contains(peer), ProviderError::Code::badData);
    const auto curve = openCurve();
    const auto scalar = secretScalar(privateKey);
    // The product is reduced modulo the group order, which does not change the resulting point. It
    // is stored in the number already marked as secure, which `multiply` then uses.
    gcry_mpi_mulm(scalar.get(), scalar.get(), fromLittleEndian(ukm).get(), orderOf(curve).get());
    return streebog256(coordinatesOf(curve, multiply(curve, scalar, pointOf(peer))));
}

}  // namespace penvale
