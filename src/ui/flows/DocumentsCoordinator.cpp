/*
 * Loads the descriptions one by one, shows them in a list, and signs them once the password has
 * been given. `getDocumentsDescriptions` calls itself from its own callback and moves on to
 * `showDocuments` after the last index. From there the sign button leads through `requestPassword`
 * to `signDocuments`, which either reports the signed request as it is or passes it to `send`. The
 * members carry the state between these steps.
 */
#include "ui/flows/DocumentsCoordinator.h"

#include <penvale/SigvoError.h>
#include <penvale/SigvoOperationsManagerNonQual.h>

#include "core/Catching.h"
#include "core/Localization.h"
#include "core/Log.h"
#include "ui/flows/ActionNavigationController.h"
#include "ui/flows/DocumentViewer.h"

namespace penvale {

DocumentsCoordinator::DocumentsCoordinator(ViewController& rootVC, std::vector<std::string> documentsIDs,
                                           SigvoUser user, SigvoSignParams signParams, SigvoSignMode signingMode,
                                           Callback<SignedDocuments> callback)
    : CoordinatorOf(rootVC, std::move(callback)),
      documentsIDs_(std::move(documentsIDs)),
      user_(std::move(user)),
      signParams_(std::move(signParams)),
      signingMode_(signingMode) {}

void DocumentsCoordinator::start() {
    getDocumentsDescriptions(0);
}

void DocumentsCoordinator::getDocumentsDescriptions(std::size_t firstIndex) {
    // The index one past the end closes the recursion: three identifiers give requests for 0, 1
    // and 2, and the call with 3 shows the list.
    if (firstIndex == documentsIDs_.size()) return showDocuments();

    const auto onLoaded = [this, firstIndex](const Result<SigvoDocument>& document) {
        // Without the window there is nothing left to sign.
        if (!isOnScreen()) return report(SigvoError::canceled());
        if (document) {
            documents_.push_back(document.value());
        } else {
            logError(OSLog::common, "Не удалось загрузить документ " + documentsIDs_[firstIndex] +
                                        ". Ошибка: " + document.error().localizedDescription());
            // Later errors are only logged, and loading goes on with the next identifier in either
            // case.
            if (!firstLoadingError_) firstLoadingError_ = document.error();
        }
        getDocumentsDescriptions(firstIndex + 1);
    };
    SigvoOperationsManagerNonQual::getDocumentDescription(documentsIDs_[firstIndex], user_, onAnswer(onLoaded));
}

void DocumentsCoordinator::showDocuments() {
    // If one of three documents failed to load, the other two are shown and the error is not
    // reported. It counts only when nothing was loaded.
    if (documents_.empty() && firstLoadingError_) return report(*firstLoadingError_);
    if (const Result<void> checked = checkSnippets(documents_); !checked) return report(checked.error());

    auto navigation = std::make_unique<ActionNavigationController>(
        ActionNavigationController::Action{localized("action_sign"), weakly([this] { requestPassword(); })},
        std::nullopt);
    // Kept before ownership passes to the presenter, because the close and password steps need the
    // controller later.
    navigationController_ = navigation.get();
    const auto close = weakly([this] { reportAfterDismissing(*navigationController_, SigvoError::canceled()); });
    DocumentViewer(user_, *navigation).showList(makeViewModels(documents_), localized("documents_title"), false, close);
    rootViewController().present(std::move(navigation));
}

void DocumentsCoordinator::requestPassword() {
    navigationController_->dismissWithPassword(user_, thenOnSuccess([this] { signDocuments(); }));
}

void DocumentsCoordinator::signDocuments() {
    // Signing happens locally and may throw; `catching` turns that into a result, so the flow can
    // report it as its own failure.
    const auto request = catching(
        [this] { return SigvoOperationsManagerNonQual::signDocumentsOffline(documents_, {}, user_, signParams_); });
    if (!request) return report(request.error());
    if (signingMode_ == SigvoSignMode::offline) return report(SignedDocuments{request.value(), {}});
    send(request.value());
}

void DocumentsCoordinator::send(const SigvoApproveRequest& request) {
    const auto onSent = [this, request](const Result<std::vector<SigvoSignResult>>& results) {
        // The error carries the signed request along, so the caller still has it when sending
        // fails.
        if (!results) return report(SigvoError::signingError(request, results.error().localizedDescription()));
        report(SignedDocuments{request, results.value()});
    };
    SigvoOperationsManagerNonQual::signDocuments(request, onAnswer(onSent));
}

}  // namespace penvale
