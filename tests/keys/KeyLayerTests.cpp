/*
 * Tests the key layer from the primitives up to the bridge: derivation, hashing, code truncation,
 * encrypted key blobs, registration and the libsigvo calls that wrap them. Keys live in a table
 * and are named by numeric handles, so each handle an import returns has to be freed by the test.
 * Since a handle shows nothing of its key, two keys are compared by the HMAC they give for the
 * text "abc". Known vectors fix the formats, and damaged or badly sized input fixes which result
 * code is returned. Failed exports are also checked for what they leave in the output buffer.
 */
#include <latch>
#include <thread>

#include <gmock/gmock.h>

#include <penvale/bridge/Entropy.h>
#include <penvale/bridge/HMACCodes.h>
#include <penvale/bridge/ProtectedKeyBlob.h>
#include <penvale/bridge/ProtectedKeyPairBlob.h>
#include <penvale/bridge/TransportKey.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Ownership.h"
#include "keys/KeyDerivation.h"
#include "platform/HostConfiguration.h"
#include "support/LogCapture.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

using enum KeyResult;
using testing::Each;
using testing::ElementsAre;

constexpr std::string_view kid = "28034063";
constexpr std::string_view pin = "135790";
// Both views point into string literals, so they stay valid for the whole run.
const ByteView salt = asBytes(kid);
const ByteView password = asBytes(pin);

/// Fails a test that leaves a handle live.
class KeyLayer : public testing::Test {
protected:
    // Runs after the locals of the test body are gone, so keys held by a ScopedKey are already
    // freed. What still counts is a raw handle that nobody released.
    void TearDown() override { EXPECT_EQ(KeyTable::count(), liveBefore_); }

private:
    std::size_t liveBefore_ = KeyTable::count();
};

using KeyBlob = KeyLayer;
using KeyPairBlob = KeyLayer;
using Registration = KeyLayer;
using KeyBridge = KeyLayer;

/// Tells which key a handle names.
std::string hmacOfAbc(KeyHandle key) {
    Bytes hmac(hmacSize);
    EXPECT_EQ(generateHMAC(key, asBytes("abc"), 0, hmac), success);
    return hexadecimal(hmac);
}

// Takes over the handle. The temporary ScopedKey lives until the end of the full expression, so
// the key is freed only after the HMAC has been computed.
std::string hmacOfAbcThenFree(KeyHandle key) {
    return hmacOfAbc(ScopedKey(key).handle());
}

// A key made of one repeated byte: different fillings give keys that can be told apart by their
// HMAC.
ScopedKey gostKey(std::uint8_t filling) {
    return makeSymmetricKey(Algorithm::gost28147, Bytes(gostKeySize, filling));
}

// The fixed private key makes registration results repeatable, which the random key from
// importTransportKey() would not.
ScopedKey knownTransportKey() {
    const Bytes value = bytesAt(keyVectors("registration"), "transportPrivateKeyBigEndian");
    return ScopedKey(KeyTable::add({Algorithm::gost3410Ephemeral, {value.begin(), value.end()}}));
}

// Flips the lowest bit of one byte in a copy, so the caller's bytes stay intact. The index must be
// below the size.
Bytes changedAt(std::size_t index, Bytes bytes) {
    bytes[index] ^= 1;
    return bytes;
}

// Meant for blobs that should be refused: the handle is not passed on, so an import that succeeds
// here would leave a live key and fail TearDown as well.
KeyResult tryBlob(ByteView blob, ByteView withSalt = salt, ByteView withPassword = password) {
    KeyHandle key = 0;
    std::uint32_t flags = 0;
    return importEncryptedKey(withSalt, blob, withPassword, key, flags);
}

KeyResult tryPairBlob(ByteView blob, ByteView withPassword = password) {
    KeyHandle authKey = 0;
    KeyHandle confirmKey = 0;
    return importEncryptedKeys(salt, blob, withPassword, authKey, confirmKey);
}

TEST_F(KeyLayer, DerivesSeveralBlocksAsRfc6070Does) {
    // SHA-1 gives 20 bytes per block, so 25 bytes need a second block, of which only the first 5
    // bytes are used.
    Bytes output(25);
    EXPECT_EQ(calc_pbkdf2_internal(Algorithm::hmacSha1, asBytes("saltSALTsaltSALTsaltSALTsaltSALTsalt"),
                                   asBytes("passwordPASSWORDpassword"), 4096, output),
              success);
    EXPECT_EQ(hexadecimal(output), "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038");
    // A bare hash is not a keyed function, so PBKDF2 can't run on it.
    EXPECT_EQ(calc_pbkdf2_internal(Algorithm::sha1, salt, password, 1, output), providerFailure);
}

TEST_F(KeyLayer, HashesWithAKeyOfTheRightKindOnly) {
    KeyHandle key = 0;
    Bytes value(16);
    // A GOST 28147 key has 32 bytes, so 65 are refused; SHA-1 takes no key at all, whatever the
    // length.
    EXPECT_EQ(SetSymKey(Algorithm::gost28147, Bytes(65), key), providerFailure);
    EXPECT_EQ(SetSymKey(Algorithm::sha1, Bytes(32), key), providerFailure);
    ASSERT_EQ(SetSymKey(Algorithm::aes128, fromHex("2b7e151628aed2a6abf7158809cf4f3c"), key), success);

    EXPECT_EQ(calc_hash_internal(key, Algorithm::aesCmacPrf128, {}, value), success);
    EXPECT_EQ(hexadecimal(value), "bb1d6929e95937287fa37d129b756746") << "RFC 4493, example 1";
    // The key was made for AES, so a MAC of another cipher must refuse it even though the handle
    // is valid.
    EXPECT_EQ(calc_hash_internal(key, Algorithm::gost28147Mac, {}, value), providerFailure);
    EXPECT_EQ(calc_hash_internal(0, Algorithm::sha1, {}, value), providerFailure) << "no room for 20 bytes";

    EXPECT_EQ(freeHandle(key), success);
    // Freeing a handle twice is reported and does no harm to the table. Zero never names a key and
    // gets a different code.
    EXPECT_EQ(freeHandle(key), providerFailure);
    EXPECT_EQ(freeHandle(0), badArgument);
}

TEST_F(KeyLayer, ReducesAnHmacToDigits) {
    constexpr auto counting = "0102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f20";
    constexpr auto mixed = "3f8fee624f43b2a9d685353269a0ab3eac785863ab6227636db1060fba1855e0";
    // Each code reads as a little-endian number: 78180c00 is 0x000c1878, or 792696. The
    // seven-digit b8635800 is 5792696, the same value with one more digit. The length of the
    // output grows with the digits, from 1 byte to 21 in these cases.
    const std::tuple<const char*, int, std::string> cases[] = {
        {counting, 6, "78180c00"},
        {counting, 7, "b8635800"},
        {counting, 8, "3c5b220300"},
        {mixed, 1, "03"},
        {mixed, 2, "03"},
        {mixed, 12, "1775eda34b000000"},
        {mixed, 20, "0000252accf1e7850200000000"},
        {mixed, 32, "00000000b2cbdb95aad85b379b0300000000000000"},
    };
    for (const auto& [hmac, digits, code] : cases) {
        // The buffer is one byte longer than the code and filled with 0xee. For 78180c00 that
        // makes 4 + 1 bytes, and the trailing ee shows that nothing was written past the code.
        Bytes output(code.size() / 2 + 1, 0xee);
        EXPECT_EQ(TruncateHmacValue(output, fromHex(hmac), digits), success);
        EXPECT_EQ(hexadecimal(output), code + "ee") << digits << " digits";
    }
    Bytes output(64);
    // The valid range is 1 to 32 digits. The table above covers both ends, and these are the
    // values just outside it.
    for (const int digits : {-1, 0, 33}) EXPECT_EQ(TruncateHmacValue(output, fromHex(mixed), digits), badArgument);
}

TEST_F(KeyBlob, OpensTheKnownBlobs) {
    for (const JsonValue vector : keyVectors("protectedKeyBlobs").elements()) {
        const std::string text = textAt(vector, "passwordText");
        SCOPED_TRACE(text);
        // The key-encryption key is checked on its own first, so a failure tells a wrong
        // derivation from a wrong unwrapping. It takes 100 rounds with the key id as salt.
        Bytes kek(gostKeySize);
        EXPECT_EQ(calc_pbkdf2_internal(Algorithm::hmacStreebog256, salt, asBytes(text), 100, kek), success);
        EXPECT_EQ(kek, bytesAt(vector, "kek"));

        const auto key = libsigvo::importEncryptedKey(bytesAt(vector, "blob"), textAt(vector, "kidText"), text);
        ASSERT_TRUE(key);
        EXPECT_EQ(key->flags, integerAt(vector, "flags"));
        EXPECT_EQ(hmacOfAbcThenFree(key->handle), textAt(vector, "hmacOfAbc"));
    }
}

TEST_F(KeyBlob, DoesNotOpenWithAnyByteChangedOrAnotherPasswordOrSalt) {
    const Bytes blob = bytesAt(keyVectors("protectedKeyBlobs").elements().front(), "blob");
    // Each position gives macMismatch, the header bytes included, so the caller learns of damage
    // in the same way wherever it lies.
    for (std::size_t index = 0; index < blob.size(); ++index) {
        EXPECT_EQ(tryBlob(changedAt(index, blob)), macMismatch) << index;
    }
    EXPECT_EQ(tryBlob(blob, salt, asBytes("135791")), macMismatch);
    EXPECT_EQ(tryBlob(blob, asBytes("28034064")), macMismatch);
    // The empty argument is the salt here, not the password.
    EXPECT_EQ(tryBlob(blob, {}), badArgument);
    EXPECT_EQ(tryBlob(Bytes(blob.begin(), blob.end() - 1)), badArgument);
}

TEST_F(KeyBlob, DoesNotOpenWhenOnlyTheOuterMacIsRight) {
    const JsonValue vector = keyVectors("protectedKeyBlobs").elements().front();
    // Byte 30 lies in the part of the blob after its 16-byte header. The last 4 of the 81 bytes
    // are the outer MAC, so the blob is cut to 77 and sealed again with the right key. The outer
    // check then passes and the damage has to be found while the key is unwrapped.
    Bytes blob = changedAt(30, bytesAt(vector, "blob"));
    blob.resize(77);
    append(blob, Gost28147(bytesAt(vector, "kek")).mac(blob));
    EXPECT_EQ(tryBlob(blob), providerFailure);
}

TEST_F(KeyBlob, IsWrittenWholeOrNotAtAll) {
    const ScopedKey key = gostKey(1);
    constexpr auto prf = Algorithm::hmacStreebog256;
    Bytes blob(81, 0xee);
    std::size_t size = 0;

    // Without an output buffer the call only reports the size needed, so neither a key nor a salt
    // is required.
    EXPECT_EQ(exportKey(0, {}, {}, prf, 0, {}, size), success);
    // Resetting the size to 0 proves that the next call, although it fails, reports 81 by itself.
    EXPECT_EQ(std::exchange(size, 0), 81U);
    EXPECT_EQ(exportKey(key.handle(), salt, password, prf, 0, std::span(blob).first(80), size), bufferTooSmall);
    EXPECT_EQ(size, 81U);
    EXPECT_EQ(exportKey(key.handle(), salt, password, Algorithm::hmacSha1, 0, blob, size), badArgument);
    // Calls refused for their arguments leave the buffer alone; the 0xee filling is still there.
    EXPECT_THAT(blob, Each(0xee));

    // A transport key can't be wrapped this way, and that shows only after the arguments were
    // accepted. The buffer is then zeroed, so no partly written blob remains.
    EXPECT_EQ(exportKey(knownTransportKey().handle(), salt, password, prf, 0, blob, size), providerFailure);
    EXPECT_THAT(blob, Each(0));

    EXPECT_EQ(exportKey(key.handle(), salt, password, prf, 0x80000200, blob, size), success);
    // The layout adds up to 81 bytes: a 16-byte header, 44 bytes that differ between runs, 17
    // fixed bytes and 4 of MAC. The fixed part ends with the flags in little-endian order, so
    // 0x80000200 appears as 00020080.
    EXPECT_THAT(hexadecimal(blob), testing::MatchesRegex("012000001e660000fd514a371e660000.{88}"
                                                         "300b06092a850307010205010100020080.{8}"));
}

TEST_F(KeyPairBlob, OpensTheKnownBlobs) {
    Configuration configuration = hostConfiguration();
    // importRawKeys takes no password and opens the blobs with the configured default, so the
    // default is set to the one these vectors use.
    configuration.defaultPassword = pin;
    setHostConfiguration(configuration);
    // The configuration is shared by the whole process and the registration tests rely on the
    // built-in default, so it is put back even when an ASSERT leaves the test early.
    const ScopeGuard restore([&] {
        configuration.defaultPassword = Configuration().defaultPassword;
        setHostConfiguration(configuration);
    });

    for (const JsonValue vector : keyVectors("keyPairBlobs").elements()) {
        KeyHandle authKey = 0;
        KeyHandle confirmKey = 0;
        ASSERT_EQ(importRawKeys(salt, bytesAt(vector, "blob"), authKey, confirmKey), success);
        EXPECT_EQ(hmacOfAbcThenFree(authKey), textAt(vector, "authHmacOfAbc"));
        EXPECT_EQ(hmacOfAbcThenFree(confirmKey), textAt(vector, "confirmHmacOfAbc"));
    }
}

TEST_F(KeyPairBlob, DoesNotOpenDamagedCutOrWithMixedVersions) {
    for (const JsonValue vector : keyVectors("keyPairBlobs").elements()) {
        const Bytes blob = bytesAt(vector, "blob");
        // The blob is two records of equal size, one for each key. In a blob of 224 bytes a record
        // has 112, so index 120 is byte 8 of the second header.
        const std::size_t recordSize = blob.size() / 2;
        for (std::size_t index = 0; index < blob.size(); ++index) {
            const std::size_t offset = index % recordSize;
            const bool isUnused = offset >= 16 && offset < 32;
            // Byte 1 of the first record takes part in working out the expected length. In version
            // 2 its change makes the blob too short for what it claims, which is found before the
            // headers are compared.
            const bool makesItTooShort = index == 1 && integerAt(vector, "version") == 2;
            if (isUnused) continue;
            const KeyResult inHeader = makesItTooShort ? badArgument : badHeader;
            EXPECT_EQ(tryPairBlob(changedAt(index, blob)), offset < 16 ? inHeader : macMismatch) << index;
        }
        EXPECT_EQ(tryPairBlob(blob, asBytes("135791")), macMismatch);
        EXPECT_EQ(tryPairBlob(Bytes(blob.begin(), blob.end() - 1)), badArgument);
    }
    EXPECT_EQ(tryPairBlob(Bytes{0x11}), badArgument);
    // The length is right for a pair, so the check gets as far as the header and fails there.
    EXPECT_EQ(tryPairBlob(Bytes(224, 0x11)), badHeader);
}

TEST_F(KeyPairBlob, CarriesBothKeysOrNeither) {
    const ScopedKey first = gostKey(1);
    const ScopedKey second = gostKey(2);
    Bytes blob(224, 0xee);
    std::size_t size = 0;
    // The first key is always the one for authentication; only the second key, the function and
    // the buffer vary. The size is written to the shared variable above.
    const auto write = [&](KeyRef confirmKey, Algorithm prf, MutableByteView output) {
        return exportKeys(first.handle(), confirmKey.handle(), salt, password, prf, output, size);
    };

    // The import is not told which function was used, so it has to learn that from the blob.
    for (const Algorithm prf : {Algorithm::hmacSha1, Algorithm::aesCmacPrf128}) {
        KeyHandle authKey = 0;
        KeyHandle confirmKey = 0;
        EXPECT_EQ(write(second, prf, blob), success);
        EXPECT_THAT(std::span(blob).subspan(16, 16), Each(0));
        ASSERT_EQ(importEncryptedKeys(salt, blob, password, authKey, confirmKey), success);
        EXPECT_EQ(hmacOfAbcThenFree(authKey), hmacOfAbc(first.handle()));
        EXPECT_EQ(hmacOfAbcThenFree(confirmKey), hmacOfAbc(second.handle()));
    }
    // The function used for single-key blobs is not accepted for pairs.
    EXPECT_EQ(write(second, Algorithm::hmacStreebog256, blob), badArgument);
    EXPECT_EQ(write(second, Algorithm::hmacSha1, std::span(blob).first(223)), bufferTooSmall);
    EXPECT_EQ(size, 224U);
    // The first key could be exported and the second can't. The whole buffer must be zero, so that
    // the first key is not left behind alone.
    EXPECT_EQ(write(knownTransportKey(), Algorithm::hmacSha1, blob), providerFailure);
    EXPECT_THAT(blob, Each(0));
}

TEST_F(Registration, DecryptsTheKnownPairIntoBlobsUnderTheDefaultPassword) {
    const auto vector = keyVectors("registration");
    const ScopedKey transportKey = knownTransportKey();
    EXPECT_EQ(libsigvo::getPublicKeyInfo(transportKey.handle()), bytesAt(vector, "transportPublicKeyBlob"));

    const auto blobs = libsigvo::decryptEncryptedBlob(bytesAt(vector, "encryptedKeyPair"), transportKey.handle(),
                                                      bytesAt(vector, "serverPublicKeyBlob"));
    ASSERT_TRUE(blobs);
    EXPECT_EQ(blobs->authKeyBlob, bytesAt(vector, "authKeyBlob"));
    EXPECT_EQ(blobs->confirmKeyBlob, bytesAt(vector, "confirmKeyBlob"));

    KeyHandle key = 0;
    std::uint32_t flags = 0;
    // No password is passed: the blobs made at registration open with the configured default until
    // they are exported under another one.
    EXPECT_EQ(importRawKey(salt, blobs->confirmKeyBlob, key, flags), success);
    EXPECT_EQ(flags, 33U);
    freeHandle(key);
}

TEST_F(Registration, ReportsSizesAndRefusesWhatDoesNotFit) {
    const ScopedKey transportKey = knownTransportKey();
    const KeyHandle key = transportKey.handle();
    const Bytes server = bytesAt(keyVectors("registration"), "serverPublicKeyBlob");
    Bytes first(81);
    Bytes second(81);
    std::size_t size = 0;

    EXPECT_EQ(getPublicKeyInfo(0, first, size), badArgument);
    EXPECT_EQ(getPublicKeyInfo(key, first, size), bufferTooSmall);
    EXPECT_EQ(size, 101U);
    // With empty outputs only the size is worked out, and the handle, which is not the transport
    // key's, is not looked at. The input carries two blobs of equal length, so 162 bytes give 81
    // each.
    EXPECT_EQ(decryptEncryptedKey(key + 1, server, Bytes(162), {}, {}, size), success);
    EXPECT_EQ(size, 81U);
    // 164 bytes would give 82 for each blob, one more than the buffers hold. An odd length such as
    // 163 can't be split in two and is a bad argument.
    EXPECT_EQ(decryptEncryptedKey(key, server, Bytes(164), first, second, size), moreData);
    EXPECT_EQ(size, 82U);
    EXPECT_EQ(decryptEncryptedKey(key, server, Bytes(163), first, second, size), badArgument);

    // With a bit of the point changed, it no longer satisfies the curve equation. The decryption
    // fails, and create_encryption_key signals the same with the handle 0.
    const Bytes offTheCurve = changedAt(100, server);
    EXPECT_EQ(decryptEncryptedKey(key, offTheCurve, Bytes(162), first, second, size), providerFailure);
    EXPECT_EQ(create_encryption_key(key, offTheCurve), 0U);
}

TEST_F(KeyBridge, LogsResultCodesWhateverTheLevel) {
    // No log level is switched on, yet the result lines listed at the end must still appear.
    const LogCapture capture(LogLevels{});
    const auto vector = keyVectors("registration");
    const Bytes server = bytesAt(vector, "serverPublicKeyBlob");

    const std::int64_t transportKey = libsigvo::importTransportKey();
    // The new transport key is random, so its public part must differ from the known one.
    EXPECT_NE(libsigvo::getPublicKeyInfo(transportKey), bytesAt(vector, "transportPublicKeyBlob"));
    libsigvo::addEntropy(Bytes(40, 1));
    libsigvo::addEntropy(Bytes(31, 1));
    // The odd length is refused; this call and the next leave only one Decrypting line between
    // them.
    EXPECT_FALSE(libsigvo::decryptEncryptedBlob(Bytes(163), transportKey, server));
    // Decrypting with a transport key that does not match still succeeds with result 0 and yields
    // meaningless blobs. The mistake comes out only when one of them is imported, with result 6.
    const auto wrongBlobs = libsigvo::decryptEncryptedBlob(bytesAt(vector, "encryptedKeyPair"), transportKey, server);
    EXPECT_FALSE(libsigvo::importEncryptedKey(wrongBlobs.value().authKeyBlob, kid, Configuration().defaultPassword));
    libsigvo::freeHandle({transportKey});
    EXPECT_FALSE(libsigvo::getPublicKeyInfo(transportKey));
    // Two log lines come from this one call: asking for the length succeeds even with a freed
    // handle, and the export itself then fails.
    EXPECT_FALSE(libsigvo::exportKey({transportKey}, kid, pin));
    EXPECT_FALSE(libsigvo::generateHMAC({transportKey}, {}));
    EXPECT_EQ(libsigvo::genNonce().value().size(), 32U);
    EXPECT_NE(libsigvo::genNonce(), libsigvo::genNonce());

    EXPECT_THAT(capture.texts(), ElementsAre("[libsigvo] Transport Key result: 0", "[libsigvo] PubKey result: 0",
                                             "[libsigvo] Entropy result: 0", "[libsigvo] Entropy result: 1",
                                             "[libsigvo] Decrypting result: 0:", "[libsigvo] Importing result: 6",
                                             "[libsigvo] Key length result: 0", "[libsigvo] Exporting result: 1",
                                             "[libsigvo] Generating result: 1:"));
}

TEST_F(KeyBridge, GivesAnHmacOrACodeOfTheAskedLength) {
    const ScopedKey owner = gostKey(1);
    const SigvoHandle key{static_cast<std::int64_t>(owner.handle())};
    const Bytes hmac = libsigvo::generateHMAC(key, {}).value();
    EXPECT_EQ(hmac, toBytes(hmacStreebog256(Bytes(gostKeySize, 1), asBytes(""))));

    // Six digits fill only 4 bytes, as in the table of codes above, so the last two stay zero. The
    // bridge is expected to return the same 6 bytes with the same padding.
    Bytes code(6);
    EXPECT_EQ(TruncateHmacValue(code, hmac, 6), success);
    EXPECT_EQ(libsigvo::generateHMAC(key, {}, 6), code);
    EXPECT_FALSE(libsigvo::generateHMAC(key, {}, -1));
    EXPECT_FALSE(libsigvo::generateHMAC(key, {}, 33));
}

TEST_F(KeyBridge, MovesAKeyBetweenPasswordsOnManyThreadsAtOnce) {
    const JsonValue vector = keyVectors("protectedKeyBlobs").elements()[1];
    const std::string_view newPasswords[] = {"000000", "999999", "correct horse", {}};
    // The count must equal the number of threads, or they would wait forever. It makes them all
    // reach the bridge at about the same moment.
    std::latch start(std::size(newPasswords));
    std::vector<std::jthread> threads;
    for (const std::string_view newPassword : newPasswords) {
        // The password is captured by copy because the loop variable changes while threads run.
        // The rest is captured by reference, which holds because the vector of threads is declared
        // last and so joins before the others are destroyed.
        threads.emplace_back([&, newPassword] {
            start.arrive_and_wait();
            const auto key = libsigvo::importEncryptedKey(bytesAt(vector, "blob"), kid, "пароль").value();
            const Bytes blob = libsigvo::exportKey(key, kid, newPassword).value();
            libsigvo::freeHandle(key);

            const auto moved = libsigvo::importEncryptedKey(blob, kid, newPassword).value();
            // The flags travel with the key through the export, so they must survive the change of
            // password.
            EXPECT_EQ(moved.flags, integerAt(vector, "flags"));
            EXPECT_EQ(hmacOfAbcThenFree(moved.handle), textAt(vector, "hmacOfAbc"));
        });
    }
}

}  // namespace
}  // namespace penvale::test
