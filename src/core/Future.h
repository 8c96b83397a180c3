#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include <penvale/Result.h>

#include "core/Catching.h"

namespace penvale {

template <class T>
class Promise;

/// One asynchronous result. Copies share it.
///
/// A future switches no threads: a callback runs inside the call that sets the result or, when that is there already,
/// inside `observe`. One thread may set the result while another observes.
///
/// The steps given to `chained` and `transformed` take the value by constant reference, or nothing when `T` is void.
template <class T>
class Future {
public:
    using Value = T;

    /// Nothing while the future is pending.
    std::optional<Result<T>> result() const {
        const std::lock_guard lock(state_->mutex);
        return state_->result ? std::optional(*state_->result) : std::nullopt;
    }

    /// Callbacks run in the order of their registration, and live for as long as the future does.
    void observe(Callback<T> callback) const {
        if (callback) subscribe([callback = std::move(callback)](const SharedResult& result) { callback(*result); });
    }

    /// Continues a success with `step`, which returns another future or throws.
    template <class Step>
    auto chained(Step step) const {
        using Next = typename decltype(apply(step, std::declval<Result<T>>()))::Value;
        return continued<Next>([step = std::move(step)](const SharedResult& result, const Future<Next>& next) {
            if (!*result) return next.complete(result->error());
            const auto started = catching([&]() -> Future<Next> { return apply(step, *result); });
            if (!started) return next.complete(started.error());
            started.value().forwardTo(next);
        });
    }

    /// Maps a success with `step`, which may throw.
    template <class Step>
    auto transformed(Step step) const {
        using Next = decltype(apply(step, std::declval<Result<T>>()));
        return continued<Next>([step = std::move(step)](const SharedResult& result, const Future<Next>& next) {
            if (!*result) return next.complete(result->error());
            next.complete(catching([&] { return apply(step, *result); }));
        });
    }

    /// Replaces a failure by the outcome of the future that `handler` returns.
    Future catch_(std::function<Future(const Error&)> handler) const {
        return continued<T>([handler = std::move(handler)](const SharedResult& result, const Future& next) {
            if (*result) return next.report(result);
            handler(result->error()).forwardTo(next);
        });
    }

    /// Runs `action` on any outcome, and then passes that outcome on.
    Future anyway(Callback<T> action) const {
        return continued<T>([action = std::move(action)](const SharedResult& result, const Future& next) {
            action(*result);
            next.report(result);
        });
    }

    /// Calls `release(handle)` on any outcome, before the callbacks of the returned future run.
    template <class Handle>
    Future free(Handle handle) const {
        return anyway([handle](const Result<T>&) { release(handle); });
    }

private:
    template <class>
    friend class Future;
    friend class Promise<T>;

    /// Shared along a chain, so that passing on a large reply copies nothing.
    using SharedResult = std::shared_ptr<const Result<T>>;
    using Subscriber = std::function<void(const SharedResult&)>;

    struct State {
        std::mutex mutex;
        SharedResult result;
        std::vector<std::shared_ptr<const Subscriber>> callbacks;
    };

    Future() = default;

    template <class Step>
    static auto apply(const Step& step, const Result<T>& success) {
        if constexpr (std::is_void_v<T>) {
            return step();
        } else {
            return step(success.value());
        }
    }

    template <class Next, class Link>
    Future<Next> continued(Link link) const {
        Future<Next> next;
        subscribe([link = std::move(link), next](const SharedResult& result) { link(result, next); });
        return next;
    }

    void forwardTo(const Future& next) const {
        subscribe([next](const SharedResult& result) { next.report(result); });
    }

    void subscribe(Subscriber subscriber) const {
        const auto callback = std::make_shared<const Subscriber>(std::move(subscriber));
        std::unique_lock lock(state_->mutex);
        state_->callbacks.push_back(callback);
        const SharedResult result = state_->result;
        lock.unlock();
        if (result) (*callback)(result);
    }

    void complete(Result<T> result) const { report(std::make_shared<const Result<T>>(std::move(result))); }

    void report(const SharedResult& result) const {
        std::unique_lock lock(state_->mutex);
        state_->result = result;
        const auto callbacks = state_->callbacks;
        lock.unlock();
        if (!result) return;
        for (const auto& callback : callbacks) (*callback)(result);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// The producer's side of a future. A producer sets the result once; a second result is reported like the first.
template <class T>
class Promise : public Future<T> {
public:
    /// A pending promise.
    Promise() = default;

    /// A promise that is complete already, with a value or an error.
    explicit Promise(Result<T> result) { setResult(std::move(result)); }

    void setResult(Result<T> result) const { this->complete(std::move(result)); }

    /// Makes the promise pending again, and reports nothing.
    void setResult(std::nullopt_t) const { this->report(nullptr); }

    /// Takes the value, or nothing when `T` is void.
    template <class... Given>
    void resolve(Given&&... value) const {
        setResult(Result<T>(std::forward<Given>(value)...));
    }

    void reject(Error error) const { setResult(std::move(error)); }
};

/// The future that `start` returns, or one that has failed with what it throws.
template <class Start>
auto attempt(Start&& start) {
    using T = typename std::invoke_result_t<Start>::Value;
    auto started = catching([&]() -> Future<T> { return std::forward<Start>(start)(); });
    return started ? std::move(started).value() : Future<T>(Promise<T>(started.error()));
}

}  // namespace penvale
