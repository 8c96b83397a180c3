#pragma once

#include <vector>

#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoSignParams.h>

#include "ui/flows/Coordinator.h"
#include "ui/flows/DocumentViewer.h"

namespace penvale {

class ActionNavigationController;

/// Shows an operation that is still pending, as its information, as one raw document or as a list of documents. Reports
/// the approval with which the person confirmed or declined it, or `canceled` if they decline one without documents.
class OperationCoordinator final : public CoordinatorOf<SigvoApproveRequest> {
public:
    OperationCoordinator(ViewController& rootVC, SigvoOperation operation, SigvoUser user, SigvoSignMode signMode,
                         bool skipSnippet, bool isSelectionEnabled, Callback<SigvoApproveRequest> callback);

    /// Says so on the standard output, whatever the log level.
    ~OperationCoordinator() override;

    void start() override;

private:
    void checkOperationConsistency(const SigvoOperation& pending);
    void present(void (OperationCoordinator::*showFirstScreen)());
    void startWithOperationInfo();
    void startWithRawDocument();
    void startWithDocumentsList();
    void showInfo();
    std::function<void()> closeHandler();

    /// There is nothing to choose among fewer than two documents.
    bool isSelectionEnabled() const;
    std::vector<SigvoDocument> selectedDocuments() const;
    void handleSelection();
    void updateBarVisibility(const ViewController* topScreen);

    void confirm();
    void showDeclineWarning();
    void decline();
    void process(const std::vector<SigvoDocument>& confirmedDocuments,
                 const std::vector<SigvoDocument>& declinedDocuments);
    void send(const SigvoApproveRequest& request);

    SigvoOperation operation_;
    DocumentViewModels documentsViewModels_;
    SigvoUser user_;
    SigvoSignMode signMode_;
    bool skipSnippet_;
    bool isSelectionEnabled_;
    QPointer<ActionNavigationController> navigationController_;
};

}  // namespace penvale
