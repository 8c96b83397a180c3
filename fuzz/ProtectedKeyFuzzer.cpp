/*
 * Imports each input as a protected key blob, first as it is and then with a MAC made to fit, so
 * that altered contents also reach the code behind the MAC check. A blob that opens is exported
 * and imported once more, and must give the same key value and flags. One key made from the seeds'
 * password protects them all.
 */
#include <penvale/bridge/ProtectedKeyBlob.h>

#include "fuzz/Fuzzing.h"
#include "keys/KeyDerivation.h"
#include "provider/ProviderHash.h"

namespace penvale::test {
namespace {

/// Whoever knows the password can put a valid MAC on anything.
Bytes withValidMac(ByteView input, KeyRef kek) {
    Bytes blob = toBytes(input);
    kek.setAlgorithm(Algorithm::gost28147);
    KeyedHash mac(Algorithm::gost28147Mac, kek);
    // Cuts a long input and pads a short one to leave just the room for the MAC, which is computed
    // over these bytes before it is appended.
    blob.resize(protectedKeyBlobSize - mac.size());
    append(blob, mac.compute(blob));
    return blob;
}

struct Opened {
    ScopedKey key;
    std::uint32_t flags;
};

std::optional<Opened> open(ByteView blob, KeyRef kek) {
    KeyHandle key = 0;
    std::uint32_t flags = 0;
    const KeyResult result = import_key_from_blob_with_protection_flags(key, flags, kek.handle(), blob);
    expect((result == KeyResult::success) == (key != 0), "a key comes with a success, and only then");
    if (key == 0) return std::nullopt;
    return Opened{ScopedKey(key), flags};
}

void openAndSealAgain(ByteView blob, KeyRef kek) {
    const auto first = open(blob, kek);
    if (!first) return;
    Bytes sealed(protectedKeyBlobSize);
    export_key_to_blob_with_protection_flags(first->key.handle(), kek.handle(), first->flags, sealed);
    const auto second = open(sealed, kek);
    expect(second && haveSameValue(first->key.handle(), second->key.handle()) && first->flags == second->flags,
           "a key that opens can be sealed and opened again");
}

}  // namespace

Target makeTarget() {
    // Gives up the scoped ownership, because the key has to outlive this function and serve each
    // input.
    const KeyRef kek(create_KEK(asBytes(seedKid), asBytes(seedPassword), Algorithm::hmacStreebog256).release());
    return [kek](ByteView input) {
        openAndSealAgain(input, kek);
        openAndSealAgain(withValidMac(input, kek), kek);
    };
}

}  // namespace penvale::test
