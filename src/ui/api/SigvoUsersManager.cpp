#include <penvale/SigvoUsersManager.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "ui/flows/MainCoordinator.h"

namespace penvale {

void SigvoUsersManager::createSigvoUserWithInitQR(const std::string& name,
                                                  const std::optional<PushNotificationsData>& pushNotificationsData,
                                                  const std::string& deviceName,
                                                  const std::optional<std::string>& externalId,
                                                  const std::optional<std::string>& alias, bool requirePassword,
                                                  Callback<SigvoUser> callback) {
    MainCoordinator::createUser(KInit(), {name, pushNotificationsData, deviceName, externalId, alias, requirePassword})
        .observe(std::move(callback));
}

void SigvoUsersManager::createSigvoUser(const URL& serviceURL, const std::string& name,
                                        const std::optional<PushNotificationsData>& pushNotificationsData,
                                        const std::string& deviceName, const std::optional<std::string>& externalId,
                                        const std::optional<std::string>& alias, bool requirePassword,
                                        Callback<SigvoUser> callback) {
    MainCoordinator::createUser(CreateOn{serviceURL},
                                {name, pushNotificationsData, deviceName, externalId, alias, requirePassword})
        .observe(std::move(callback));
}

void SigvoUsersManager::createSigvoUserWithApproval(const URL& serviceURL, const std::string& uid,
                                                    const std::string& name,
                                                    const std::optional<PushNotificationsData>& pushNotificationsData,
                                                    const std::string& deviceName,
                                                    const std::optional<std::string>& externalId,
                                                    const std::optional<std::string>& alias, bool requirePassword,
                                                    Callback<SigvoUser> callback) {
    MainCoordinator::createUser(CreateFor{uid, serviceURL},
                                {name, pushNotificationsData, deviceName, externalId, alias, requirePassword})
        .observe(std::move(callback));
}

void SigvoUsersManager::acceptAccountChanges(const SigvoUser& user, Callback<SigvoUser> callback) {
    MainCoordinator::acceptAccountChanges(user).observe(std::move(callback));
}

void SigvoUsersManager::checkApprovalStatus(const SigvoUser& unapprovedUser, bool checkOnly,
                                            Callback<SigvoUser> callback) {
    if (checkOnly) return SigvoUsersManagerNonQual::checkApprovalStatus(unapprovedUser, std::move(callback));
    MainCoordinator::checkApprovalStatus(unapprovedUser).observe(std::move(callback));
}

void SigvoUsersManager::submitPassword(const SigvoUser& user, Callback<void> callback) {
    MainCoordinator::submitPassword(user).observe(std::move(callback));
}

void SigvoUsersManager::changePassword(const SigvoUser& user, Callback<void> callback) {
    MainCoordinator::changePassword(user).observe(std::move(callback));
}

void SigvoUsersManager::revoke(const SigvoUser& user, Callback<void> callback) {
    MainCoordinator::revoke(user).observe(std::move(callback));
}

}  // namespace penvale
