#include "ui/flows/OperationCoordinator.h"

#include <cstdio>

#include <penvale/SigvoError.h>
#include <penvale/SigvoOperationsManager.h>
#include <penvale/SigvoOperationsManagerNonQual.h>

#include "core/Catching.h"
#include "core/Localization.h"
#include "ui/flows/ActionNavigationController.h"
#include "ui/flows/InfoRows.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/InfoViewController.h"
#include "ui/screens/OperationInfoViewController.h"
#include "ui/screens/PDFViewController.h"
#include "ui/views/Factories.h"

namespace penvale {

OperationCoordinator::OperationCoordinator(ViewController& rootVC, SigvoOperation operation, SigvoUser user,
                                           SigvoSignMode signMode, bool skipSnippet, bool isSelectionEnabled,
                                           Callback<SigvoApproveRequest> callback)
    : CoordinatorOf(rootVC, std::move(callback)),
      operation_(std::move(operation)),
      user_(std::move(user)),
      signMode_(signMode),
      skipSnippet_(skipSnippet),
      isSelectionEnabled_(isSelectionEnabled) {}

OperationCoordinator::~OperationCoordinator() {
    std::puts("OperationCoordinator has been deinited");
}

void OperationCoordinator::start() {
    const auto onListed = [this](const std::vector<SigvoOperation>& pending) {
        if (pending.empty()) return report(SigvoError::operationNotFound());
        checkOperationConsistency(pending.front());
    };
    SigvoOperationsManager::getOperationsList(user_, operation_.description.type, operation_.transactionId,
                                              onSuccessfulAnswer(onListed));
}

void OperationCoordinator::checkOperationConsistency(const SigvoOperation& pending) {
    const std::vector<SigvoDocument>& documents = pending.documents;
    if (documents.empty()) return present(&OperationCoordinator::startWithOperationInfo);

    operation_ = pending;
    documentsViewModels_ = makeViewModels(documents);
    if (skipSnippet_ && documents.size() == 1 && documents.front().isRawViewAvailable) {
        return present(&OperationCoordinator::startWithRawDocument);
    }
    if (const Result<void> checked = checkSnippets(documents); !checked) return report(checked.error());
    present(&OperationCoordinator::startWithDocumentsList);
}

void OperationCoordinator::present(void (OperationCoordinator::*showFirstScreen)()) {
    using Action = ActionNavigationController::Action;
    auto navigation = std::make_unique<ActionNavigationController>(
        Action{localized("action_confirm"), weakly([this] { confirm(); })},
        Action{localized("action_decline"), weakly([this] { showDeclineWarning(); })});
    navigationController_ = navigation.get();
    (this->*showFirstScreen)();
    rootViewController().present(std::move(navigation));
}

void OperationCoordinator::startWithOperationInfo() {
    auto screen = std::make_unique<InfoViewController>(localized("operation_info_title"),
                                                       parseCaption(operation_.description.caption));
    screen->cancelAction = closeHandler();
    navigationController_->pushViewController(std::move(screen));
}

void OperationCoordinator::startWithRawDocument() {
    const DocumentViewer viewer(user_, *navigationController_);
    viewer.showRaw(operation_.documents.front(), localized("operations_title"), closeHandler());
}

void OperationCoordinator::startWithDocumentsList() {
    const DocumentViewer viewer(user_, *navigationController_);
    viewer.showList(documentsViewModels_, localized("operations_title"), isSelectionEnabled(), closeHandler())
        .setRightBarButtonItem(makeOperationInfo(weakly([this] { showInfo(); })));

    navigationController_->actionBar().setSelectionBadgeVisible(isSelectionEnabled());
    navigationController_->onNavigationControllerWillShow =
        weakly([this](const ViewController& screen) { updateBarVisibility(&screen); });
    for (const auto& model : documentsViewModels_) {
        model->isSelected.addObserver(navigationController_->asObserver(), true, ObservableOptions::new_,
                                      weakly([this](bool, ObservableOptions) { handleSelection(); }));
    }
    handleSelection();
}

void OperationCoordinator::showInfo() {
    navigationController_->present(std::make_unique<OperationInfoViewController>(
        parseCaption(operation_.description.caption), [](ViewController& sheet) { sheet.dismiss(); }));
}

std::function<void()> OperationCoordinator::closeHandler() {
    return weakly([this] { reportAfterDismissing(*navigationController_, SigvoError::canceled()); });
}

bool OperationCoordinator::isSelectionEnabled() const {
    return isSelectionEnabled_ && documentsViewModels_.size() > 1;
}

std::vector<SigvoDocument> OperationCoordinator::selectedDocuments() const {
    std::vector<SigvoDocument> selected;
    for (const auto& model : documentsViewModels_) {
        if (model->isSelected.wrappedValue()) selected.push_back(model->document);
    }
    return selected;
}

void OperationCoordinator::handleSelection() {
    updateBarVisibility(navigationController_->topViewController());
    navigationController_->actionBar().updateSelectionBadgeText(formatted(
        localized("documents_selected"), {std::ssize(selectedDocuments()), std::ssize(documentsViewModels_)}));
}

void OperationCoordinator::updateBarVisibility(const ViewController* topScreen) {
    // Over one document of a selection, the buttons would seem to be about that document alone.
    const bool isReadingOne = isSelectionEnabled() && dynamic_cast<const PDFViewController*>(topScreen);
    navigationController_->actionBar().changeVisibility(isReadingOne || selectedDocuments().empty(), true);
}

void OperationCoordinator::confirm() {
    process(selectedDocuments(), {});
}

void OperationCoordinator::showDeclineWarning() {
    const std::vector<AlertAction> actions{
        {localized("decline_warning_action"), AlertAction::Style::default_, weakly([this] { decline(); })},
        {localized("action_cancel"), AlertAction::Style::cancel, {}}};
    navigationController_->present(std::make_unique<AlertController>("", localized("decline_warning_message"),
                                                                     AlertController::Style::alert, actions));
}

void OperationCoordinator::decline() {
    const std::vector<SigvoDocument> declined = selectedDocuments();
    // An approval that declines no document is the very one that confirms the operation.
    if (declined.empty()) return reportAfterDismissing(*navigationController_, SigvoError::canceled());
    process({}, declined);
}

void OperationCoordinator::process(const std::vector<SigvoDocument>& confirmedDocuments,
                                   const std::vector<SigvoDocument>& declinedDocuments) {
    const auto approve = [this, confirmedDocuments, declinedDocuments] {
        const auto request = catching([&] {
            return SigvoOperationsManagerNonQual::confirmOperation(operation_, confirmedDocuments, declinedDocuments,
                                                                   user_);
        });
        if (!request || signMode_ == SigvoSignMode::offline) return report(request);
        send(request.value());
    };
    navigationController_->dismissWithPassword(user_, thenOnSuccess(approve));
}

void OperationCoordinator::send(const SigvoApproveRequest& request) {
    const auto onSent = [this, request](const Result<void>& sent) {
        if (!sent) return report(SigvoError::confirmationError(request, sent.error().localizedDescription()));
        report(request);
    };
    SigvoOperationsManagerNonQual::confirmOperation(request, onAnswer(onSent));
}

}  // namespace penvale
