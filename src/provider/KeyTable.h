#pragma once

#include <cstddef>
#include <optional>

#include <penvale/bridge/ProviderTypes.h>

#include "provider/Gost.h"

namespace penvale {

enum class CipherMode { ecb, counter };

/// What stands behind a key handle.
struct ProviderKey {
    Algorithm algorithm;
    /// A symmetric key, or the private half of a pair.
    SecureBytes value;
    bool isExportable = false;

    GostParameterSet parameters = GostParameterSet::rfc7836;
    /// None until it is set: no mode is a safe default.
    std::optional<CipherMode> mode;
    /// The start of the counter mode; while `peer` is set, the user keying material.
    GostBlock iv{};
    /// The other side of a key agreement that is still to be computed.
    std::optional<GostPublicKey> peer;

    /// Both throw `ProviderError` unless the key is of that algorithm now.
    ByteView valueFor(Algorithm expected) const;
    Gost28147 cipherFor(Algorithm expected) const { return Gost28147(valueFor(expected), parameters); }
};

/// All keys of the process, for any thread and also while it exits. A handle that names no key throws `ProviderError`.
class KeyTable {
public:
    KeyTable() = delete;

    static KeyHandle add(ProviderKey key);
    /// A copy, which stays good when another thread frees the key.
    static ProviderKey find(KeyHandle handle);
    static void replace(KeyHandle handle, ProviderKey key);
    /// Wipes the key. Returns whether there was one.
    static bool remove(KeyHandle handle);

    /// How many handles are live.
    static std::size_t count();
};

}  // namespace penvale
