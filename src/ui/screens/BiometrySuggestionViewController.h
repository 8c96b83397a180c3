#pragma once

#include <functional>

#include "platform/BiometricAuthenticator.h"
#include "ui/kit/ViewController.h"

namespace penvale {

class Button;
class ImageView;
class Label;

/// Offers, on a card over the current screen, to keep a new password for biometry. It only reports the answer: it
/// neither stores the password nor dismisses itself. Escape declines.
class BiometrySuggestionViewController : public ViewController {
public:
    enum class Action { confirmed, declined };
    using ActionCallback = std::function<void(BiometrySuggestionViewController& vc, Action action)>;

    BiometrySuggestionViewController(BiometryType biometryType, ActionCallback callback);

protected:
    void viewDidLayoutSubviews() override;
    void performEscape() override { report(Action::declined); }
    Animation presentationAnimation() override;
    Animation dismissalAnimation() override;

private:
    void layOutCard();
    void setProgress(qreal progress);
    void report(Action action);

    ActionCallback callback_;
    /// From 0, out of sight, to 1, in place.
    qreal progress_ = 0;

    View* dimmingView_;
    View* modalView_;
    Label* modalTitleLabel_;
    ImageView* modalImageView_;
    Button* modalButton_;
    Button* dimmingButton_;
};

}  // namespace penvale
