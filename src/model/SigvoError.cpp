/*
 * Builds errors that carry a kind, a payload and a text composed once, at construction. The
 * factories pick the payload type that fits their kind, and `describe` picks the text from both,
 * mostly by way of a key into the localized table. The three values then sit in one shared state,
 * which the accessors only read, so copies of an error lead to the same text and payload.
 */
#include <penvale/SigvoError.h>

#include "core/Localization.h"

namespace penvale {

namespace {

using Kind = SigvoError::Kind;

/// The key of the case's text in the table "Errors"; empty for a case whose values are its text.
std::string_view textKey(Kind kind) {
    // There is no default label, so a compiler that checks enumerators can point out a new kind
    // without a line here. Such a kind would fall through to the empty key at the end.
    switch (kind) {
        case Kind::installingCertificatesError: return "installing_certificates_error";
        // These two have no key. `describe` makes their text from the payload alone.
        case Kind::secureEnclaveError:
        case Kind::networkError: break;
        case Kind::pinRetrievingError: return "could_not_retrieve_pin";
        case Kind::wrongQR: return "scaner_wrong_qr";
        case Kind::confirmationError: return "confirmation_error";
        case Kind::signingError: return "signing_error";
        case Kind::invalidDocument: return "invalid_document";
        case Kind::downloadingError: return "downloading_error";
        case Kind::internalError: return "internal_error";
        case Kind::missingRequiredData: return "missing_required_data";
        case Kind::unsupportedCertificate: return "unsupported_certificate";
        case Kind::devicePropertiesNotSet: return "device_properties_not_set";
        case Kind::selfRegistrationIsForbidden: return "self_registration_is_forbidden";
        case Kind::qrTypeInvalid: return "qr_type_invalid";
        case Kind::activationRequired: return "activation_required";
        case Kind::deviceNotFound: return "device_not_found";
        case Kind::verificationQRValueRequired: return "verification_qr_value_required";
        case Kind::verificationDeclined: return "verification_declined";
        case Kind::userExists: return "user_exists";
        case Kind::userDoesNotExist: return "user_does_not_exist";
        case Kind::storingError: return "storing_error";
        case Kind::userIsCreated: return "user_is_created";
        case Kind::userIsInstalled: return "user_is_installed";
        case Kind::userIsNotVerified: return "user_is_not_verified";
        case Kind::userIsActive: return "user_is_active";
        case Kind::userIsExpired: return "user_is_expired";
        case Kind::userIsInactive: return "user_is_inactive";
        case Kind::approveRequired: return "approve_required";
        case Kind::userIsRejected: return "user_is_rejected";
        case Kind::keyStatusInvalid: return "key_status_invalid";
        case Kind::keyFlagsCorrupted: return "key_flags_corrupted";
        case Kind::wrongPassword: return "wrong_password";
        case Kind::userIsNotActivated: return "user_is_not_activated";
        case Kind::handleInvalid: return "handle_invalid";
        case Kind::encryptionError: return "encryption_error";
        case Kind::decryptionError: return "decryption_error";
        case Kind::keyActivationTypesAreMissing: return "key_activation_types_are_missing";
        case Kind::connectionError: return "connection_error";
        case Kind::operationNotFound: return "operation_not_found";
        case Kind::canceled: return "canceled";
        case Kind::forgotPIN: return "forgot_pin";
    }
    return {};
}

/// The text is a sentence of its own, and the details are the next one.
std::string withDetails(std::string text, std::string_view details) {
    // Drops a closing full stop so that the join does not double it: "Bad file." and "No pages"
    // give "Bad file. No pages", as does "Bad file" without its stop. For an empty text
    // `ends_with` is false, so `pop_back` never meets an empty string.
    if (text.ends_with('.')) text.pop_back();
    return text + ". " + std::string(details);
}

// Looks at the type of the payload first and at the kind only for payloads that hold a string or
// nothing.
std::string describe(Kind kind, const SigvoError::Payload& payload) {
    const std::string_view key = textKey(kind);
    // The key plays no part here: code 404 with the message "Not found" gives "404: Not found",
    // and without a message just "404".
    if (const auto* failure = std::get_if<SigvoError::NetworkFailure>(&payload)) {
        return std::to_string(failure->code) + (failure->message ? ": " + *failure->message : "");
    }
    // Only the reason goes into the text. The approve request stays in the payload for whoever
    // handles the error.
    if (const auto* failure = std::get_if<SigvoError::ApprovalFailure>(&payload)) {
        return localizedError(key, {failure->reason});
    }
    const auto* text = std::get_if<std::string>(&payload);
    // After this line `text` is not null, which the lines below rely on. `wrongQR` does hold a
    // string but leaves here too, so its value is found in `payload` and not in the description.
    if (!text || kind == Kind::wrongQR) return localizedError(key);
    if (kind == Kind::secureEnclaveError) return *text;
    if (kind == Kind::invalidDocument || kind == Kind::downloadingError) return withDetails(localizedError(key), *text);
    // The other kinds with a string pass it to `localizedError` as an argument, where the two
    // above append theirs as a second sentence.
    return localizedError(key, {*text});
}

// An absent text becomes the payload's default value, for which `describe` gives the plain text of
// the key. An empty string still counts as text and is appended: "Bad file" becomes "Bad file. ".
SigvoError::Payload optionalText(std::optional<std::string> text) {
    if (!text) return {};
    return *std::move(text);
}

}  // namespace

// The order of these members matters to the constructor, which fills them by position.
struct SigvoError::State {
    Kind kind;
    std::string description;
    Payload payload;
};

// A braced list is evaluated from left to right, so `describe` reads the payload before the last
// item moves it away. With `payload` ahead of `description` in `State`, the text would come from a
// moved-from value.
SigvoError::SigvoError(Kind kind, Payload payload)
    : state_(std::make_shared<State>(State{kind, describe(kind, payload), std::move(payload)})) {}

SigvoError SigvoError::installingCertificatesError(std::string details) {
    return SigvoError(Kind::installingCertificatesError, std::move(details));
}

SigvoError SigvoError::secureEnclaveError(std::string details) {
    return SigvoError(Kind::secureEnclaveError, std::move(details));
}

SigvoError SigvoError::pinRetrievingError(std::string reason) {
    return SigvoError(Kind::pinRetrievingError, std::move(reason));
}

SigvoError SigvoError::networkError(std::int64_t code, std::optional<std::string> message) {
    return SigvoError(Kind::networkError, NetworkFailure{code, std::move(message)});
}

SigvoError SigvoError::confirmationError(SigvoApproveRequest approveRequest, std::string reason) {
    return SigvoError(Kind::confirmationError, ApprovalFailure{std::move(approveRequest), std::move(reason)});
}

SigvoError SigvoError::signingError(SigvoApproveRequest approveRequest, std::string reason) {
    return SigvoError(Kind::signingError, ApprovalFailure{std::move(approveRequest), std::move(reason)});
}

SigvoError SigvoError::invalidDocument(std::optional<std::string> details) {
    return SigvoError(Kind::invalidDocument, optionalText(std::move(details)));
}

SigvoError SigvoError::downloadingError(std::optional<std::string> details) {
    return SigvoError(Kind::downloadingError, optionalText(std::move(details)));
}

SigvoError SigvoError::wrongQR(std::string value) {
    return SigvoError(Kind::wrongQR, std::move(value));
}

Kind SigvoError::kind() const {
    return state_->kind;
}

// The reference points into the shared state and holds as long as some copy of the error does.
const SigvoError::Payload& SigvoError::payload() const {
    return state_->payload;
}

// Nothing is looked up or allocated here, which suits `noexcept`. The pointer is valid while a
// copy of the error lives, and the text keeps the language it had at construction.
const char* SigvoError::what() const noexcept {
    return state_->description.c_str();
}

}  // namespace penvale
