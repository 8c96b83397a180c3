#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/Secrets.h"
#include "ui/kit/ViewController.h"
#include "ui/views/KeyboardView.h"

namespace penvale {

class DotsSetView;
class ImageView;
class PromptView;

/// Collects a numeric code on the keypad. It never judges the code and never dismisses itself: after `Provided` it
/// takes no digit until its creator calls `reset`. After `Canceled` or `ForgotPIN` it reports nothing more.
class PasswordViewController : public ViewController {
public:
    enum class Mode {
        authentication,
        /// The code is typed twice.
        creation
    };

    /// The longest code for which the screen has room.
    static constexpr int maximumLength = 32;

    struct Options {
        std::string prompt;
        std::optional<std::string> substring;
        Mode mode = Mode::authentication;
        /// The digits of one entry.
        int length = 0;
        BiometryType biometryType = BiometryType::none;
        bool showForgotPin = false;
    };

    struct Provided {
        SecureString password;
    };
    struct Canceled {};
    struct ForgotPIN {};
    struct RequestedBiometryPassword {};
    using Action = std::variant<Provided, Canceled, ForgotPIN, RequestedBiometryPassword>;
    using ActionCallback = std::function<void(PasswordViewController& vc, const Action& action)>;

    PasswordViewController(const Options& options, ActionCallback callback);

    KeyboardView& keyboardView() const { return *keyboardView_; }

    /// Shakes off a rejected code and lets the person type again.
    void reset();

    /// Fills the dots, and provides `password` a second later. Ignored while another entry is waiting for its verdict.
    void prefill(std::string_view password);

protected:
    void viewDidLayoutSubviews() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void handleKeyboardViewAction(const KeyboardView::Action& action);
    void checkEntry();
    void renderDots();
    void hidePassedMark();
    void setLocked(bool isLocked);
    void leave(const Action& action);
    void report(const Action& action);
    QSize layOutInput(int width);

    Mode mode_;
    int length_;
    ActionCallback callback_;
    SecureString inputDigits_;
    bool isLocked_ = false;
    bool hasLeft_ = false;

    PromptView* promptView_;
    QWidget* inputView_;
    DotsSetView* firstDotsSetView_;
    KeyboardView* keyboardView_;
    // Null where the options do not ask for them.
    DotsSetView* secondDotsSetView_ = nullptr;
    ImageView* passedImageView_ = nullptr;
    Button* forgotPINButton_ = nullptr;

    Animator passedMarkFade_;
    Animator delayedStep_;
};

}  // namespace penvale
