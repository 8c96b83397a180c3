/*
 * Slides a panel up over a dimmed screen and lets it be dragged by its pan indicator. Movement
 * ends in `setOffset`, which counts from the top of the safe area, and `restingOffset` derives the
 * open position from the heights that a subclass reports. While the panel is dragged or slides in
 * or out, `isAtRest_` is false, so that a layout pass keeps the present offset instead of jumping
 * to the resting one.
 */
#include "ui/screens/PullUpViewController.h"

#include <algorithm>
#include <cmath>

#include <QVBoxLayout>

#include "ui/kit/GestureRecognizer.h"
#include "ui/kit/ImageView.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr int panIndicatorHeight = 20;
constexpr Seconds transitionDuration{0.2};
constexpr Seconds glideDuration{0.1};

/// The share of the safe area's height that a drag must exceed to dismiss the sheet.
constexpr qreal dismissalShare = 0.25;

}  // namespace

PullUpViewController::PullUpViewController()
    : dimmingView_(makeView(Penvale::appearance().views.dimmingView, this)),
      modalView_(makeView(Penvale::appearance().views.slideUpView, this)),
      panIndicatorImageView_(new ImageView(Penvale::appearance().images.panIndicator)),
      contentView_(new QWidget) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    panIndicatorImageView_->setFixedHeight(panIndicatorHeight);
    panIndicatorImageView_->setCursor(Qt::OpenHandCursor);

    auto* column = makeLayout<QVBoxLayout>(modalView_);
    column->addWidget(panIndicatorImageView_);
    column->addWidget(contentView_, 1);

    (new GestureRecognizer(*panIndicatorImageView_))->onPan = [this](const Pan& pan) { handlePan(pan); };
    (new GestureRecognizer(*dimmingView_))->onTap = [this](QPointF) { tryToDismiss(); };
}

void PullUpViewController::viewDidLayoutSubviews() {
    dimmingView_->setGeometry(rect());
    modalView_->resize(width(), height() - safeAreaInsets().top());
    setOffset(isAtRest_ ? restingOffset() : offset_);
}

Animation PullUpViewController::presentationAnimation() {
    const auto step = [this](qreal progress) {
        setAlpha(*dimmingView_, progress);
        setOffset(std::lerp(height(), restingOffset(), progress));
        // Only the last step marks the panel as resting.
        isAtRest_ = progress == 1;
    };
    return {transitionDuration, step, QEasingCurve::OutSine};
}

Animation PullUpViewController::dismissalAnimation() {
    // A glide still running would go on setting the offset against this animation.
    glide_.stop();
    isAtRest_ = false;
    const auto step = [this, start = offset_](qreal progress) {
        setAlpha(*dimmingView_, 1 - progress);
        setOffset(std::lerp(start, height(), progress));
    };
    return {transitionDuration, step, QEasingCurve::InSine};
}

void PullUpViewController::handlePan(const Pan& pan) {
    if (isBeingDismissed()) return;
    if (pan.state != Pan::State::ended) {
        isAtRest_ = false;
        // Taken from the global position, because the indicator moves with the panel and its own
        // coordinates shift during the drag. A finger above the safe area's top is ignored.
        const int offset = qRound(mapFromGlobal(pan.globalLocation).y()) - safeAreaInsets().top();
        if (offset > 0) glide(offset);
    } else if (pan.translation.y() > dismissalShare * safeArea().height()) {
        tryToDismiss();
    } else {
        isAtRest_ = true;
        // Otherwise `glide` would only change the goal of the running animation and keep its old
        // start and elapsed time.
        glide_.stop();
        glide(restingOffset());
    }
}

void PullUpViewController::glide(int offset) {
    // A glide under way only changes its goal. Begun anew at each move of the finger, it would never get going.
    targetOffset_ = offset;
    if (glide_.isRunning()) return;
    glide_.start({glideDuration,
                  [this, start = offset_](qreal progress) { setOffset(std::lerp(start, targetOffset_, progress)); },
                  QEasingCurve::OutSine});
}

int PullUpViewController::restingOffset() const {
    const int topInset = safeAreaInsets().top();
    const int shownHeight = contentHeight() + panIndicatorHeight + contentBottomInset();
    // In a window 800 high with a top inset of 40 and 350 to show, the offset is 410: the panel's
    // top lies at 450 and exactly 350 remain visible. Tall content stops at an offset equal to the
    // top inset, and in a very low window the offset never exceeds the height.
    return std::min(height(), std::max(height() - topInset - shownHeight, topInset));
}

void PullUpViewController::setOffset(qreal offset) {
    offset_ = qRound(offset);
    modalView_->move(0, safeAreaInsets().top() + offset_);
}

}  // namespace penvale
