#include <penvale/SigvoOperationsManagerNonQual.h>

#include "api/ManagerCalls.h"
#include "keys/Approval.h"
#include "network/APIInteractor.h"

namespace penvale {

SigvoApproveRequest SigvoOperationsManagerNonQual::confirmOperation(
    const SigvoOperation& operation, const std::vector<SigvoDocument>& confirmedDocuments,
    const std::vector<SigvoDocument>& declinedDocuments, const SigvoUser& user) {
    checkUserState(user);
    return makeApproveRequest(operation, confirmedDocuments, declinedDocuments, user, std::nullopt,
                              *checkConfirmKey(user));
}

SigvoApproveRequest SigvoOperationsManagerNonQual::signDocumentsOffline(
    const std::vector<SigvoDocument>& confirmedDocuments, const std::vector<SigvoDocument>& declinedDocuments,
    const SigvoUser& user, const SigvoSignParams& signParams) {
    checkUserState(user);
    return makeApproveRequest(std::nullopt, confirmedDocuments, declinedDocuments, user, signParams,
                              *checkConfirmKey(user));
}

void SigvoOperationsManagerNonQual::confirmOperation(const SigvoApproveRequest& approveRequest,
                                                     Callback<void> callback) {
    withAuthKey(approveRequest.user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::confirmOperation(approveRequest, key); });
}

void SigvoOperationsManagerNonQual::signDocuments(const SigvoApproveRequest& approveRequest,
                                                  Callback<std::vector<SigvoSignResult>> callback) {
    withAuthKey(approveRequest.user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::signDocuments(approveRequest, key); });
}

void SigvoOperationsManagerNonQual::signDocuments(const std::vector<SigvoDocument>& confirmedDocuments,
                                                  const std::vector<SigvoDocument>& declinedDocuments,
                                                  const SigvoUser& user, const SigvoSignParams& signParams,
                                                  Callback<std::vector<SigvoSignResult>> callback) {
    attempt([&] {
        const auto approveRequest = signDocumentsOffline(confirmedDocuments, declinedDocuments, user, signParams);
        return APIInteractor::signDocuments(approveRequest, getAuthKeyHandle(user));
    }).observe(std::move(callback));
}

void SigvoOperationsManagerNonQual::getDocumentDescription(const std::string& documentId, const SigvoUser& user,
                                                           Callback<SigvoDocument> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::getDocumentDescription(documentId, user, key); });
}

void SigvoOperationsManagerNonQual::getDocumentPreview(const std::string& documentId, const SigvoUser& user,
                                                       Callback<Bytes> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::getDocumentPreview(documentId, user, key); });
}

void SigvoOperationsManagerNonQual::getDocumentRawPDF(const std::string& documentId,
                                                      std::optional<std::int64_t> pageOffset,
                                                      std::optional<std::int64_t> pageCount, const SigvoUser& user,
                                                      Callback<SigvoRawPDFData> callback) {
    withAuthKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::getDocumentRawPDF(documentId, pageOffset, pageCount, user, key);
    });
}

}  // namespace penvale
