#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <penvale/Bytes.h>

namespace penvale {

/// Names a provider key and does not own it: the key lives until `libsigvo::freeHandle`.
struct SigvoHandle {
    std::int64_t handle = 0;
    /// The 32 protection flags of the key's blob, which are bits of `SigvoUser::KeyFlags`.
    std::int64_t flags = 0;
};

/// The protected key blobs of a user's two keys.
struct SigvoKeysBlobs {
    Bytes authKeyBlob;
    Bytes confirmKeyBlob;
};

/// The bridge to the key layer, for any thread. A failure gives nothing; its result code goes to the system log,
/// whatever the log level.
class libsigvo {
public:
    libsigvo() = delete;

    /// A new ephemeral key-agreement key, which the caller frees, or 0.
    static std::int64_t importTransportKey();

    /// The PUBLICKEYBLOB of a transport key.
    static std::optional<Bytes> getPublicKeyInfo(std::int64_t transportKey);

    /// 32 random bytes.
    static std::optional<Bytes> genNonce();

    /// Stirs the first 32 bytes of `seed` into the provider's generator. A shorter seed is not used.
    static void addEntropy(ByteView seed);

    /// Decrypts the key pair that the server sent along with its PUBLICKEYBLOB. The halves are not checked: under a
    /// wrong key they fail to open later.
    static std::optional<SigvoKeysBlobs> decryptEncryptedBlob(ByteView blob, std::int64_t transportKey,
                                                              ByteView publicKey);

    /// Opens a protected key blob into a key that the caller frees. A wrong password, a wrong key identifier and a
    /// damaged or short blob all give nothing.
    static std::optional<SigvoHandle> importEncryptedKey(ByteView blob, std::string_view kid,
                                                         std::string_view password);

    /// The protected key blob of a key and its flags.
    static std::optional<Bytes> exportKey(SigvoHandle key, std::string_view kid, std::string_view password);

    /// The 32-byte HMAC with GOST R 34.11-2012. A `length` of 1 to 32 gives that many bytes instead: a code of at most
    /// as many decimal digits, as a little-endian number.
    static std::optional<Bytes> generateHMAC(SigvoHandle key, ByteView data, std::int32_t length = 0);

    /// Does nothing for a key that is gone already.
    static void freeHandle(SigvoHandle key);
};

}  // namespace penvale
