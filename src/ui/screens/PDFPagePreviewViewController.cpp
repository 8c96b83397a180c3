/*
 * Shows one rendered page that can be zoomed, scrolled and dragged away. Pinch, touchpad and
 * Ctrl-wheel input all lead to `zoom`, which moves the page through `scrollPage`; a pan goes to
 * `drag` at scale 1 and to `scrollPage` above it. `zoomScale_` and `offset_` hold the zoomed
 * position, while drags and animations change only the image frame and the overlay's alpha.
 * `transition` starts from those two, so it can take over from any state on screen.
 */
#include "ui/screens/PDFPagePreviewViewController.h"

#include <algorithm>
#include <cmath>

#include <QGestureEvent>
#include <QWheelEvent>

#include "ui/kit/GestureRecognizer.h"
#include "ui/views/Factories.h"
#include "ui/views/PageImageView.h"

namespace penvale {
namespace {

constexpr qreal maximumZoomScale = 5;
constexpr qreal zoomPerWheelStep = 1.25;
constexpr qreal scrollPerWheelStep = 60;
constexpr qreal fadingShareOfHeight = 0.25;
constexpr qreal dismissalSpeed = 1500;
constexpr Seconds transitionDuration{0.2};
constexpr Seconds springBackDuration{0.3};

QRectF interpolated(const QRectF& from, const QRectF& to, qreal progress) {
    return {from.topLeft() + (to.topLeft() - from.topLeft()) * progress,
            from.size() + (to.size() - from.size()) * progress};
}

}  // namespace

PDFPagePreviewViewController::PDFPagePreviewViewController(PDFPage page, const QRect& bounds)
    : page_(std::move(page)),
      pageBounds_(bounds),
      overlayView_(makeView(Penvale::appearance().views.dimmingView, this)),
      pageImageView_(new PageImageView(this)) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    (new GestureRecognizer(*this))->onPan = [this](const Pan& gesture) { pan(gesture); };
    grabGesture(Qt::PinchGesture);
}

void PDFPagePreviewViewController::viewDidLoad() {
    // Rendered once, at the highest zoom, so that zooming in only scales the image and needs no
    // second rendering.
    pageImageView_->setImage(page_.render(maximumZoomScale));
}

void PDFPagePreviewViewController::viewDidLayoutSubviews() {
    // A layout pass at an unchanged size must stop here: `scrollPage` would overwrite the frame
    // that a drag or an animation has just set.
    if (pageImageView_->geometry() == rect()) return;
    overlayView_->setGeometry(rect());
    pageImageView_->setGeometry(rect());
    // `drag` divides by this, hence the lower bound of 1. In a window 800 high it is 200, so a
    // drag of 100 leaves the overlay at half its alpha.
    maxTranslation_ = std::max(fadingShareOfHeight * height(), 1.0);
    // A zero distance moves nothing by itself, but clamps `offset_` again to the new size.
    scrollPage({});
}

Animation PDFPagePreviewViewController::presentationAnimation() {
    // Both start values must be set before `transition` is called, because it captures the present
    // frame and alpha.
    pageImageView_->setImageFrame(pageBounds_);
    setAlpha(*overlayView_, 0);
    return transition(transitionDuration, rect(), 1);
}

Animation PDFPagePreviewViewController::dismissalAnimation() {
    springBack_.stop();
    return transition(transitionDuration, pageBounds_, 0);
}

bool PDFPagePreviewViewController::event(QEvent* event) {
    if (event->type() == QEvent::Gesture) {
        if (auto* pinch = static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(event)->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags().testFlag(QPinchGesture::ScaleFactorChanged)) {
                zoom(pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
            }
            return true;
        }
    }
    if (event->type() == QEvent::NativeGesture) {
        const auto& touchpad = *static_cast<QNativeGestureEvent*>(event);
        if (touchpad.gestureType() == Qt::ZoomNativeGesture) {
            // The touchpad reports the change of scale, not the scale: 0.1 becomes a factor of
            // 1.1.
            zoom(1 + touchpad.value(), mapFromGlobal(touchpad.globalPosition()));
            return true;
        }
    }
    return ViewController::event(event);
}

void PDFPagePreviewViewController::wheelEvent(QWheelEvent* event) {
    const QPointF steps = QPointF(event->angleDelta()) / QWheelEvent::DefaultDeltasPerStep;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Equal steps up and down cancel out: one step up multiplies by 1.25, one down by 0.8. A
        // fine-grained wheel yields fractions of a step, which the power handles as well.
        zoom(std::pow(zoomPerWheelStep, steps.y()), event->position());
    } else if (zoomScale_ != 1) {
        scrollPage(steps * scrollPerWheelStep);
    }
}

void PDFPagePreviewViewController::pan(const Pan& pan) {
    if (pan.state == Pan::State::began) lastTranslation_ = {};
    // The translation counts from the start of the gesture, while `scrollPage` wants increments:
    // translations of 10 and then 25 give distances of 10 and 15.
    const QPointF distance = pan.translation - std::exchange(lastTranslation_, pan.translation);
    if (zoomScale_ == 1) {
        drag(pan);
    } else {
        scrollPage(distance);
    }
}

void PDFPagePreviewViewController::drag(const Pan& pan) {
    if (pan.state != Pan::State::ended) {
        springBack_.stop();
        const qreal translation = pan.translation.y();
        pageImageView_->setImageFrame(QRectF(rect()).translated(0, translation));
        // The overlay fades with the distance in either direction and is fully clear from
        // `maxTranslation_` on.
        setAlpha(*overlayView_, 1 - std::min(1.0, std::abs(translation) / maxTranslation_));
    } else if (std::abs(pan.velocity.y()) > dismissalSpeed) {
        dismiss();
    } else {
        springBack_.start(transition(springBackDuration, rect(), 1));
    }
}

void PDFPagePreviewViewController::zoom(qreal factor, const QPointF& anchor) {
    // A pinch may begin in the middle of a drag.
    springBack_.stop();
    setAlpha(*overlayView_, 1);

    qreal scale = std::clamp(zoomScale_ * factor, 1.0, maximumZoomScale);
    // `pan` and `wheelEvent` compare the scale with exactly 1, so a rounding remainder would leave
    // the page undraggable.
    if (qFuzzyCompare(scale, 1)) scale = 1;
    // The page's centre must move away from the anchor by the same ratio as the page grows. With
    // the centre 100 to the right of the anchor, going from 1 to 1.25 moves it by 25. The exchange
    // stores the new scale before `scrollPage` runs, which needs it for the limits.
    const QPointF anchorToCenter = QRectF(rect()).center() + offset_ - anchor;
    scrollPage(anchorToCenter * (scale / std::exchange(zoomScale_, scale) - 1));
}

void PDFPagePreviewViewController::scrollPage(const QPointF& distance) {
    QRectF frame({}, QSizeF(size()) * zoomScale_);
    // How far the centre may move on each axis: half of what the page exceeds the screen by. A
    // page 1000 wide on a screen 400 wide may move 300 either way; one that fits has no reach and
    // stays centred, so returning to scale 1 also clears the offset.
    const QSizeF reach = ((pageImageView_->fitted(frame).size() - size()) / 2).expandedTo({0, 0});
    offset_ = {std::clamp(offset_.x() + distance.x(), -reach.width(), reach.width()),
               std::clamp(offset_.y() + distance.y(), -reach.height(), reach.height())};
    frame.moveCenter(QRectF(rect()).center() + offset_);
    pageImageView_->setImageFrame(frame);
}

Animation PDFPagePreviewViewController::transition(Seconds duration, const QRectF& frame, qreal overlayAlpha) {
    const QRectF startFrame = pageImageView_->imageFrame();
    const qreal startAlpha = alpha(*overlayView_);
    return {duration, [=, this](qreal progress) {
                pageImageView_->setImageFrame(interpolated(startFrame, frame, progress));
                setAlpha(*overlayView_, std::lerp(startAlpha, overlayAlpha, progress));
            }};
}

}  // namespace penvale
