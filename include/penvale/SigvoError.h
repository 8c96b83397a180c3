#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <penvale/SigvoApproveRequest.h>

namespace penvale {

/// A failure that the SDK detected itself. Compare it with a case, `error == SigvoError::wrongPassword()`, or switch
/// over its `kind()`.
class SigvoError : public std::exception {
public:
    enum class Kind {
        installingCertificatesError,
        secureEnclaveError,
        pinRetrievingError,
        networkError,
        confirmationError,
        signingError,
        invalidDocument,
        downloadingError,
        wrongQR,
        internalError,
        missingRequiredData,
        unsupportedCertificate,
        devicePropertiesNotSet,
        selfRegistrationIsForbidden,
        qrTypeInvalid,
        activationRequired,
        deviceNotFound,
        verificationQRValueRequired,
        verificationDeclined,
        userExists,
        userDoesNotExist,
        storingError,
        userIsCreated,
        userIsInstalled,
        userIsNotVerified,
        userIsActive,
        userIsExpired,
        userIsInactive,
        approveRequired,
        userIsRejected,
        keyStatusInvalid,
        keyFlagsCorrupted,
        wrongPassword,
        userIsNotActivated,
        handleInvalid,
        encryptionError,
        decryptionError,
        keyActivationTypesAreMissing,
        connectionError,
        operationNotFound,
        canceled,
        forgotPIN,
    };

    /// The values of `networkError`: an HTTP status, or from 12001 on a connection error code.
    struct NetworkFailure {
        std::int64_t code = 0;
        std::optional<std::string> message;

        bool operator==(const NetworkFailure&) const = default;
    };

    /// The values of `confirmationError` and `signingError`.
    struct ApprovalFailure {
        SigvoApproveRequest approveRequest;
        std::string reason;

        bool operator==(const ApprovalFailure&) const = default;
    };

    /// Nothing, a case's one text, or its values.
    using Payload = std::variant<std::monostate, std::string, NetworkFailure, ApprovalFailure>;

    static SigvoError installingCertificatesError(std::string details);
    /// The device's key cannot be had, as when the keyring is locked or absent.
    static SigvoError secureEnclaveError(std::string details);
    static SigvoError pinRetrievingError(std::string reason);
    static SigvoError networkError(std::int64_t code, std::optional<std::string> message);
    static SigvoError confirmationError(SigvoApproveRequest approveRequest, std::string reason);
    static SigvoError signingError(SigvoApproveRequest approveRequest, std::string reason);
    static SigvoError invalidDocument(std::optional<std::string> details);
    static SigvoError downloadingError(std::optional<std::string> details);
    static SigvoError wrongQR(std::string value);

    static SigvoError internalError() { return SigvoError(Kind::internalError); }
    static SigvoError missingRequiredData() { return SigvoError(Kind::missingRequiredData); }
    static SigvoError unsupportedCertificate() { return SigvoError(Kind::unsupportedCertificate); }
    static SigvoError devicePropertiesNotSet() { return SigvoError(Kind::devicePropertiesNotSet); }
    static SigvoError selfRegistrationIsForbidden() { return SigvoError(Kind::selfRegistrationIsForbidden); }
    static SigvoError qrTypeInvalid() { return SigvoError(Kind::qrTypeInvalid); }
    static SigvoError activationRequired() { return SigvoError(Kind::activationRequired); }
    static SigvoError deviceNotFound() { return SigvoError(Kind::deviceNotFound); }
    static SigvoError verificationQRValueRequired() { return SigvoError(Kind::verificationQRValueRequired); }
    static SigvoError verificationDeclined() { return SigvoError(Kind::verificationDeclined); }
    static SigvoError userExists() { return SigvoError(Kind::userExists); }
    static SigvoError userDoesNotExist() { return SigvoError(Kind::userDoesNotExist); }
    static SigvoError storingError() { return SigvoError(Kind::storingError); }
    static SigvoError userIsCreated() { return SigvoError(Kind::userIsCreated); }
    static SigvoError userIsInstalled() { return SigvoError(Kind::userIsInstalled); }
    static SigvoError userIsNotVerified() { return SigvoError(Kind::userIsNotVerified); }
    static SigvoError userIsActive() { return SigvoError(Kind::userIsActive); }
    static SigvoError userIsExpired() { return SigvoError(Kind::userIsExpired); }
    static SigvoError userIsInactive() { return SigvoError(Kind::userIsInactive); }
    static SigvoError approveRequired() { return SigvoError(Kind::approveRequired); }
    static SigvoError userIsRejected() { return SigvoError(Kind::userIsRejected); }
    static SigvoError keyStatusInvalid() { return SigvoError(Kind::keyStatusInvalid); }
    static SigvoError keyFlagsCorrupted() { return SigvoError(Kind::keyFlagsCorrupted); }
    static SigvoError wrongPassword() { return SigvoError(Kind::wrongPassword); }
    static SigvoError userIsNotActivated() { return SigvoError(Kind::userIsNotActivated); }
    static SigvoError handleInvalid() { return SigvoError(Kind::handleInvalid); }
    static SigvoError encryptionError() { return SigvoError(Kind::encryptionError); }
    static SigvoError decryptionError() { return SigvoError(Kind::decryptionError); }
    static SigvoError keyActivationTypesAreMissing() { return SigvoError(Kind::keyActivationTypesAreMissing); }
    static SigvoError connectionError() { return SigvoError(Kind::connectionError); }
    static SigvoError operationNotFound() { return SigvoError(Kind::operationNotFound); }
    static SigvoError canceled() { return SigvoError(Kind::canceled); }
    static SigvoError forgotPIN() { return SigvoError(Kind::forgotPIN); }

    // Moving copies, so that no error is ever left without its text.
    SigvoError(const SigvoError&) = default;
    SigvoError& operator=(const SigvoError&) = default;

    Kind kind() const;
    const Payload& payload() const;

    /// A text for a person, in their language where the SDK has one.
    std::string errorDescription() const { return what(); }
    const char* what() const noexcept override;

    bool operator==(const SigvoError& other) const { return kind() == other.kind() && payload() == other.payload(); }

private:
    friend struct RecordAccess;
    struct State;

    explicit SigvoError(Kind kind, Payload payload = {});

    std::shared_ptr<const State> state_;
};

}  // namespace penvale
