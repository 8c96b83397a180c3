#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QPointer>

#include <penvale/Result.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoUser.h>

#include "ui/kit/NavigationController.h"
#include "ui/views/DocumentViewModel.h"

namespace penvale {

using DocumentViewModels = std::vector<std::shared_ptr<DocumentViewModel>>;

/// All are selected.
DocumentViewModels makeViewModels(const std::vector<SigvoDocument>& documents);

/// Fails with `invalidDocument` unless each of them has a snippet for its card.
Result<void> checkSnippets(const std::vector<SigvoDocument>& documents);

/// Pushes the screens in which a person reads documents, and fetches what they show. A failed fetch is told in an alert
/// and ends nothing. The screens keep what they need, so the viewer may go before them.
class DocumentViewer {
public:
    DocumentViewer(SigvoUser user, NavigationController& navigationController)
        : user_(std::move(user)), navigationController_(&navigationController) {}

    /// The cards, whose buttons lead to the printable and the raw view of their document.
    ViewController& showList(const DocumentViewModels& models, const std::string& title, bool isSelectionEnabled,
                             const std::function<void()>& onClose) const;

    /// The raw view, page by page. It has a close button only if there is a handler for it.
    void showRaw(const SigvoDocument& document, const std::string& title,
                 const std::function<void()>& onClose = {}) const;

private:
    void showMore(const SigvoDocument& document) const;
    void showDetails(const SigvoDocument& document) const;
    void showPreview(const SigvoDocument& document) const;

    SigvoUser user_;
    QPointer<NavigationController> navigationController_;
};

}  // namespace penvale
