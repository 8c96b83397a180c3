/*
 * Encrypts data to the holder of a P-256 key and decrypts it again. Both directions agree on a
 * secret between an ephemeral key and the recipient's, hash it with the ephemeral point into an
 * AES key and run one `Cipher` over the data. A `Cipher` serves one message: first `process`, then
 * `makeTag` or `accepts`, which end it.
 */
#include "platform/ECIES.h"

#include <array>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "core/Ownership.h"

namespace penvale {
namespace {

constexpr int tagSize = 16;
constexpr int ivSize = 16;

using Tag = std::array<std::uint8_t, tagSize>;

void require(bool succeeded) {
    if (!succeeded) throw CryptoError("The cipher failed");
}

/// One block of the derivation is more than the cipher takes.
SecureBytes deriveKey(SecureBytes input, ByteView ephemeralPoint) {
    // The block counter, big-endian, goes between secret and point: 32 + 4 + 65 = 101 bytes are
    // hashed.
    constexpr std::array<std::uint8_t, 4> firstBlock = {0, 0, 0, 1};
    append(input, firstBlock);
    append(input, ephemeralPoint);
    SecureBytes key(SHA256_DIGEST_LENGTH);
    require(SHA256(input.data(), input.size(), key.data()));
    return key;
}

class Cipher {
public:
    // The order matters: OpenSSL takes 0 for decrypting and 1 for encrypting.
    enum Direction { decrypting, encrypting };

    Cipher(Direction direction, const SecureBytes& key) {
        constexpr std::array<std::uint8_t, ivSize> iv{};
        // The IV length has to be changed from GCM's default of 12 before the IV is given, so key
        // and IV wait for a second call. Of the 32 key bytes AES-128 reads the first 16.
        require(context_ && EVP_CipherInit(context_.get(), EVP_aes_128_gcm(), nullptr, nullptr, direction) &&
                EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_SET_IVLEN, ivSize, nullptr) > 0 &&
                EVP_CipherInit(context_.get(), nullptr, key.data(), iv.data(), direction));
    }

    SecureBytes process(ByteView input) {
        // GCM output is as long as its input.
        SecureBytes output(input.size());
        int written = 0;
        require(
            EVP_CipherUpdate(context_.get(), output.data(), &written, input.data(), static_cast<int>(input.size())));
        return output;
    }

    Tag makeTag() {
        Tag tag{};
        require(finish() && EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) > 0);
        return tag;
    }

    // The expected tag must be set before finishing, which is the step that compares it.
    bool accepts(Bytes tag) {
        return EVP_CIPHER_CTX_ctrl(context_.get(), EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) > 0 && finish();
    }

private:
    bool finish() {
        int written = 0;
        return EVP_CipherFinal(context_.get(), nullptr, &written) == 1;
    }

    Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context_{EVP_CIPHER_CTX_new()};
};

}  // namespace

Bytes eciesEncrypt(ByteView plaintext, const PublicKey& recipient) {
    const PrivateKey ephemeral = PrivateKey::generate();
    Bytes ciphertext = toBytes(ephemeral.publicKey().value());
    // `ciphertext` holds just the point at this moment, which is what the derivation needs.
    Cipher cipher(Cipher::encrypting, deriveKey(ephemeral.agree(recipient.value()), ciphertext));
    append(ciphertext, cipher.process(plaintext));
    // Ten bytes of plaintext make 65 + 10 + 16 = 91.
    append(ciphertext, cipher.makeTag());
    return ciphertext;
}

SecureBytes eciesDecrypt(ByteView ciphertext, const PrivateKey& recipient) {
    // At least 81 bytes, so that the splits below stay in range.
    if (ciphertext.size() < encodedPointSize + tagSize) throw CryptoError("The ciphertext is too short");
    const ByteView ephemeralPoint = ciphertext.first(encodedPointSize);
    const ByteView sealed = ciphertext.subspan(encodedPointSize);

    Cipher cipher(Cipher::decrypting, deriveKey(recipient.agree(ephemeralPoint), ephemeralPoint));
    SecureBytes plaintext = cipher.process(sealed.first(sealed.size() - tagSize));
    // Until this passes, `plaintext` may be the result of a changed ciphertext, so it must not
    // leave the function earlier.
    if (!cipher.accepts(toBytes(sealed.last(tagSize)))) throw CryptoError("The ciphertext is not authentic");
    return plaintext;
}

}  // namespace penvale
