#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <penvale/Bytes.h>
#include <penvale/SigvoUser.h>
#include <penvale/detail/Keys.h>

namespace penvale {

/// What the SDK does with a user's keys. Any thread may call it. Errors are `SigvoError`s, and a key that is returned
/// is the caller's to free.
class Cryptor {
public:
    Cryptor() = delete;

    /// The "Authorization" value of a user's request. The fingerprint counts only if the user's flags ask for it.
    /// Nothing when the key is gone or the user's `codeExpirationInterval` gives no time step.
    static std::optional<std::string> calculateAuthorizationHeader(KeyDataHandle key, const SigvoUser& user,
                                                                   std::optional<std::string_view> fingerprint,
                                                                   std::optional<ByteView> body,
                                                                   ByteView nonce = Cryptor::nonce());

    /// The "Authorization" value of a registration with the key of an activation QR code.
    static std::optional<std::string> calculateAuthorizationHeaderWithKInit(KeyDataHandle kInitHandle,
                                                                            ByteView bodyData, std::string_view kid,
                                                                            ByteView nonce = Cryptor::nonce());

    /// 32 random bytes, or none when the provider has none.
    static Bytes nonce();

    /// Nothing when the key is gone.
    static std::optional<Bytes> hmac(KeyDataHandle key, ByteView data);

    /// Opens one protected key blob. Throws `wrongPassword`, also for a blob that is damaged or not 81 bytes long.
    static KeyDataHandle importKey(ByteView blob, std::string_view kid, std::string_view password);

    /// Opens the two blobs of a new account, or neither. Throws `wrongPassword` and `keyFlagsCorrupted`.
    static ActivatedKeys activate(ByteView authKey, ByteView confirmKey, std::string_view kid,
                                  std::string_view password);

    /// Seals a key, which stays open, under the password and the device key. Throws `encryptionError`.
    static Bytes encrypt(KeyDataHandle key, std::string_view kid, std::string_view password);

    /// Opens a sealed key. Throws `decryptionError` when the device key is out of reach or not the one that sealed it,
    /// and `wrongPassword`.
    static KeyDataHandle decrypt(ByteView storedKey, std::string_view kid, std::string_view password);

    /// The PUBLICKEYBLOB of a transport key; empty on failure.
    static Bytes getPublicKeyInfo(std::int64_t transportKey);

    static void freeHandles(const std::vector<KeyDataHandle>& keys);
};

/// The seconds of one time step of the header, for a registration and for the user that comes of it.
inline constexpr double standardCodeExpirationInterval = 180;

/// Frees the key; `Future::free` calls it.
void release(KeyDataHandle key);

}  // namespace penvale
