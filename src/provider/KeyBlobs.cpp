/*
 * Converts wrapped keys, public keys and entropy seeds to and from their binary layouts. Writer
 * and reader share the functions that build the constant start of a blob, so reading accepts
 * exactly the start that writing produces. `BlobReader` walks through the input field by field,
 * and a blob that is too short or differs from what is expected fails with `badData`.
 */
#include "provider/KeyBlobs.h"

#include <algorithm>
#include <utility>

#include <penvale/bridge/ProviderTypes.h>

#include "provider/LittleEndian.h"
#include "provider/ProviderError.h"

namespace penvale {
namespace {

enum class BlobType : std::uint8_t { simple = 1, publicKey = 6 };

constexpr std::uint8_t blobVersion = 0x20;
constexpr std::uint32_t simpleBlobMagic = 0x374A51FD;
constexpr std::string_view publicKeyMagic = "MAG1";
constexpr std::uint32_t publicKeyBits = 512;

/// SEQUENCE { 1.2.643.2.2.36.0, 1.2.643.7.1.1.2.2 }
constexpr auto publicKeyParameters =
    std::to_array<std::uint8_t>({0x30, 0x13, 0x06, 0x07, 0x2a, 0x85, 0x03, 0x02, 0x02, 0x24, 0x00,
                                 0x06, 0x08, 0x2a, 0x85, 0x03, 0x07, 0x01, 0x01, 0x02, 0x02});

/// A SEQUENCE of the set's OID.
Bytes derOf(GostParameterSet parameters) {
    // The second byte counts what follows it. Here 0x09 covers a tag, a length and 7 bytes of OID,
    // and 0x0b below does the same for 9 bytes.
    if (parameters == GostParameterSet::rfc4357) {
        return {0x30, 0x09, 0x06, 0x07, 0x2a, 0x85, 0x03, 0x02, 0x02, 0x1f, 0x01};
    }
    return {0x30, 0x0b, 0x06, 0x09, 0x2a, 0x85, 0x03, 0x07, 0x01, 0x02, 0x05, 0x01, 0x01};
}

Bytes blobHeader(BlobType type, Algorithm algorithm) {
    Bytes header = {static_cast<std::uint8_t>(type), blobVersion, 0, 0};
    append(header, littleEndianBytes(algorithm));
    return header;
}

Bytes simpleBlobStart() {
    Bytes start = blobHeader(BlobType::simple, Algorithm::gost28147);
    append(start, littleEndianBytes(simpleBlobMagic));
    append(start, littleEndianBytes(Algorithm::gost28147));
    return start;
}

Bytes publicKeyBlobStart() {
    Bytes start = blobHeader(BlobType::publicKey, Algorithm::gost3410);
    append(start, asBytes(publicKeyMagic));
    // 512 bits are the two coordinates of 32 bytes each, not the 64 bytes they take in the blob.
    append(start, littleEndianBytes(publicKeyBits));
    append(start, publicKeyParameters);
    return start;
}

// Only views the blob, which has to outlive the reader and whatever `rest` returned.
class BlobReader {
public:
    explicit BlobReader(ByteView blob) : rest_(blob) {}

    void expect(ByteView expected) {
        require(std::ranges::equal(take(expected.size()), expected), ProviderError::Code::badData);
    }

    void read(MutableByteView field) { std::ranges::copy(take(field.size()), field.begin()); }

    ByteView rest() const { return rest_; }

private:
    ByteView take(std::size_t count) {
        // Has to come first, since `subspan` and `first` are undefined for a count beyond the
        // size.
        require(count <= rest_.size(), ProviderError::Code::badData);
        // `exchange` moves `rest_` past the field and hands back the old view, from which the
        // field is cut. With 10 bytes left, taking 4 returns the first 4 and leaves 6.
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    ByteView rest_;
};

// The order of the reads is the layout: 8 bytes of UKM, 32 of key, 4 of MAC. What follows stays in
// the reader for the caller to judge.
WrappedKey readWrappedKey(BlobReader& reader) {
    WrappedKey wrapped;
    reader.expect(simpleBlobStart());
    reader.read(wrapped.ukm);
    reader.read(wrapped.encryptedKey);
    reader.read(wrapped.mac);
    return wrapped;
}

}  // namespace

SimpleBlob SimpleBlob::read(ByteView blob) {
    BlobReader reader(blob);
    const WrappedKey wrapped = readWrappedKey(reader);
    for (const auto parameters : {GostParameterSet::rfc7836, GostParameterSet::rfc4357}) {
        // Compares everything that is left, so an unknown parameter set and surplus bytes both
        // fail.
        if (std::ranges::equal(reader.rest(), derOf(parameters))) return {wrapped, parameters};
    }
    throw ProviderError(ProviderError::Code::badData);
}

Bytes SimpleBlob::bytes() const {
    Bytes blob = simpleBlobStart();
    append(blob, wrapped.ukm);
    append(blob, wrapped.encryptedKey);
    append(blob, wrapped.mac);
    append(blob, derOf(parameters));
    return blob;
}

PublicKeyBlob PublicKeyBlob::read(ByteView blob) {
    BlobReader reader(blob);
    GostPublicKey point{};
    reader.expect(publicKeyBlobStart());
    reader.read(point);
    // The cheap length check comes first. As the point is tested here too, a blob that was read
    // holds a point of the curve.
    require(reader.rest().empty() && GostCurve::contains(point), ProviderError::Code::badData);
    return {point};
}

Bytes PublicKeyBlob::bytes() const {
    Bytes blob = publicKeyBlobStart();
    append(blob, point);
    return blob;
}

EntropyBlob EntropyBlob::read(ByteView blob) {
    BlobReader reader(blob);
    const EntropyBlob entropy{readWrappedKey(reader)};
    // `readWrappedKey` ignores what follows the MAC. Encoding the seed again and comparing the
    // whole blob checks that tail and the total length.
    require(std::ranges::equal(blob, entropy.bytes()), ProviderError::Code::badData);
    return entropy;
}

Bytes EntropyBlob::bytes() const {
    Bytes blob = SimpleBlob{seed, parameters}.bytes();
    // Gives the blob its fixed length, which `read` relies on in its comparison.
    blob.resize(size);
    return blob;
}

}  // namespace penvale
