#include <penvale/SigvoOperationsManager.h>
#include <penvale/SigvoOperationsManagerNonQual.h>

#include "api/ManagerCalls.h"
#include "network/APIInteractor.h"

namespace penvale {

void SigvoOperationsManager::getOperationsList(const SigvoUser& user, const std::optional<std::string>& operationType,
                                               const std::optional<std::string>& operationId,
                                               Callback<std::vector<SigvoOperation>> callback) {
    attempt([&] {
        checkUserState(user);
        return APIInteractor::getOperationsList(user, operationType, operationId, getAuthKeyHandle(user));
    }).observe(std::move(callback));
}

void SigvoOperationsManager::getOperationsInfo(const SigvoUser& user, std::optional<double> interval,
                                               const std::optional<std::string>& operationId,
                                               Callback<std::vector<SigvoOperationInfo>> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::getOperationsInfo(user, interval, operationId, key); });
}

void SigvoOperationsManager::uploadDocument(Bytes documentContent, const std::string& title,
                                            const std::optional<std::string>& snippetTemplate,
                                            const std::optional<std::string>& previewTemplate, const SigvoUser& user,
                                            Callback<std::string> callback) {
    attempt([&] {
        checkUserState(user);
        return APIInteractor::uploadDocument(std::move(documentContent), title, snippetTemplate, previewTemplate, user,
                                             getAuthKeyHandle(user));
    }).observe(std::move(callback));
}

void SigvoOperationsManager::getDocumentBinaryData(const std::string& documentId, const SigvoUser& user,
                                                   Callback<std::filesystem::path> callback) {
    attempt([&]() -> Future<std::filesystem::path> {
        const auto file = APIInteractor::cacheFile(documentId, user);
        std::error_code unreadable;
        if (std::filesystem::exists(file, unreadable)) return Promise<std::filesystem::path>(file);
        return APIInteractor::getDocumentBinaryData(documentId, user, getAuthKeyHandle(user));
    }).observe(std::move(callback));
}

void SigvoOperationsManager::confirmOperation(const SigvoApproveRequest& approveRequest, Callback<void> callback) {
    SigvoOperationsManagerNonQual::confirmOperation(approveRequest, std::move(callback));
}

void SigvoOperationsManager::signDocuments(const SigvoApproveRequest& approveRequest,
                                           Callback<std::vector<SigvoSignResult>> callback) {
    SigvoOperationsManagerNonQual::signDocuments(approveRequest, std::move(callback));
}

}  // namespace penvale
