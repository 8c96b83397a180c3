#pragma once

#include <memory>
#include <utility>

#include <QPointer>

#include <penvale/Result.h>
#include <penvale/SigvoError.h>

#include "core/Ownership.h"
#include "platform/Application.h"
#include "ui/kit/ViewController.h"

namespace penvale {

/// Drives one flow of screens, and lives on the main queue. `MainCoordinator` is its only owner.
///
/// A flow can end at any moment, because the host's window may close. So every closure that a coordinator hands out
/// goes through `weakly`, `then` or `onAnswer`. The first two are dropped once the flow has reported or its window has
/// gone. The answer of a server call still runs without the window, because the server may have acted on the call:
/// a flow whose window has gone reports once the answers of its calls under way have come, and `canceled` when none is.
class Coordinator {
public:
    Coordinator(const Coordinator&) = delete;
    Coordinator& operator=(const Coordinator&) = delete;
    virtual ~Coordinator() = default;

    virtual void start() = 0;

    /// Tells the flow that its window has gone with its screens, and returns whether it will still report: it will if
    /// it has not yet and a server call is under way.
    bool windowHasGone() {
        rootViewController_.clear();
        isWindowGone_ = true;
        return !hasReported_ && callsUnderWay_ > 0;
    }

protected:
    explicit Coordinator(ViewController& rootVC) : rootViewController_(&rootVC) {}

    /// The screen on which the flow presents its own. It is there in `start`, in every step of a screen or a service,
    /// and in the step of an answer for which `isOnScreen()`.
    ViewController& rootViewController() const { return *rootViewController_; }

    /// Whether the flow may still show screens: it has not reported and its window is there.
    bool isOnScreen() const { return rootViewController_ && !rootViewController_->isBeingDismissed(); }

    /// For the handler of a screen, which is called on the main queue: runs `step` at once, so that a transition which
    /// it starts holds back the next press.
    template <class Step>
    auto weakly(Step step) const {
        return [this, alive = lifetime_.weak(), step = std::move(step)](auto&&... arguments) {
            if (!alive.expired() && isOnScreen()) step(arguments...);
        };
    }

    /// For the callback of a service, which any thread may call: runs `step` later on the main queue.
    template <class Step>
    auto then(Step step) const {
        return [step = weakly(std::move(step))](const auto& result) { onMainQueue([step, result] { step(result); }); };
    }

    /// For the callback of a server call, which any thread may call: runs `step` later on the main queue while the flow
    /// has not reported, also once its window has gone. The call is under way from now until then.
    template <class Step>
    auto onAnswer(Step step) {
        const auto call = std::make_shared<CallUnderWay>(*this);
        return [call, step = std::move(step)](const auto& result) {
            onMainQueue([call, step, result] {
                if (Coordinator* flow = call->answer()) {
                    if (!flow->hasReported_) step(result);
                    flow->reportIfLeftWithNothing();
                }
            });
        };
    }

    /// No step runs from now on.
    void stop() {
        hasReported_ = true;
        rootViewController_.clear();
    }

private:
    /// Counts a server call as under way until its answer runs, or until its callback is dropped unanswered.
    class CallUnderWay {
    public:
        explicit CallUnderWay(Coordinator& flow) : flow_(&flow), alive_(flow.lifetime_.weak()) {
            ++flow.callsUnderWay_;
        }
        CallUnderWay(const CallUnderWay&) = delete;
        CallUnderWay& operator=(const CallUnderWay&) = delete;

        /// The last copy of the callback may go on any thread.
        ~CallUnderWay() {
            if (isAnswered_) return;
            onMainQueue([flow = flow_, alive = alive_] {
                if (alive.expired()) return;
                --flow->callsUnderWay_;
                flow->reportIfLeftWithNothing();
            });
        }

        /// Main queue only. The flow, unless it has gone or this has been answered already.
        Coordinator* answer() {
            if (std::exchange(isAnswered_, true) || alive_.expired()) return nullptr;
            --flow_->callsUnderWay_;
            return flow_;
        }

    private:
        Coordinator* flow_;
        std::weak_ptr<const void> alive_;
        bool isAnswered_ = false;
    };

    /// A flow without a window can go on only with the answer of a call.
    void reportIfLeftWithNothing() {
        if (isWindowGone_ && !hasReported_ && callsUnderWay_ == 0) reportCanceled();
    }

    virtual void reportCanceled() = 0;

    QPointer<ViewController> rootViewController_;
    bool hasReported_ = false;
    bool isWindowGone_ = false;
    int callsUnderWay_ = 0;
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

    /// `onAnswer` for the last call, whose answer is the flow's result.
    Callback<T> reportAnswer() {
        return onAnswer([this](const Result<T>& result) { report(result); });
    }

    /// `onAnswer` for a call whose value a step of screens takes. A failure ends the flow, and so does a success once
    /// the window has gone, with `canceled`.
    template <class Step>
    auto onSuccessfulAnswer(Step step) {
        return onAnswer([this, step = std::move(step)](const auto& result) {
            if (!result) return report(result.error());
            if (!isOnScreen()) return report(SigvoError::canceled());
            passValue(result, step);
        });
    }

private:
    static void passValue(const Result<void>& /*success*/, const auto& step) { step(); }
    template <class U>
    static void passValue(const Result<U>& success, const auto& step) {
        step(success.value());
    }

    void reportCanceled() final { report(SigvoError::canceled()); }

    Callback<T> callback_;
};

}  // namespace penvale
