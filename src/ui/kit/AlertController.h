#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/kit/ViewController.h"

namespace penvale {

class Label;
class ScrollView;

struct AlertAction {
    enum class Style {
        default_,
        /// Escape chooses it, and so does a tap beside an action sheet.
        cancel
    };

    std::string title;
    Style style = Style::default_;
    /// Runs when the alert has gone. It may be empty.
    std::function<void()> handler;
};

/// A question or a notice over the current screen. It dismisses itself when an action is chosen.
class AlertController : public ViewController {
public:
    /// An action sheet rises from the lower edge in compact width, and lies in the middle like an alert otherwise.
    enum class Style { alert, actionSheet };

    /// An empty title or message takes no room.
    AlertController(std::string_view title, std::string_view message, Style style, std::vector<AlertAction> actions);

    /// For an alert that was made with a title.
    void setAlertTitle(std::string_view title);

protected:
    void viewDidLayoutSubviews() override;
    void performEscape() override;
    Animation presentationAnimation() override;
    Animation dismissalAnimation() override;

private:
    void addTexts(std::string_view title, std::string_view message);
    Label* addText(std::string_view text, const QFont& font);
    void addButton(const AlertAction& action);
    void setProgress(qreal progress);

    Style style_;
    std::vector<AlertAction> actions_;
    View* dimmingView_;
    View* panel_;
    ScrollView* texts_ = nullptr;
    Label* titleLabel_ = nullptr;
    qreal progress_ = 0;
};

}  // namespace penvale
