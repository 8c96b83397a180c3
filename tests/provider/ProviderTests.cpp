/*
 * Checks the GOST cipher, the key agreement, the key blobs and the rules for key handles. Known
 * answers come from the shared vectors; where none fits, two ways to the same result are compared.
 * Failures are reduced to a ProviderError code by failureOf(), so a case can demand the exact
 * reason. Keys live in a process-wide table, and the ScopedKey objects that own them decide how
 * long their handles stay valid.
 */
#include <thread>

#include "provider/KeyBlobs.h"
#include "provider/ProviderContext.h"
#include "provider/ProviderError.h"
#include "provider/ProviderHash.h"
#include "support/Matchers.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

using Code = ProviderError::Code;

// Gives nullopt when the call succeeds.
std::optional<Code> failureOf(const std::function<void()>& call) {
    const auto result = catching(call);
    return result ? std::nullopt : std::optional(result.error().as<ProviderError>()->code());
}

// Fewer bytes than a block leave the rest zero; more than a block must not be passed, since the
// copy has no bound of its own.
GostBlock blockOf(ByteView bytes) {
    GostBlock block{};
    std::ranges::copy(bytes, block.begin());
    return block;
}

// The context is gone when the first statement ends, while the key lives on. The key starts as an
// ordinary cipher key, and only the change of algorithm lets it wrap others.
ScopedKey wrappingKey() {
    ScopedKey key = ProviderContext().generateKey(Algorithm::gost28147);
    key.setAlgorithm(Algorithm::simpleExport);
    return key;
}

TEST(Gost28147, GivesTheKnownAnswers) {
    const auto vector = keyVectors("gost28147");
    const Gost28147 cipher(bytesAt(vector, "key"));
    const GostBlock iv = blockOf(bytesAt(vector, "iv"));
    Bytes data = bytesAt(vector, "data");

    // Both codes are taken first, because the steps below work on data in place.
    EXPECT_EQ(hexadecimal(cipher.mac(data)), textAt(vector, "mac"));
    EXPECT_EQ(hexadecimal(cipher.mac(data, iv)), textAt(vector, "macFromIv"));
    // From OpenSSL's GOST engine.
    EXPECT_EQ(hexadecimal(Gost28147(bytesAt(vector, "key"), GostParameterSet::rfc4357).mac(data)), "a8bf9cc0");

    cipher.encryptEcb(data);
    EXPECT_EQ(data, bytesAt(vector, "ecb"));
    cipher.decryptEcb(data);
    // Works on what decryptEcb() gave back, so this answer also proves that the decryption
    // restored the data.
    cipher.applyCounterMode(iv, data);
    EXPECT_EQ(data, bytesAt(vector, "counterMode"));
}

TEST(Gost28147, WrapsEachCounterWordAtItsOwnModulus) {
    const Gost28147 cipher(Bytes(gostKeySize, 7));
    GostBlock iv = blockOf(fromHex("fffffffffeffffff"));
    // Counter mode starts by encrypting the iv. Decrypting the wanted start value here makes the
    // counter begin at exactly that value.
    cipher.decryptEcb(iv);

    Bytes counter(8);
    // The input is all zeros, so the output is the bare keystream, and decrypting it shows the
    // counter after one step.
    cipher.applyCounterMode(iv, counter);
    cipher.decryptEcb(counter);
    // The words are little-endian. 0xffffffff + 0x01010101 wraps at 2^32 to 0x01010100, while
    // 0xfffffffe + 0x01010104 wraps at 2^32 - 1 to 0x01010103, one more than at 2^32.
    EXPECT_EQ(hexadecimal(counter), "0001010103010101");
}

TEST(GostCurve, GivesTheKnownPublicKeyAndAgreement) {
    const auto vector = keyVectors("registration");
    const Bytes privateKey = bytesAt(vector, "transportPrivateKeyBigEndian");
    const auto server = PublicKeyBlob::read(bytesAt(vector, "serverPublicKeyBlob"));

    EXPECT_EQ(PublicKeyBlob{GostCurve::publicKey(privateKey)}.bytes(), bytesAt(vector, "transportPublicKeyBlob"));
    EXPECT_EQ(hexadecimal(GostCurve::agree(privateKey, server.point, blockOf(fromHex("3a43ec48833c022d")))),
              textAt(vector, "agreedKey"));
}

TEST(GostCurve, AgreesAlsoWhenACoordinateHasALeadingZero) {
    const GostBlock ukm = {1, 2, 3, 4, 5, 6, 7, 8};
    // Coordinates lie with the least significant byte first, so byte gostKeySize - 1 is the
    // leading one of the first coordinate. A random key has a zero there about once in 256 tries,
    // hence the loop.
    SecureBytes ours = GostCurve::generatePrivateKey();
    while (GostCurve::publicKey(ours)[gostKeySize - 1] != 0) ours = GostCurve::generatePrivateKey();
    const SecureBytes theirs = GostCurve::generatePrivateKey();

    // Each side combines its own private key with the other's public key; a dropped leading zero
    // would make the results differ.
    EXPECT_EQ(GostCurve::agree(ours, GostCurve::publicKey(theirs), ukm),
              GostCurve::agree(theirs, GostCurve::publicKey(ours), ukm));
    EXPECT_EQ(failureOf([&] { GostCurve::agree(ours, GostPublicKey{}, ukm); }), Code::badData);
}

TEST(Provider, RefusesEveryDamagedOrCutBlob) {
    const ProviderContext context;
    const ScopedKey wrapper = wrappingKey();
    const ScopedKey ephemeral = context.generateKey(Algorithm::gost3410Ephemeral);
    // Built from the blob's own constants, so that the test can make an entropy blob the provider
    // accepts.
    const Gost28147 entropyCipher(EntropyBlob::wrappingKey, EntropyBlob::parameters);

    // Each blob is paired with the call that takes it. The keys these calls import are
    // temporaries, closed again before the call returns.
    const std::pair<Bytes, std::function<void(ByteView)>> formats[] = {
        {context.generateKey(Algorithm::gost28147, Exportable::yes).exportSimpleBlob(wrapper),
         [&](ByteView blob) { context.importSimpleBlob(blob, wrapper, Exportable::no).handle(); }},
        {bytesAt(keyVectors("registration"), "serverPublicKeyBlob"),
         [&](ByteView blob) { context.importPublicKeyBlob(blob, ephemeral).handle(); }},
        {EntropyBlob{entropyCipher.wrap(Bytes(gostKeySize, 9), EntropyBlob::ukm)}.bytes(),
         [&](ByteView blob) { context.addEntropy(blob); }},
    };
    for (const auto& [blob, take] : formats) {
        SCOPED_TRACE(hexadecimal(blob));
        // The whole blob has to be accepted first; otherwise the refusals below would prove
        // nothing.
        EXPECT_EQ(failureOf(std::bind(take, blob)), std::nullopt);
        for (std::size_t index = 0; index < blob.size(); ++index) {
            Bytes damaged = blob;
            damaged[index] ^= 1;
            EXPECT_EQ(failureOf(std::bind(take, damaged)), Code::badData) << "changed at " << index;
            damaged.assign(blob.begin(), blob.begin() + static_cast<std::ptrdiff_t>(index));
            EXPECT_EQ(failureOf(std::bind(take, damaged)), Code::badData) << "cut at " << index;
        }
    }
    // Only wrapper and ephemeral are left: none of the refused blobs may leave a key behind in the
    // table.
    EXPECT_EQ(KeyTable::count(), 2U);
}

TEST(Provider, LaysOutTheEntropyBlob) {
    const WrappedKey seed{.ukm = {1, 2, 3, 4, 5, 6, 7, 8}, .mac = {0xa, 0xb, 0xc, 0xd}};
    // A header of 16 bytes comes first, then the ukm, 32 zero bytes for the part of the seed not
    // set above, the mac at byte 56, and a fixed tail of 55 bytes that ends in 44 zeros.
    EXPECT_EQ(hexadecimal(EntropyBlob{seed}.bytes()), "012000001e660000fd514a371e6600000102030405060708" +
                                                          std::string(64, '0') + "0a0b0c0d300906072a850302021f01" +
                                                          std::string(88, '0'));
}

TEST(Provider, LetsOnlyAnExportableKeyOutAndOnlyUnderAnExportKey) {
    const ProviderContext context;
    const ScopedKey wrapper = wrappingKey();
    const ScopedKey key = context.generateKey(Algorithm::gost28147, Exportable::yes);
    // The same key as above, brought in again without leave to export it.
    const ScopedKey locked = context.importSimpleBlob(key.exportSimpleBlob(wrapper), wrapper, Exportable::no);
    const ScopedKey ephemeral = context.generateKey(Algorithm::gost3410Ephemeral);

    // Equal hashes under both handles show that the key came through the blob unchanged, without
    // reading its value.
    EXPECT_EQ(KeyedHash(Algorithm::hmacStreebog256, locked).compute({}),
              KeyedHash(Algorithm::hmacStreebog256, key).compute({}));
    EXPECT_EQ(failureOf([&] { locked.exportSimpleBlob(wrapper); }), Code::badKeyState);
    // This key may be exported; it is the wrapper that is refused, because its algorithm is still
    // the cipher's.
    EXPECT_EQ(failureOf([&] { key.exportSimpleBlob(locked); }), Code::badAlgorithm);
    EXPECT_EQ(failureOf([&] { ephemeral.exportSimpleBlob(wrapper); }), Code::badKeyState);
    EXPECT_EQ(failureOf([&] { ephemeral.setAlgorithm(Algorithm::gost28147); }), Code::badAlgorithm);
    EXPECT_EQ(failureOf([&] { KeyedHash(Algorithm::hmacStreebog256, ephemeral); }), Code::badAlgorithm);
}

TEST(Provider, FailsOnAStaleHandleAndTellsOnlyThatThread) {
    // The owner is a temporary that closes the key at the end of this line, so only a dead handle
    // remains.
    const KeyRef stale(wrappingKey().handle());
    // Opened after the first was closed: were its handle given out again, destroying the stale one
    // would hit this key.
    const ScopedKey next = wrappingKey();

    EXPECT_EQ(failureOf([&] { stale.destroy(); }), Code::badKey);
    EXPECT_EQ(next.algorithm(), Algorithm::simpleExport);
    // The successful call in between must not clear the error.
    EXPECT_EQ(ProviderError::last(), Code::badKey);
    std::jthread([] { EXPECT_EQ(ProviderError::last(), Code::none); }).join();
}

}  // namespace
}  // namespace penvale::test
