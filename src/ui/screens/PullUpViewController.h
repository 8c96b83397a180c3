#pragma once

#include "ui/kit/ViewController.h"

namespace penvale {

class ImageView;
struct Pan;

/// A sheet that dims the current screen and slides a panel up from the lower edge, as far as its content needs.
class PullUpViewController : public ViewController {
public:
    PullUpViewController();

protected:
    /// The panel below its pan indicator, for a subclass to fill. It is as high as the screen allows, whatever shows.
    QWidget& contentView() const { return *contentView_; }

    /// At the sheet's present width.
    virtual int contentHeight() const { return 0; }
    virtual int contentBottomInset() const { return 0; }

    /// The person has dragged the panel far enough down, tapped the dimmed area or pressed Escape.
    virtual void tryToDismiss() {}

    void viewDidLayoutSubviews() override;
    void performEscape() override { tryToDismiss(); }
    Animation presentationAnimation() override;
    Animation dismissalAnimation() override;

private:
    void handlePan(const Pan& pan);
    void glide(int offset);
    int restingOffset() const;
    void setOffset(qreal offset);

    View* dimmingView_;
    View* modalView_;
    ImageView* panIndicatorImageView_;
    QWidget* contentView_;

    /// How far the panel's top is below the top of the safe area, and where it is heading.
    int offset_ = 0;
    int targetOffset_ = 0;
    /// While this holds, the panel follows changes of the window's size.
    bool isAtRest_ = false;
    Animator glide_;
};

}  // namespace penvale
