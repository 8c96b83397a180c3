/*
 * Runs timed steps on Qt's event loop, with durations divided by a shared `speed` that is read at
 * the start, so a later change leaves running animations alone. `running_` owns the Qt animation,
 * and deleting it also drops a finish that is still queued.
 */
#include "ui/kit/Animation.h"

#include <utility>

#include <QTimer>
#include <QVariantAnimation>

namespace penvale {
namespace {

double speed = 1;

std::chrono::milliseconds realTime(Seconds stated) {
    // Rounding up keeps a short duration from becoming 0: 0.25 ms turns into 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(stated / speed);
}

}  // namespace

void Animator::start(Animation animation, Completion completion) {
    stop();
    const auto step = animation.step ? std::move(animation.step) : [](qreal) {};
    step(0);
    if (animation.duration <= Seconds::zero()) {
        step(1);
        if (completion) completion();
        return;
    }

    running_ = std::make_unique<QObject>();
    auto* driver = new QVariantAnimation(running_.get());
    driver->setDuration(static_cast<int>(realTime(animation.duration).count()));
    driver->setEasingCurve(animation.curve);
    driver->setStartValue(0.0);
    driver->setEndValue(1.0);
    QObject::connect(driver, &QVariantAnimation::valueChanged, [step](const QVariant& value) { step(value.toReal()); });

    // Queued, because Qt still uses an animation after reporting its end.
    const auto finish = [this, step, completion = std::move(completion)] {
        // This comes first because `step` or `completion` may start another animation, which a
        // later `stop` would end. `completion` may also destroy the animator, so nothing follows
        // it.
        stop();
        step(1);
        if (completion) completion();
    };
    QObject::connect(driver, &QAbstractAnimation::finished, running_.get(), finish, Qt::QueuedConnection);
    driver->start();
}

void after(Seconds delay, const QObject& owner, std::function<void()> step) {
    QTimer::singleShot(realTime(delay), Qt::PreciseTimer, &owner, std::move(step));
}

void setAnimationSpeed(double factor) {
    speed = factor;
}

}  // namespace penvale
