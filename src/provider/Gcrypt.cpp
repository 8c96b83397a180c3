/*
 * Puts libgcrypt behind owning handles and exceptions. The functions that open a handle or compute
 * a digest start the library themselves, so those that take an open handle can rely on that. A
 * handle comes back with its key set and, for GOST, its S-box chosen, ready for data. Error codes
 * pass through `check`, which reduces them to two kinds of `ProviderError`.
 */
#include "provider/Gcrypt.h"

#include "provider/ProviderError.h"

namespace penvale {
namespace {

constexpr const char* oldestVersion = "1.10.0";
constexpr unsigned secureMemoryGrowth = 32 * 1024;

bool setUpGcrypt() {
    // This call also initializes the library, so it has to precede the control calls. It returns
    // null when the library is older than the version asked for.
    if (!gcry_check_version(oldestVersion)) return false;
    if (gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) return true;

    // The host's standard error and privileges are not ours to touch.
    gcry_control(GCRYCTL_DISABLE_SECMEM_WARN);
    gcry_control(GCRYCTL_DISABLE_PRIV_DROP);
    gcry_control(GCRYCTL_AUTO_EXPAND_SECMEM, secureMemoryGrowth);
    // Left unfinished, libsecret would swap the allocator under our live objects.
    gcry_control(GCRYCTL_INITIALIZATION_FINISHED);
    return true;
}

/// libgcrypt only reads the text, but takes it through a general control call.
char* oidOf(GostParameterSet parameters) {
    return const_cast<char*>(parameters == GostParameterSet::rfc7836 ? "1.2.643.7.1.2.5.1.1" : "1.2.643.2.2.31.1");
}

}  // namespace

void startGcrypt() {
    // Initialized once, even when several threads arrive together. A failure is remembered too, so
    // each later call throws again without another attempt.
    static const bool isUsable = setUpGcrypt();
    require(isUsable, ProviderError::Code::internalFailure);
}

void check(gcry_error_t error) {
    // `gcry_err_code` strips the part of the error that names its source, which would otherwise
    // spoil the comparison.
    switch (gcry_err_code(error)) {
        case GPG_ERR_NO_ERROR: return;
        case GPG_ERR_INV_ARG:
        case GPG_ERR_INV_KEYLEN:
        case GPG_ERR_INV_LENGTH: throw ProviderError(ProviderError::Code::badLength);
        default: throw ProviderError(ProviderError::Code::internalFailure);
    }
}

GcryptCipher openEcbCipher(int algorithm, ByteView key) {
    startGcrypt();
    gcry_cipher_hd_t opened = nullptr;
    check(gcry_cipher_open(&opened, algorithm, GCRY_CIPHER_MODE_ECB, 0));
    // Takes ownership before the key is set, so that the handle is closed when `check` throws for
    // a rejected key.
    GcryptCipher cipher(opened);
    check(gcry_cipher_setkey(opened, key.data(), key.size()));
    return cipher;
}

GcryptCipher openGostCipher(ByteView key, GostParameterSet parameters) {
    auto cipher = openEcbCipher(GCRY_CIPHER_GOST28147, key);
    check(gcry_cipher_ctl(cipher.get(), GCRYCTL_SET_SBOX, oidOf(parameters), 0));
    return cipher;
}

GcryptMac openMac(int algorithm, ByteView key) {
    startGcrypt();
    gcry_mac_hd_t opened = nullptr;
    check(gcry_mac_open(&opened, algorithm, 0, nullptr));
    GcryptMac mac(opened);
    check(gcry_mac_setkey(opened, key.data(), key.size()));
    return mac;
}

GcryptMac openGostMac(ByteView key, GostParameterSet parameters) {
    auto mac = openMac(GCRY_MAC_GOST28147_IMIT, key);
    check(gcry_mac_ctl(mac.get(), GCRYCTL_SET_SBOX, oidOf(parameters), 0));
    return mac;
}

void encryptBlocks(const GcryptCipher& cipher, MutableByteView data) {
    // A null input of length 0 makes libgcrypt work in place. In ECB mode it refuses a length that
    // is not a multiple of the block size, which surfaces as `badLength`.
    check(gcry_cipher_encrypt(cipher.get(), data.data(), data.size(), nullptr, 0));
}

void decryptBlocks(const GcryptCipher& cipher, MutableByteView data) {
    check(gcry_cipher_decrypt(cipher.get(), data.data(), data.size(), nullptr, 0));
}

SecureBytes computeDigest(int algorithm, ByteView data) {
    startGcrypt();
    gcry_md_hd_t opened = nullptr;
    check(gcry_md_open(&opened, algorithm, 0));
    const Owned<gcry_md_handle, gcry_md_close> digest(opened);
    if (!data.empty()) gcry_md_write(opened, data.data(), data.size());
    // Reading finalizes the digest. The pointer leads into the handle's own memory, so the bytes
    // are copied into the returned value before `digest` closes the handle.
    const std::uint8_t* value = gcry_md_read(opened, algorithm);
    return {value, value + gcry_md_get_algo_dlen(algorithm)};
}

void computeMac(const GcryptMac& mac, ByteView data, MutableByteView value) {
    // Goes in as the room in `value` and comes back as the number of bytes written, which is not
    // used. The handle is not reset afterwards, so each message needs a new one.
    std::size_t size = value.size();
    if (!data.empty()) check(gcry_mac_write(mac.get(), data.data(), data.size()));
    check(gcry_mac_read(mac.get(), value.data(), &size));
}

}  // namespace penvale
