#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include <penvale/RawValue.h>

namespace penvale {

/// A failure that the server itself declared, with one of its error codes.
struct SigvoNetworkError : std::exception {
    enum class ErrorType {
        wrongOperation,
        userNotFound,
        userBlocked,
        requestedUserNotFound,
        notUniqueLogin,
        notUniqueDeviceFingerprint,
        keyNotFound,
        keyExpiredOrNotYetValid,
        keyAlreadyConfirmed,
        invalidLogin,
        invalidKeyId,
        invalidInput,
        invalidKinit,
        invalidIdentifier,
        invalidHmac,
        invalidGrant,
        invalidDeviceParams,
        invalidDeviceFingerprint,
        invalidAuthenticationScheme,
        internalError,
        existingDeviceFingerprint,
        deviceBlocked,
        assertionReplay,
    };

    std::int64_t httpCode = 0;
    ErrorType type = ErrorType::internalError;
    /// The server's own words, when its reply had any.
    std::optional<std::string> response;

    SigvoNetworkError(std::int64_t httpCode, ErrorType type, std::optional<std::string> response)
        : httpCode(httpCode), type(type), response(std::move(response)) {}

    /// A text for a person, which depends on `type` alone.
    std::string errorDescription() const { return what(); }
    const char* what() const noexcept override;

    bool operator==(const SigvoNetworkError& other) const {
        return httpCode == other.httpCode && type == other.type && response == other.response;
    }

private:
    friend struct RecordAccess;

    SigvoNetworkError() = default;
};

template <>
inline constexpr auto rawValues<SigvoNetworkError::ErrorType> = std::to_array<std::string_view>({
    "wrong_operation",
    "user_not_found",
    "user_blocked",
    "requested_user_not_found",
    "not_unique_login",
    "not_unique_device_fingerprint",
    "key_not_found",
    "key_expired_or_not_yet_valid",
    "key_already_confirmed",
    "invalid_login",
    "invalid_key_id",
    "invalid_input",
    "invalid_kinit",
    "invalid_identifier",
    "invalid_hmac",
    "invalid_grant",
    "invalid_device_params",
    "invalid_device_fingerprint",
    "invalid_authentication_scheme",
    "internal_error",
    "existing_device_fingerprint",
    "device_blocked",
    "assertion_replay",
});

}  // namespace penvale
