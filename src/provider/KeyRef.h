#pragma once

#include <utility>

#include "provider/KeyTable.h"

namespace penvale {

/// What can be done with a provider key, through a handle that somebody else owns. A failure throws `ProviderError`.
/// Several threads may use one key, but only one may change it.
class KeyRef {
public:
    explicit KeyRef(KeyHandle handle) : handle_(handle) {}

    KeyHandle handle() const { return handle_; }

    Algorithm algorithm() const;
    /// Switches between `gost28147` and `simpleExport`. The first switch of an agreement key computes its value, with
    /// what `setIV` was given as the user keying material.
    void setAlgorithm(Algorithm algorithm) const;

    std::optional<CipherMode> mode() const;
    void setMode(CipherMode mode) const;
    void setIV(const GostBlock& iv) const;
    void setParameterSet(GostParameterSet parameters) const;

    /// Both work in place, on a whole message. Nothing is padded, so ECB takes whole blocks only.
    void encrypt(MutableByteView data) const;
    void decrypt(MutableByteView data) const;

    /// The SIMPLEBLOB of an exportable GOST 28147-89 key, under a key that is switched to `simpleExport`.
    Bytes exportSimpleBlob(KeyRef wrappingKey) const;
    Bytes exportPublicKeyBlob() const;

    void destroy() const;

protected:
    KeyHandle handle_;
};

/// Destroys its key when the scope ends, unless the key was released.
class [[nodiscard]] ScopedKey : public KeyRef {
public:
    explicit ScopedKey(KeyHandle handle) : KeyRef(handle) {}
    ScopedKey(ScopedKey&& other) noexcept : KeyRef(other.release()) {}
    ScopedKey& operator=(ScopedKey&&) = delete;
    ~ScopedKey() { KeyTable::remove(handle_); }

    [[nodiscard]] KeyHandle release() { return std::exchange(handle_, 0); }
};

}  // namespace penvale
