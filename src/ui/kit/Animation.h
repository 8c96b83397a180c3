#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include <QEasingCurve>
#include <QObject>

namespace penvale {

using Seconds = std::chrono::duration<double>;

/// Runs when an animation or a transition has ended. It may be empty.
using Completion = std::function<void()>;

struct Animation {
    Seconds duration{};
    /// Gets the progress along the curve: 0 at once, and 1 last.
    std::function<void(qreal progress)> step;
    QEasingCurve curve = QEasingCurve::InOutSine;
};

/// Runs one animation at a time. One that is replaced, is stopped or loses its animator gets no further step and no
/// completion.
class Animator {
public:
    /// An animation without duration is complete when this returns. The completion may destroy the animator.
    void start(Animation animation, Completion completion = {});
    void stop() { running_.reset(); }
    bool isRunning() const { return running_ != nullptr; }

private:
    std::unique_ptr<QObject> running_;
};

/// Runs `step` after `delay`, unless `owner` has been destroyed by then.
void after(Seconds delay, const QObject& owner, std::function<void()> step);

/// Makes the animations and delayed steps that start from now on run `factor` times as fast as stated.
void setAnimationSpeed(double factor);

}  // namespace penvale
