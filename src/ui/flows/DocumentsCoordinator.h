#pragma once

#include <optional>
#include <string>
#include <vector>

#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoSignResult.h>

#include "ui/flows/Coordinator.h"

namespace penvale {

class ActionNavigationController;

struct SignedDocuments {
    SigvoApproveRequest approveRequest;
    /// The server's answer. Offline there is none.
    std::vector<SigvoSignResult> results;
};

/// Shows the documents with the given identifiers for the person to sign all of them. One whose description cannot be
/// loaded is left out; if that is every one, the flow fails with the first error.
class DocumentsCoordinator final : public CoordinatorOf<SignedDocuments> {
public:
    DocumentsCoordinator(ViewController& rootVC, std::vector<std::string> documentsIDs, SigvoUser user,
                         SigvoSignParams signParams, SigvoSignMode signingMode, Callback<SignedDocuments> callback);

    void start() override;

private:
    /// One after the other, so that a flow which has ended asks for no more.
    void getDocumentsDescriptions(std::size_t firstIndex);
    void showDocuments();
    void requestPassword();
    void signDocuments();
    void send(const SigvoApproveRequest& request);

    std::vector<std::string> documentsIDs_;
    std::vector<SigvoDocument> documents_;
    std::optional<Error> firstLoadingError_;
    SigvoUser user_;
    SigvoSignParams signParams_;
    SigvoSignMode signingMode_;
    QPointer<ActionNavigationController> navigationController_;
};

}  // namespace penvale
