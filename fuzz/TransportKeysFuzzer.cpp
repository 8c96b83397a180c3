/*
 * Splits each input into a public key and an encrypted pair, and takes both through the bare
 * decryption and then through the making of a user from a registration reply. The transport key is
 * added to the key table once, while the target is built, and serves each input.
 */
#include <algorithm>
#include <limits>

#include <penvale/SigvoError.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Base64.h"
#include "core/RecordAccess.h"
#include "fuzz/Fuzzing.h"
#include "keys/Activation.h"
#include "keys/Cryptor.h"
#include "provider/KeyTable.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

SigvoDevice registrationReply(ByteView publicKey, ByteView encryptedPair) {
    auto device = blankRecord<SigvoDevice>();
    device.penvaleKeyId = seedKid;
    device.state = SigvoDevice::State::created;
    device.notAfter = std::numeric_limits<double>::max();
    internal(device).serviceURL = URL::parse("https://127.0.0.1");
    internal(device).publicKey = base64Encoded(publicKey);
    internal(device).encryptedBlobs = base64Encoded(encryptedPair);
    return device;
}

}  // namespace

/// An input is one byte for the size of the server's public key, that key and the encrypted pair.
Target makeTarget() {
    const Bytes value = bytesAt(keyVectors("registration"), "transportPrivateKeyBigEndian");
    const auto transportKey =
        static_cast<std::int64_t>(KeyTable::add({Algorithm::gost3410Ephemeral, {value.begin(), value.end()}}));

    return [transportKey](ByteView input) {
        // There is no size byte to read, and size() - 1 below would wrap around.
        if (input.empty()) return;
        // The size byte is capped by what follows it. In an input of 5 bytes, a first byte of 2
        // gives a key of 2 bytes and a pair of 2, while 200 gives a key of 4 and an empty pair.
        const ByteView publicKey = input.subspan(1, std::min<std::size_t>(input.front(), input.size() - 1));
        const ByteView pair = input.subspan(1 + publicKey.size());

        if (const auto blobs = libsigvo::decryptEncryptedBlob(pair, transportKey, publicKey)) {
            // Doubling the halves, not halving the pair, catches an odd size: two halves of 2
            // bytes do not make up a pair of 5.
            expect(2 * blobs->authKeyBlob.size() == pair.size() && 2 * blobs->confirmKeyBlob.size() == pair.size(),
                   "a pair falls into halves");
        }
        const auto user = catching([&] { return makeUser(registrationReply(publicKey, pair), transportKey, {}); });
        expectOnly(user, SigvoError::decryptionError(), SigvoError::wrongPassword(), SigvoError::keyFlagsCorrupted());
        if (!user) return;
        const auto keys = std::get<ActivatedKeys>(internal(user.value()).keys);
        // Closes the user's two keys but not the transport key, which the next input needs.
        Cryptor::freeHandles({keys.authKey, keys.confirmKey});
    };
}

}  // namespace penvale::test
