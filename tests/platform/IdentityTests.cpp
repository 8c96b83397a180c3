/*
 * Checks that sealing with ECIES can be undone by the matching private key alone, which values
 * make a private key, and where the vendor identifier comes from. The ECIES cases read fixed bytes
 * through known() and knownKey(), and generate keys where freshness matters. The identifier cases
 * first write a machine-id under home(), then pass its path in.
 */
#include <gmock/gmock.h>

#include "platform/ECIES.h"
#include "platform/HostConfiguration.h"
#include "platform/Identifiers.h"
#include "support/Environment.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

Bytes known(std::string_view name) {
    return bytesAt(keyVectors("deviceKeyEncryption"), name);
}

PrivateKey knownKey() {
    return PrivateKey::fromValue(known("devicePrivateKeyBigEndian")).value();
}

TEST(ECIES, OpensTheKnownCiphertext) {
    EXPECT_EQ(toBytes(eciesDecrypt(known("ciphertext"), knownKey())), known("plaintext"));
}

TEST(ECIES, SealsAfreshEachTimeAndForOneKeyOnly) {
    const PrivateKey key = PrivateKey::generate();
    for (const Bytes& plaintext : {known("plaintext"), Bytes()}) {
        const Bytes sealed = eciesEncrypt(plaintext, key.publicKey());
        EXPECT_NE(sealed, eciesEncrypt(plaintext, key.publicKey()));
        EXPECT_EQ(toBytes(eciesDecrypt(sealed, key)), plaintext);
        EXPECT_THROW(eciesDecrypt(sealed, PrivateKey::generate()), CryptoError);
    }
}

TEST(ECIES, RefusesACiphertextThatIsChangedOrCutAnywhere) {
    const Bytes ciphertext = known("ciphertext");
    // The index serves twice: as the byte to change and as the length to keep, so the cuts run
    // from nothing at all to one byte short of the whole.
    for (std::size_t index = 0; index < ciphertext.size(); ++index) {
        Bytes changed = ciphertext;
        changed[index] ^= 2;
        EXPECT_THROW(eciesDecrypt(changed, knownKey()), CryptoError) << index;
        EXPECT_THROW(eciesDecrypt(ByteView(ciphertext).first(index), knownKey()), CryptoError) << index;
    }
}

TEST(PrivateKey, IsANumberBelowTheOrderOfTheCurve) {
    // The first two have the right length but are too small and too large. The last two are
    // refused for their length alone, 31 and 33 bytes.
    for (const Bytes& value : {Bytes(32, 0), Bytes(32, 0xff), Bytes(31, 1), Bytes(33, 1)}) {
        EXPECT_FALSE(PrivateKey::fromValue(value));
    }
}

auto IsUUID() {
    // The fixed 4 and the choice of 8, 9, A or B are the version and variant digits of a random
    // UUID.
    return testing::MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
}

TEST(VendorIdentifier, IsDerivedFromTheMachineAndTheHost) {
    writeFile(home() / "machine-id", "0123456789abcdef0123456789abcdef\n");
    // The expected identifier depends on both this bundle identifier and the machine-id above;
    // changing either calls for another value.
    Configuration host = hostConfiguration();
    host.bundleIdentifier = "com.example.host";
    setHostConfiguration(host);

    EXPECT_EQ(identifierForVendor(home() / "machine-id"), "0F790599-39D9-4F63-92B3-B216C05A1695");
}

TEST(VendorIdentifier, IsRandomAndKeptWithoutAMachineId) {
    writeFile(home() / "machine-id", "uninitialized\n");
    const auto identifier = identifierForVendor(home() / "machine-id");
    EXPECT_THAT(identifier, testing::Optional(IsUUID()));
    EXPECT_EQ(identifierForVendor(home() / "missing"), identifier);

    // The random identifier is kept below this folder, so once it is gone a new one has to be
    // drawn.
    std::filesystem::remove_all(home() / "data");
    EXPECT_NE(identifierForVendor(home() / "missing"), identifier);
}

}  // namespace
}  // namespace penvale::test
