#pragma once

#include <cstdint>
#include <exception>

namespace penvale {

/// What every failed call of the provider throws.
class ProviderError : public std::exception {
public:
    enum class Code : std::uint32_t {
        none = 0,
        badKey = 0x80090003,
        badLength = 0x80090004,
        badData = 0x80090005,
        badAlgorithm = 0x80090008,
        badKeyState = 0x8009000B,
        internalFailure = 0x80090020,
        fileError = 0x80092003,
        badEncoding = 0x8009310B,
    };

    /// Makes `code` the calling thread's last error.
    explicit ProviderError(Code code);

    /// The code of the calling thread's latest failure. A success does not reset it.
    static Code last();

    Code code() const { return code_; }
    std::uint32_t number() const { return static_cast<std::uint32_t>(code_); }
    const char* what() const noexcept override;

    bool operator==(const ProviderError& other) const { return code_ == other.code_; }

private:
    Code code_;
};

inline void require(bool condition, ProviderError::Code otherwise) {
    if (!condition) throw ProviderError(otherwise);
}

}  // namespace penvale
