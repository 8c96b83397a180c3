#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <penvale/Bytes.h>
#include <penvale/Result.h>
#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoOperationInfo.h>
#include <penvale/SigvoSignParams.h>
#include <penvale/SigvoSignResult.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// Operations and documents, with the SDK's screens wherever a person is needed. `SigvoOperationsManagerNonQual` serves
/// a host that draws its own. PenvaleSDK.h explains threads and errors.
class SigvoOperationsManager {
public:
    SigvoOperationsManager() = delete;

    /// The operations that wait for the user, as the server filters and orders them. Fails at once with
    /// `userIsNotActivated` or a key error; otherwise calls back on the request queue, where it may fail with a request
    /// error.
    static void getOperationsList(const SigvoUser& user, const std::optional<std::string>& operationType,
                                  const std::optional<std::string>& operationId,
                                  Callback<std::vector<SigvoOperation>> callback);

    /// How operations have fared. Fails at once with a key error, or with `missingRequiredData` for an interval that
    /// cannot be rounded to a whole number; otherwise calls back on the request queue, where it may fail with a request
    /// error.
    static void getOperationsInfo(const SigvoUser& user, std::optional<double> interval,
                                  const std::optional<std::string>& operationId,
                                  Callback<std::vector<SigvoOperationInfo>> callback);

    /// Gives the new document's identifier. Fails at once with `userIsNotActivated` or a key error; otherwise calls
    /// back on the request queue, where it may fail with a request error.
    static void uploadDocument(Bytes documentContent, const std::string& title,
                               const std::optional<std::string>& snippetTemplate,
                               const std::optional<std::string>& previewTemplate, const SigvoUser& user,
                               Callback<std::string> callback);

    /// Gives the file that holds the document's content until `Penvale::clearCache`. Answers at once when the file is
    /// there, and with `filesystem_error` or a key error; otherwise calls back on the request queue, where it may fail
    /// with a request error or `downloadingError`.
    static void getDocumentBinaryData(const std::string& documentId, const SigvoUser& user,
                                      Callback<std::filesystem::path> callback);

    /// Sends an operation's approval that was made offline. Fails at once with a key error; otherwise calls back on the
    /// request queue, where it may fail with a request error.
    static void confirmOperation(const SigvoApproveRequest& approveRequest, Callback<void> callback);

    /// The same for an approval of documents. Gives a result for each document.
    static void signDocuments(const SigvoApproveRequest& approveRequest,
                              Callback<std::vector<SigvoSignResult>> callback);

    // The members below show screens and are defined in `Penvale::UI`.

    /// Shows the operation for the person to confirm or decline, and gives the approval, which it has sent unless the
    /// mode is `offline`. Calls back on the main queue, where it may fail with `userIsNotActivated`,
    /// `operationNotFound`, `confirmationError` or a flow error.
    ///
    /// No approval can decline an operation without documents. If the person declines one, nothing is signed or sent:
    /// the flow fails with `canceled`, and the operation stays pending at the server.
    static void confirmOperation(const SigvoOperation& operation, const SigvoUser& user, SigvoSignMode signMode,
                                 bool skipSnippet, bool isSelectionEnabled, Callback<SigvoApproveRequest> callback);

    /// Shows the documents for the person to sign. One that cannot be loaded is left out, unless that is all of them.
    /// Calls back on the main queue, where it may fail with `userIsNotActivated`, `signingError` or a flow error.
    static void signDocuments(const std::vector<std::string>& documentsIDs, const SigvoUser& user,
                              const SigvoSignParams& signParams, Callback<std::vector<SigvoSignResult>> callback);

    /// The same, but gives the approval instead of sending it.
    static void signDocumentsOffline(const std::vector<std::string>& documentsIDs, const SigvoUser& user,
                                     const SigvoSignParams& signParams, Callback<SigvoApproveRequest> callback);
};

}  // namespace penvale
