#include <penvale/SigvoCertificatesManager.h>

#include "api/ManagerCalls.h"
#include "network/APIInteractor.h"

namespace penvale {

void SigvoCertificatesManager::createCertificate(const SigvoUser& user, const std::map<std::string, std::string>& dn,
                                                 const std::string& templateId, std::int64_t caId,
                                                 Callback<SigvoCertificate> callback) {
    withConfirmKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::createCertificate(user, dn, templateId, caId, key);
    });
}

void SigvoCertificatesManager::listCertificates(const SigvoUser& user,
                                                Callback<std::vector<SigvoCertificate>> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::listCertificates(user, key); });
}

void SigvoCertificatesManager::deleteCertificate(const SigvoUser& user,
                                                 const std::optional<std::string>& sigvoCertificateId,
                                                 const std::optional<std::string>& sigvoRequestId,
                                                 Callback<void> callback) {
    withConfirmKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::deleteCertificate(user, sigvoCertificateId, sigvoRequestId, key);
    });
}

void SigvoCertificatesManager::setCertificate(const SigvoUser& user, const std::string& certContent,
                                              Callback<void> callback) {
    withConfirmKey(user, std::move(callback),
                   [&](KeyDataHandle key) { return APIInteractor::setCertificate(user, certContent, key); });
}

void SigvoCertificatesManager::setCertificateFriendlyName(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                          const std::string& friendlyName, Callback<void> callback) {
    withAuthKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::setCertificateFriendlyName(user, sigvoCertificateId, friendlyName, key);
    });
}

void SigvoCertificatesManager::setDefaultCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                     Callback<void> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::setDefaultCertificate(user, sigvoCertificateId, key); });
}

void SigvoCertificatesManager::revokeCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                 std::optional<double> revokeAt, CertificateRevokingReason reason,
                                                 Callback<void> callback) {
    withConfirmKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::revokeCertificate(user, sigvoCertificateId, revokeAt, reason, key);
    });
}

void SigvoCertificatesManager::suspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                  std::optional<double> from, double to, Callback<void> callback) {
    withConfirmKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::suspendCertificate(user, sigvoCertificateId, from, to, key);
    });
}

void SigvoCertificatesManager::unSuspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                    Callback<void> callback) {
    withConfirmKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::unSuspendCertificate(user, sigvoCertificateId, key);
    });
}

}  // namespace penvale
