#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <penvale/Bytes.h>
#include <penvale/Result.h>
#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoSignParams.h>
#include <penvale/SigvoSignResult.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// Operations and documents for a host that shows them itself. PenvaleSDK.h explains threads and errors.
class SigvoOperationsManagerNonQual {
public:
    SigvoOperationsManagerNonQual() = delete;

    /// Makes the approval of an operation, and sends nothing. Throws `userIsNotActivated`, `handleInvalid` or
    /// `EncodingError`.
    ///
    /// Two empty lists confirm the operation. So one without documents cannot be declined: make no approval for it.
    static SigvoApproveRequest confirmOperation(const SigvoOperation& operation,
                                                const std::vector<SigvoDocument>& confirmedDocuments,
                                                const std::vector<SigvoDocument>& declinedDocuments,
                                                const SigvoUser& user);

    /// The same for documents that belong to no operation.
    static SigvoApproveRequest signDocumentsOffline(const std::vector<SigvoDocument>& confirmedDocuments,
                                                    const std::vector<SigvoDocument>& declinedDocuments,
                                                    const SigvoUser& user, const SigvoSignParams& signParams);

    /// Sends an operation's approval, as the user for whom it was made. Fails at once with a key error; otherwise calls
    /// back on the request queue, where it may fail with a request error.
    static void confirmOperation(const SigvoApproveRequest& approveRequest, Callback<void> callback);

    /// The same for an approval of documents. Gives a result for each document.
    static void signDocuments(const SigvoApproveRequest& approveRequest,
                              Callback<std::vector<SigvoSignResult>> callback);

    /// Makes the approval and sends it. Fails at once with a key error or what `signDocumentsOffline` throws; otherwise
    /// calls back on the request queue, where it may fail with a request error.
    static void signDocuments(const std::vector<SigvoDocument>& confirmedDocuments,
                              const std::vector<SigvoDocument>& declinedDocuments, const SigvoUser& user,
                              const SigvoSignParams& signParams, Callback<std::vector<SigvoSignResult>> callback);

    /// Fails at once with a key error; otherwise calls back on the request queue, where it may fail with a request
    /// error.
    static void getDocumentDescription(const std::string& documentId, const SigvoUser& user,
                                       Callback<SigvoDocument> callback);

    /// The printable rendering, as one PDF. Fails and calls back as `getDocumentDescription` does.
    static void getDocumentPreview(const std::string& documentId, const SigvoUser& user, Callback<Bytes> callback);

    /// Pages of the raw rendering, as one PDF. Fails and calls back as `getDocumentDescription` does.
    static void getDocumentRawPDF(const std::string& documentId, std::optional<std::int64_t> pageOffset,
                                  std::optional<std::int64_t> pageCount, const SigvoUser& user,
                                  Callback<SigvoRawPDFData> callback);
};

}  // namespace penvale
