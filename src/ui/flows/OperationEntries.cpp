#include "ui/flows/DocumentsCoordinator.h"
#include "ui/flows/MainCoordinator.h"
#include "ui/flows/OperationCoordinator.h"

namespace penvale {

Future<SigvoApproveRequest> MainCoordinator::confirmOperation(const SigvoOperation& operation, const SigvoUser& user,
                                                              SigvoSignMode signMode, bool skipSnippet,
                                                              bool isSelectionEnabled) {
    return run<OperationCoordinator>(operation, user, signMode, skipSnippet, isSelectionEnabled);
}

Future<std::vector<SigvoSignResult>> MainCoordinator::signDocuments(const std::vector<std::string>& documentsIDs,
                                                                    const SigvoUser& user,
                                                                    const SigvoSignParams& signParams) {
    return run<DocumentsCoordinator>(documentsIDs, user, signParams, SigvoSignMode::online)
        .transformed([](const SignedDocuments& outcome) { return outcome.results; });
}

Future<SigvoApproveRequest> MainCoordinator::signDocumentsOffline(const std::vector<std::string>& documentsIDs,
                                                                  const SigvoUser& user,
                                                                  const SigvoSignParams& signParams) {
    return run<DocumentsCoordinator>(documentsIDs, user, signParams, SigvoSignMode::offline)
        .transformed([](const SignedDocuments& outcome) { return outcome.approveRequest; });
}

}  // namespace penvale
