/*
 * Shakes a widget from side to side, and runs a block on the thread of an object. The helper that
 * does the shaking is a child of the widget and is found again by its object name, so that
 * repeated calls share one animation and one resting place.
 */
#include "ui/views/Extensions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QWidget>

#include "ui/kit/Animation.h"

namespace penvale {
namespace {

constexpr auto shakeName = "shake";
constexpr Seconds shakeDuration{0.3};
constexpr std::array shakeOffsets{-8.0, 8.0, -4.0, 4.0, 0.0};

int shakeOffset(qreal progress) {
    // Five offsets make four equal steps: a progress of 0.375 is position 1.5, halfway from 8 to
    // -4, which gives 2.
    const qreal position = progress * (shakeOffsets.size() - 1);
    // At a progress of 1 the position is 4, and the frame is held at 3 so that the one after it
    // exists.
    const std::size_t frame = std::min(static_cast<std::size_t>(position), shakeOffsets.size() - 2);
    return qRound(std::lerp(shakeOffsets[frame], shakeOffsets[frame + 1], position - static_cast<qreal>(frame)));
}

class Shaker : public QObject {
public:
    explicit Shaker(QWidget& view) : QObject(&view), view_(view) { setObjectName(shakeName); }

    void start() {
        // The last offset is 0, so a finished shake ends at the resting place.
        animator_.start(
            {shakeDuration, [this](qreal progress) { moveBy(shakeOffset(progress)); }, QEasingCurve::Linear});
    }

private:
    void moveBy(int offset) {
        // If the view is not where the last step left it, its layout has given it a new place.
        if (view_.x() != restingX_ + offset_) restingX_ = view_.x();
        offset_ = offset;
        view_.move(restingX_ + offset_, view_.y());
    }

    QWidget& view_;
    Animator animator_;
    int restingX_ = 0;
    int offset_ = 0;
};

}  // namespace

void shake(QWidget& view) {
    auto* shaker = dynamic_cast<Shaker*>(view.findChild<QObject*>(shakeName, Qt::FindDirectChildrenOnly));
    if (!shaker) shaker = new Shaker(view);
    shaker->start();
}

void performOnMainThread(QObject& owner, std::function<void()> block) {
    // The block runs at once if the caller is on the thread that `owner` lives in, and is queued
    // there otherwise. So `owner` must live in the main thread.
    QMetaObject::invokeMethod(&owner, std::move(block), Qt::AutoConnection);
}

}  // namespace penvale
