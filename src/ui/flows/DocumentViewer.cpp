/*
 * Opens document screens on a navigation controller and fills them from server calls. `showList`
 * is the usual way in: its cards lead through `showMore` or `showDetails` to the preview or the
 * raw view. Each fetching screen gets a callback from `addingTo`, which holds only guarded
 * pointers, so a late reply cannot touch a screen that has been destroyed.
 */
#include "ui/flows/DocumentViewer.h"

#include <algorithm>

#include <penvale/SigvoError.h>
#include <penvale/SigvoOperationsManagerNonQual.h>

#include "core/Localization.h"
#include "platform/Application.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/ContinuousPDFViewController.h"
#include "ui/screens/DocumentsViewController.h"

namespace penvale {
namespace {

constexpr std::int64_t pagesPerRequest = 1;

void showError(const Error& error, ViewController& presenter) {
    const AlertAction close{localized("action_close"), AlertAction::Style::cancel, {}};
    presenter.present(std::make_unique<AlertController>("", error.localizedDescription(), AlertController::Style::alert,
                                                        std::vector{close}));
}

/// A callback that adds the reply to `screen`. By then the person may have left that screen, or the whole flow.
template <class Screen>
auto addingTo(Screen& screen, const QPointer<NavigationController>& navigation) {
    return [screen = QPointer(&screen), navigation](const auto& reply) {
        // The pointers are tested on the main queue, not when the reply arrives, since the screen
        // may be destroyed in between. A page needs its own screen, but an error needs only the
        // navigation, so it is still shown after the person has gone back to the list.
        onMainQueue([screen, navigation, reply] {
            if (reply && screen) screen->add(reply.value());
            if (!reply && navigation) showError(reply.error(), *navigation);
        });
    };
}

}  // namespace

DocumentViewModels makeViewModels(const std::vector<SigvoDocument>& documents) {
    DocumentViewModels models;
    for (const SigvoDocument& each : documents) models.push_back(std::make_shared<DocumentViewModel>(each, true));
    return models;
}

Result<void> checkSnippets(const std::vector<SigvoDocument>& documents) {
    // An empty list passes. Otherwise one document without a snippet is enough to fail the whole
    // list.
    if (std::ranges::all_of(documents, &SigvoDocument::isSnippetViewAvailable)) return {};
    return SigvoError::invalidDocument(localized("operations_error_snippet_missing"));
}

ViewController& DocumentViewer::showList(const DocumentViewModels& models, const std::string& title,
                                         bool isSelectionEnabled, const std::function<void()>& onClose) const {
    // Copies the viewer instead of capturing `this`, so the buttons go on working when the viewer
    // was only a temporary of the caller.
    const auto onAction = [*this, onClose](const DocumentsViewController::Action& action) {
        if (const auto* more = std::get_if<DocumentsViewController::More>(&action)) {
            showMore(more->model->document);
        } else if (const auto* details = std::get_if<DocumentsViewController::Details>(&action)) {
            showDetails(details->model->document);
        } else {
            onClose();
        }
    };
    auto list = std::make_unique<DocumentsViewController>(models, title, isSelectionEnabled, onAction);
    // Taken before the move, after which `list` is null; the navigation owns the screen from then
    // on.
    ViewController& shown = *list;
    navigationController_->pushViewController(std::move(list));
    return shown;
}

void DocumentViewer::showRaw(const SigvoDocument& document, const std::string& title,
                             const std::function<void()>& onClose) const {
    auto screen = onClose ? std::make_unique<ContinuousPDFViewController>([onClose](ViewController&) { onClose(); })
                          : std::make_unique<ContinuousPDFViewController>();
    screen->setTitle(title);
    // The screen drives the loading by asking for an offset: a request for offset 4 fetches
    // `pagesPerRequest` pages from there, which is one. The handler keeps its own copies of the
    // identifier and the user, as `document` is only borrowed.
    screen->onRequestData = [id = document.id, user = user_,
                             callback = addingTo(*screen, navigationController_)](std::int64_t offset) {
        SigvoOperationsManagerNonQual::getDocumentRawPDF(id, offset, pagesPerRequest, user, callback);
    };
    navigationController_->pushViewController(std::move(screen));
}

void DocumentViewer::showMore(const SigvoDocument& document) const {
    using enum AlertAction::Style;
    const std::vector<AlertAction> actions{
        {localized("action_more_print"), default_, [*this, document] { showPreview(document); }},
        {localized("action_more_raw"), default_, [*this, document] { showRaw(document, document.documentInfo); }},
        {localized("action_cancel"), cancel, {}}};
    navigationController_->present(
        std::make_unique<AlertController>("", "", AlertController::Style::actionSheet, actions));
}

void DocumentViewer::showDetails(const SigvoDocument& document) const {
    // Opens a view directly only when exactly one is available. With both or neither there is no
    // single choice, so nothing opens here.
    if (document.isPrintableViewAvailable == document.isRawViewAvailable) return;
    if (document.isPrintableViewAvailable) return showPreview(document);
    showRaw(document, document.documentInfo);
}

void DocumentViewer::showPreview(const SigvoDocument& document) const {
    auto screen = std::make_unique<PDFViewController>();
    screen->setTitle(document.documentInfo);
    // Has to be made while `screen` still owns the view. The request follows the push, so the
    // screen is already in place when the reply comes.
    const auto callback = addingTo(*screen, navigationController_);
    navigationController_->pushViewController(std::move(screen));
    SigvoOperationsManagerNonQual::getDocumentPreview(document.id, user_, callback);
}

}  // namespace penvale
