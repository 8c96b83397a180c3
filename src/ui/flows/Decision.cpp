/*
 * Puts the rows in an information screen inside a navigation with two actions, and turns each way
 * out into one answer that dismisses the screen and reports.
 */
#include "ui/flows/Decision.h"

#include <penvale/SigvoError.h>

#include "core/Localization.h"
#include "ui/flows/ActionNavigationController.h"
#include "ui/flows/Presentation.h"
#include "ui/screens/InfoViewController.h"

namespace penvale {

void askForDecision(std::string_view heading, const KeyValueRows& rows, ViewController& presenter,
                    const Callback<Decision>& callback) {
    using Action = ActionNavigationController::Action;

    auto screen = std::make_unique<InfoViewController>(heading, rows);
    // The reference to the screen stays valid when its owner is moved into the navigation below.
    // The callback is copied into each handler, because the caller's reference may be gone by the
    // time of the answer.
    const auto answering = [&info = *screen, &callback](const Result<Decision>& answer) {
        return [&info, callback, answer] { dismissAndReport(info, callback, answer); };
    };
    screen->cancelAction = answering(SigvoError::canceled());
    auto navigation =
        std::make_unique<ActionNavigationController>(Action{localized("action_confirm"), answering(Decision::confirm)},
                                                     Action{localized("action_decline"), answering(Decision::decline)});
    navigation->pushViewController(std::move(screen));
    presenter.present(std::move(navigation));
}

}  // namespace penvale
