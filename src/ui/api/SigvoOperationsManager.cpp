#include <penvale/SigvoOperationsManager.h>

#include "ui/flows/MainCoordinator.h"

namespace penvale {

void SigvoOperationsManager::confirmOperation(const SigvoOperation& operation, const SigvoUser& user,
                                              SigvoSignMode signMode, bool skipSnippet, bool isSelectionEnabled,
                                              Callback<SigvoApproveRequest> callback) {
    MainCoordinator::confirmOperation(operation, user, signMode, skipSnippet, isSelectionEnabled)
        .observe(std::move(callback));
}

void SigvoOperationsManager::signDocuments(const std::vector<std::string>& documentsIDs, const SigvoUser& user,
                                           const SigvoSignParams& signParams,
                                           Callback<std::vector<SigvoSignResult>> callback) {
    MainCoordinator::signDocuments(documentsIDs, user, signParams).observe(std::move(callback));
}

void SigvoOperationsManager::signDocumentsOffline(const std::vector<std::string>& documentsIDs, const SigvoUser& user,
                                                  const SigvoSignParams& signParams,
                                                  Callback<SigvoApproveRequest> callback) {
    MainCoordinator::signDocumentsOffline(documentsIDs, user, signParams).observe(std::move(callback));
}

}  // namespace penvale
