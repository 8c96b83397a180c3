#include <penvale/SigvoError.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "api/ManagerCalls.h"
#include "core/Log.h"
#include "core/RecordAccess.h"
#include "network/APIInteractor.h"
#include "storage/StorageManager.h"

namespace penvale {

void SigvoUsersManagerNonQual::createSigvoUserWithInitQR(
    const SigvoQRCodeKinit& qrCode, const std::optional<PushNotificationsData>& pushNotificationsData,
    const std::string& deviceName, const std::optional<std::string>& externalId,
    const std::optional<std::string>& alias, Callback<SigvoUser> callback) {
    attempt([&] {
        const auto* key = std::get_if<KeyDataHandle>(&internal(qrCode).content);
        if (!key) throw SigvoError::activationRequired();
        return APIInteractor::createSigvoUserWithKInit(qrCode, pushNotificationsData, deviceName, externalId, alias,
                                                       *key);
    }).observe(std::move(callback));
}

void SigvoUsersManagerNonQual::createSigvoUser(const URL& serviceURL,
                                               const std::optional<PushNotificationsData>& pushNotificationsData,
                                               const std::string& deviceName,
                                               const std::optional<std::string>& externalId,
                                               const std::optional<std::string>& alias, Callback<SigvoUser> callback) {
    APIInteractor::createSigvoUser(serviceURL, pushNotificationsData, deviceName, externalId, alias, std::nullopt)
        .observe(std::move(callback));
}

void SigvoUsersManagerNonQual::createSigvoUserWithApproval(
    const URL& serviceURL, const std::string& uid, const std::optional<PushNotificationsData>& pushNotificationsData,
    const std::string& deviceName, const std::optional<std::string>& externalId,
    const std::optional<std::string>& alias, Callback<SigvoUser> callback) {
    APIInteractor::createSigvoUser(serviceURL, pushNotificationsData, deviceName, externalId, alias, uid)
        .observe(std::move(callback));
}

void SigvoUsersManagerNonQual::store(const SigvoUser& user, const std::string& name, std::string_view password,
                                     Callback<SigvoUser> callback) {
    attempt([&]() -> Future<SigvoUser> {
        if (StorageManager::entity(user)) return Promise<SigvoUser>(user);
        const SigvoUser stored = StorageManager::store(user, name, password);
        return APIInteractor::confirm(stored, getAuthKeyHandle(stored));
    }).observe(std::move(callback));
}

void SigvoUsersManagerNonQual::submitPassword(const SigvoUser& user, std::string_view password) {
    if (!StorageManager::entity(user)) throw SigvoError::userDoesNotExist();
    log(OSLog::security, "Submitting password");
    HandlesManager::main().add(getConfirmKeyHandle(user, password), HandlesManager::HandleType::hmac, user);
}

void SigvoUsersManagerNonQual::changePassword(const SigvoUser& user, std::string_view newPassword) {
    StorageManager::changePassword(user, newPassword);
}

void SigvoUsersManagerNonQual::acceptAccountChanges(const SigvoUser& user,
                                                    const std::optional<SigvoQRCodeVerification>& verificationQRCode,
                                                    Callback<SigvoUser> callback) {
    attempt([&] {
        const KeyLease confirmKey = cachedConfirmKey(user);
        return APIInteractor::verify(user, verificationQRCode, getAuthKeyHandle(user), *confirmKey);
    }).observe(std::move(callback));
}

void SigvoUsersManagerNonQual::checkApprovalStatus(const SigvoUser& user, Callback<SigvoUser> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::checkApprovalStatus(user, key); });
}

void SigvoUsersManagerNonQual::revoke(const SigvoUser& user, Callback<void> callback) {
    attempt([&] {
        return APIInteractor::revoke(user.penvaleKeyId, user, *cachedConfirmKey(user));
    }).observe(std::move(callback));
}

}  // namespace penvale
