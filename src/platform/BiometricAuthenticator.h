#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <penvale/Error.h>
#include <penvale/RawValue.h>

namespace penvale {

enum class BiometryType { faceID, touchID, none };

template <>
inline constexpr auto rawValues<BiometryType> = std::to_array<std::string_view>({"Face ID", "Touch ID", "None"});

/// Why a biometric check did not succeed.
class BiometricError : public std::runtime_error {
public:
    enum class Code { authenticationFailed, userCancel, userFallback, systemCancel, appCancel, notAvailable };

    explicit BiometricError(Code code);

    Code code() const { return code_; }

private:
    Code code_;
};

/// The machine's biometric check. The default has none; `Penvale::UI` installs one over the fingerprint service.
class BiometricAuthenticator {
public:
    using Reply = std::function<void(bool success, const std::optional<Error>& error)>;

    virtual ~BiometricAuthenticator() = default;

    static std::shared_ptr<BiometricAuthenticator> shared();

    /// Returns the previous one.
    static std::shared_ptr<BiometricAuthenticator> install(std::shared_ptr<BiometricAuthenticator> authenticator);

    /// `none` unless a check could succeed now: there is a reader, and the person has enrolled.
    virtual BiometryType availableType() = 0;

    /// Asks the person, showing `reason`. Replies exactly once, on any thread.
    virtual void evaluate(const std::string& reason, Reply reply) = 0;
};

}  // namespace penvale
