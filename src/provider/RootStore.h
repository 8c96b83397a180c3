#pragma once

#include <string>
#include <vector>

#include <penvale/Bytes.h>

namespace penvale {

/// The only root certificates that the provider's TLS trusts: one file in the host's data folder, which any thread or
/// process may read and change. Certificates go in and out as DER.
class RootStore {
public:
    RootStore() = delete;

    /// Takes the place of an equal certificate. Throws `ProviderError`: `badEncoding` for anything but exactly one
    /// well-formed X.509 certificate, `fileError` when the store cannot be changed.
    static void add(ByteView certificate);

    /// Throws `ProviderError` with `fileError`.
    static void remove(ByteView certificate);

    /// A store that cannot be read counts as empty, so that it trusts nobody.
    static std::vector<Bytes> certificates();

    /// All of `certificates` as one PEM text, which is empty when they are.
    static std::string pem();
};

}  // namespace penvale
