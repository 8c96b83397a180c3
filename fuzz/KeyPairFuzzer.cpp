/*
 * Imports each input as an encrypted key pair under the seeds' identifier and password. Whatever
 * opens must have the value of a key from the genuine blob, which is opened once while the target
 * is built.
 */
#include <penvale/bridge/ProtectedKeyPairBlob.h>

#include "fuzz/Fuzzing.h"
#include "provider/KeyRef.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

/// Both handles are 0 when the blob does not open.
std::array<KeyHandle, 2> open(ByteView blob) {
    KeyHandle authKey = 0;
    KeyHandle confirmKey = 0;
    const bool opens =
        importEncryptedKeys(asBytes(seedKid), blob, asBytes(seedPassword), authKey, confirmKey) == KeyResult::success;
    expect(opens == (authKey != 0) && opens == (confirmKey != 0), "both keys come out or neither");
    return {authKey, confirmKey};
}

}  // namespace

Target makeTarget() {
    // These handles stay open for the whole run, as each input is compared with their values.
    const auto genuine = open(bytesAt(keyVectors("keyPairBlobs").elements().front(), "blob"));
    return [genuine](ByteView input) {
        for (const KeyHandle handle : open(input)) {
            // Takes over the handle, so that the key is closed before the open keys are counted
            // again.
            const ScopedKey key(handle);
            expect(handle == 0 || haveSameValue(handle, genuine[0]) || haveSameValue(handle, genuine[1]),
                   "no key comes out that was not put in");
        }
    };
}

}  // namespace penvale::test
