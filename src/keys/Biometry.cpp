#include "keys/Biometry.h"

#include <penvale/SigvoError.h>

#include "core/Localization.h"
#include "core/Log.h"
#include "core/Text.h"
#include "platform/KeychainStore.h"

namespace penvale {
namespace {

KeychainItem passwordItem(const std::string& account) {
    return {Biometry::biometryService, account};
}

SecureString repairedText(ByteView bytes) {
    std::string text = utf8String(bytes);
    SecureString secret(text);
    wipe(text.data(), text.size());
    return secret;
}

bool isCancellation(const Error& error) {
    using enum BiometricError::Code;
    const auto* biometric = error.as<BiometricError>();
    if (!biometric) return false;
    const auto code = biometric->code();
    return code == appCancel || code == systemCancel || code == userCancel || code == userFallback;
}

Biometry::BiometryResult failedCheck(const std::optional<Error>& error) {
    if (!error) return SigvoError::pinRetrievingError("Undefined error");
    if (isCancellation(*error)) return Biometry::Canceled();
    return *error;
}

Biometry::BiometryResult failedLookup(OSStatus status) {
    if (status == errSecItemNotFound) return Biometry::Missing();
    if (status == errSecUserCanceled) return Biometry::Canceled();
    if (status != errSecDecode) return SigvoError::pinRetrievingError(description(status));
    log(OSLog::keychain, "Could't get the password. Reason: " + description(status));
    return Biometry::Missing();
}

}  // namespace

BiometryType Biometry::availableType() {
    return BiometricAuthenticator::shared()->availableType();
}

void Biometry::store(std::string_view password, const std::string& account) {
    log(OSLog::keychain, "Storing a password using biometry context for " + account);
    const auto keychain = KeychainStore::shared();
    const KeychainItem item = passwordItem(account);
    const bool exists = keychain->find(item).status == errSecSuccess;
    log(OSLog::keychain, exists ? "Updating current item" : "Creating new item");
    const OSStatus status = exists ? keychain->update(item, asBytes(password)) : keychain->add(item, asBytes(password));
    if (status == errSecSuccess) return;
    const std::string failure = exists ? "Could not update the item." : "Could not save the item.";
    logError(OSLog::keychain, failure + " OSStatus: " + description(status));
}

void Biometry::retrievePassword(const std::string& account, std::function<void(const BiometryResult&)> callback) {
    log(OSLog::keychain, "Checking a password with biometry context for " + account);
    const auto found = KeychainStore::shared()->find(passwordItem(account));
    log(OSLog::keychain, "Result: " + description(found.status));
    if (found.status != errSecSuccess) return callback(failedLookup(found.status));

    auto reply = [password = repairedText(found.data), callback = std::move(callback)](
                     bool success, const std::optional<Error>& error) {
        callback(success ? Retrieved{password} : failedCheck(error));
    };
    BiometricAuthenticator::shared()->evaluate(localized("access_to_pin"), std::move(reply));
}

void Biometry::removePassword(const std::string& account) {
    log(OSLog::keychain, "Removing existing password with biometry context");
    const OSStatus status = KeychainStore::shared()->remove(passwordItem(account));
    if (status != errSecSuccess) log(OSLog::keychain, "Could't remove the password. Reason: " + description(status));
}

}  // namespace penvale
