#include "ui/flows/ActionNavigationController.h"

#include <penvale/SigvoError.h>

#include "core/Log.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/Presentation.h"
#include "ui/theme/Styling.h"
#include "ui/views/DynamicStylizableButton.h"

namespace penvale {

ActionNavigationController::ActionNavigationController(const Action& primary, const std::optional<Action>& secondary)
    : ProcessingNavigationController(
          std::make_unique<ActionBarViewController>(/*isBarHidden=*/false, /*isSelectionBadgeVisible=*/false)),
      actionBar_(dynamic_cast<ActionBarViewController*>(bottomBarViewController())) {
    apply(Penvale::appearance().navigationControllers.main, *this);

    actionBar_->setPrimaryActionTitle(primary.title);
    actionBar_->primaryActionHandler = unlessAskingForPassword(primary.handler);
    if (secondary) {
        actionBar_->setSecondaryActionTitle(secondary->title);
        actionBar_->secondaryActionHandler = unlessAskingForPassword(secondary->handler);
    } else {
        actionBar_->secondaryButton().hide();
    }
}

void ActionNavigationController::dismissWithPassword(const SigvoUser& user, const Callback<void>& callback) {
    isAskingForPassword_ = true;
    PasswordsService::requestPassword(user, *this, [this, callback](const Result<void>& result) {
        isAskingForPassword_ = false;
        if (result || result.error() == SigvoError::forgotPIN()) {
            dismissAndReport(*this, callback, result);
        } else {
            log(OSLog::unmanaged, result.error().localizedDescription());
        }
    });
}

std::function<void()> ActionNavigationController::unlessAskingForPassword(std::function<void()> handler) const {
    return [this, handler = std::move(handler)] {
        if (!isAskingForPassword_) handler();
    };
}

}  // namespace penvale
