#pragma once

#include <functional>
#include <optional>
#include <string>

#include <penvale/Result.h>
#include <penvale/SigvoUser.h>

#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/ProcessingNavigationController.h"

namespace penvale {

/// The processing navigation as every flow has it: full screen, in the main theme, under an action bar. Push its first
/// screen and then present it.
class ActionNavigationController : public ProcessingNavigationController {
public:
    struct Action {
        std::string title;
        std::function<void()> handler;
    };

    /// Without a secondary action the bar has one button.
    ActionNavigationController(const Action& primary, const std::optional<Action>& secondary);

    ActionBarViewController& actionBar() const { return *actionBar_; }

    /// Opens the user's confirmation key, with the keypad if need be, and dismisses itself. Calls back when it has
    /// gone, with a success or `forgotPIN`. If the person closes the keypad, it stays and does not call back.
    void dismissWithPassword(const SigvoUser& user, const Callback<void>& callback);

private:
    /// The keypad comes a moment after the press that asks for it, and the bar must not act again in between.
    std::function<void()> unlessAskingForPassword(std::function<void()> handler) const;

    ActionBarViewController* actionBar_;
    bool isAskingForPassword_ = false;
};

}  // namespace penvale
