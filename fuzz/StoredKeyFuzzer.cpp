/*
 * Decrypts each input as a stored key, and then once more after sealing it to the device's public
 * key. Getting as far as wrongPassword counts as opening the seal, since arbitrary contents need
 * not hold a key that the password opens.
 */
#include <algorithm>

#include <penvale/SigvoError.h>

#include "fuzz/Fuzzing.h"
#include "keys/Cryptor.h"
#include "keys/SecureEnclave.h"
#include "platform/KeychainStore.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

bool getsPastTheDeviceKey(ByteView storedKey) {
    const auto result = catching([&] { release(Cryptor::decrypt(storedKey, seedKid, seedPassword)); });
    expectOnly(result, SigvoError::decryptionError(), SigvoError::wrongPassword());
    return result || result.error() == SigvoError::wrongPassword();
}

}  // namespace

/// An input is tried as a sealed key, and as what is inside one.
Target makeTarget() {
    const JsonValue vector = keyVectors("deviceKeyEncryption");
    // Has to come before the key pair is retrieved: the genuine ciphertext opens only under this
    // private key.
    KeychainStore::shared()->add({"com.penvale.sdk.keys", "penvale.sdk.local.private"},
                                 bytesAt(vector, "devicePrivateKeyBigEndian"));
    const PublicKey deviceKey = SecureEnclave::local().retrieveKeyPair(SecureEnclave::localKeyPairName).publicKey;

    return [deviceKey, genuine = bytesAt(vector, "ciphertext")](ByteView input) {
        // Checks both directions: the genuine ciphertext must open, and any other bytes must not.
        expect(getsPastTheDeviceKey(input) == std::ranges::equal(input, genuine), "only an unchanged seal opens");
        expect(getsPastTheDeviceKey(SecureEnclave::encrypt(input, deviceKey)), "whatever is sealed opens");
    };
}

}  // namespace penvale::test
