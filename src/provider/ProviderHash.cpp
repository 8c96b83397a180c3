/*
 * Computes plain digests in one call and keyed hashes through an open libgcrypt handle. The
 * constructor looks the key up once and keys the handle; after that, each `compute` resets the
 * handle, sets the start vector if there is one, and runs the message through.
 */
#include "provider/ProviderHash.h"

#include "provider/Gcrypt.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

// Each algorithm names the kind of key it accepts, and `valueFor` throws `badAlgorithm` for
// another kind. HMAC with Streebog takes a `gost28147` key, not a kind of its own.
GcryptMac openKeyedHash(Algorithm algorithm, const ProviderKey& key) {
    switch (algorithm) {
        case Algorithm::gost28147Mac: return openGostMac(key.valueFor(Algorithm::gost28147), key.parameters);
        case Algorithm::hmacStreebog256: return openMac(GCRY_MAC_HMAC_STRIBOG256, key.valueFor(Algorithm::gost28147));
        case Algorithm::hmacSha1: return openMac(GCRY_MAC_HMAC_SHA1, key.valueFor(Algorithm::hmacSha1Key));
        case Algorithm::aesCmac: return openMac(GCRY_MAC_CMAC_AES, key.valueFor(Algorithm::aes128));
        default: throw ProviderError(ProviderError::Code::badAlgorithm);
    }
}

}  // namespace

SecureBytes digest(Algorithm algorithm, ByteView data) {
    require(algorithm == Algorithm::sha1 || algorithm == Algorithm::streebog256, ProviderError::Code::badAlgorithm);
    return computeDigest(algorithm == Algorithm::sha1 ? GCRY_MD_SHA1 : GCRY_MD_STRIBOG256, data);
}

struct KeyedHash::State {
    GcryptMac mac;
    std::size_t size;
    // Stays for all later messages until it is replaced.
    std::optional<GostBlock> startVector;
};

KeyedHash::KeyedHash(Algorithm algorithm, KeyRef key) : state_(std::make_unique<State>()) {
    state_->mac = openKeyedHash(algorithm, KeyTable::find(key.handle()));
    state_->size = gcry_mac_get_algo_maclen(gcry_mac_get_algo(state_->mac.get()));
}

KeyedHash::KeyedHash(KeyedHash&&) noexcept = default;

// Defaulted here and not in the header, because destroying the `unique_ptr` needs the complete
// `State`.
KeyedHash::~KeyedHash() = default;

std::size_t KeyedHash::size() const {
    return state_->size;
}

void KeyedHash::setStartVector(const GostBlock& startVector) {
    state_->startVector = startVector;
}

SecureBytes KeyedHash::compute(ByteView message) {
    SecureBytes value(size());
    compute(message, value);
    return value;
}

void KeyedHash::compute(ByteView message, MutableByteView value) {
    const auto& [mac, size, startVector] = *state_;
    // A longer buffer is fine: only its first `size` bytes are written.
    require(value.size() >= size, ProviderError::Code::badLength);
    // The reset drops the previous message but keeps the key. The start vector has to follow it,
    // since it applies to the message about to begin.
    check(gcry_mac_reset(mac.get()));
    if (startVector) check(gcry_mac_setiv(mac.get(), startVector->data(), startVector->size()));
    computeMac(mac, message, value.first(size));
}

}  // namespace penvale
