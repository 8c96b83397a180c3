#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include <penvale/Bytes.h>

#include "core/Locked.h"
#include "ui/kit/ViewController.h"

namespace penvale {

class ActivityIndicatorView;
class Button;
class Label;

/// Shows the QR code with which another device of the user approves this one. It neither changes its own state nor
/// dismisses itself.
class ApprovingQRViewController : public ViewController {
public:
    struct New {};
    /// Of the ways out, only the navigation bar's button stays enabled.
    struct Checking {};
    struct Failed {
        std::string text;
    };
    using State = std::variant<New, Checking, Failed>;

    enum class Action { check, later };

    /// Data that is missing or is no picture leaves the square empty.
    explicit ApprovingQRViewController(const std::optional<Bytes>& qrCodeData);

    void setActionHandler(std::function<void(Action)> handler) { actionHandler_ = std::move(handler); }

    State state() const { return state_.load(); }

    /// Shown later, on the main queue. Any thread may call it while the screen lives.
    void setState(State state);

protected:
    void viewDidLayoutSubviews() override;

private:
    void display(const State& state);
    void layOutContent(const QRect& content);
    void report(Action action) const;

    std::function<void(Action)> actionHandler_;
    Locked<State> state_;

    Label* titleLabel_;
    QWidget* qrCodeImageView_;
    QWidget* statusView_;
    ActivityIndicatorView* activityIndicatorView_;
    Label* statusLabel_;
    Button* checkButton_;
    Button* laterButton_;
};

}  // namespace penvale
