#pragma once

#include <utility>

#include <QPointer>

#include <penvale/Result.h>

#include "core/Ownership.h"
#include "platform/Application.h"
#include "ui/kit/ViewController.h"

namespace penvale {

/// Drives one flow of screens, and lives on the main queue. `MainCoordinator` is its only owner.
///
/// A flow can end at any moment, because the host's window may close. So every closure that a coordinator hands out
/// goes through `weakly` or `then`, and is dropped once the flow has reported or its window has gone.
class Coordinator {
public:
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;
    virtual ~Coordinator() = default;

    virtual void start() = 0;

protected:
    explicit Coordinator(ViewController& rootVC) : rootViewController_(&rootVC) {}

    /// The screen on which the flow presents its own. It is there in `start` and in every step.
    ViewController& rootViewController() const { return *rootViewController_; }

    /// For the handler of a screen, which is called on the main queue: runs `step` at once, so that a transition which
    /// it starts holds back the next press.
    template <class Step>
    auto weakly(Step step) const {
        return [this, alive = lifetime_.weak(), step = std::move(step)](auto&&... arguments) {
            if (!alive.expired() && isRunning()) step(arguments...);
        };
    }

    /// For the callback of a service or a server call, which any thread may call: runs `step` later on the main queue.
    template <class Step>
    auto then(Step step) const {
        return [step = weakly(std::move(step))](const auto& result) { onMainQueue([step, result] { step(result); }); };
    }

    /// No step runs from now on.
    void stop() { rootViewController_.clear(); }

private:
    bool isRunning() const { return rootViewController_ && !rootViewController_->isBeingDismissed(); }

    QPointer<ViewController> rootViewController_;
    Lifetime lifetime_;
};

/// The coordinator of a flow that ends with a `T` or an error.
template <class T>
class CoordinatorOf : public Coordinator {
public:
    using Value = T;

protected:
    CoordinatorOf(ViewController& rootVC, Callback<T> callback) : Coordinator(rootVC), callback_(std::move(callback)) {}

    /// Ends the flow, whose screens have to be gone.
    void report(const Result<T>& result) {
        stop();
        callback_(result);
    }

    /// Ends the flow when `screen` has gone, unless that is leaving already.
    void reportAfterDismissing(ViewController& screen, const Result<T>& result) {
        screen.dismiss(true, weakly([this, result] { report(result); }));
    }

    /// `then` for the last step, whose result is the flow's.
    Callback<T> thenReport() {
        return then([this](const Result<T>& result) { report(result); });
    }

    /// `then` for a step that takes the value, if there is one. A failure ends the flow.
    template <class Step>
    auto thenOnSuccess(Step step) {
        return then([this, step = std::move(step)](const auto& result) {
            if (!result) return report(result.error());
            passValue(result, step);
        });
    }

private:
    static void passValue(const Result<void>& /*success*/, const auto& step) { step(); }
    template <class U>
    static void passValue(const Result<U>& success, const auto& step) {
        step(success.value());
    }

    Callback<T> callback_;
};

}  // namespace penvale
