#include "ui/flows/ApprovingService.h"

#include <QPointer>

#include <penvale/SigvoError.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "platform/Application.h"
#include "ui/flows/Presentation.h"
#include "ui/screens/ApprovingQRViewController.h"
#include "ui/theme/Styling.h"

namespace penvale {
namespace {

using Dialog = ApprovingQRViewController;

void handleAnswer(Dialog& dialog, const Result<SigvoUser>& answer, const Callback<SigvoUser>& callback) {
    if (!answer && answer.error() == SigvoError::approveRequired()) {
        dialog.setState(Dialog::Failed{answer.error().localizedDescription()});
    } else {
        dismissAndReport(dialog, callback, answer);
    }
}

void check(Dialog& dialog, const SigvoUser& user, const Callback<SigvoUser>& callback) {
    // The button is disabled only when the state is shown, which a second press can precede.
    if (std::holds_alternative<Dialog::Checking>(dialog.state())) return;
    dialog.setState(Dialog::Checking{});
    SigvoUsersManagerNonQual::checkApprovalStatus(user, [dialog = QPointer(&dialog), callback](const auto& answer) {
        onMainQueue([dialog, answer, callback] {
            if (dialog) handleAnswer(*dialog, answer, callback);
        });
    });
}

}  // namespace

void ApprovingService::showApprovingDialog(const SigvoUser& unapprovedUser, ViewController& presenter,
                                           Callback<SigvoUser> callback) {
    later(presenter, [user = unapprovedUser, &presenter, callback = std::move(callback)] {
        auto screen = std::make_unique<Dialog>(user.qrCode);
        screen->setActionHandler([&dialog = *screen, user, callback](Dialog::Action action) {
            if (action == Dialog::Action::check) return check(dialog, user, callback);
            dismissAndReport(dialog, callback, SigvoError::canceled());
        });
        presentInNavigationController(std::move(screen), presenter, Penvale::appearance().navigationControllers.main);
    });
}

}  // namespace penvale
