#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <penvale/Bytes.h>

#include "provider/Gost.h"

// The server's side of the key formats, written apart from the client's key layer on purpose.

namespace penvale::sandbox {

/// Protects the keys that the server hands out without an activation code.
constexpr std::string_view defaultPassword = "40718263";

/// The size of a key, a seed and a nonce.
constexpr std::size_t secretSize = 32;

Bytes newSecret();

/// The prefix, a hyphen and sixteen random digits.
std::string newIdentifier(std::string_view prefix);

/// HMAC with GOST R 34.11-2012 (256 bits), in Base64.
std::string macText(ByteView key, std::string_view message);

/// The 81 bytes in which a key travels. The password has at most 32 bytes. `ukm` is random when left out.
Bytes protectedKeyBlob(ByteView key, std::uint32_t flags, std::string_view kid, std::string_view password,
                       std::optional<GostBlock> ukm = std::nullopt);

struct SealedKeys {
    Bytes serverPublicKey;
    Bytes encryptedBlobs;
};

/// Whether this is the public key blob of a point on our curve.
bool isTransportKey(ByteView blob);

/// Encrypts under the key that is agreed between the device's transport key and a private key of the server.
SealedKeys sealForDevice(ByteView blobs, ByteView transportPublicKey, ByteView privateKey);

}  // namespace penvale::sandbox
