#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/Future.h"
#include "core/Locked.h"

namespace penvale::test {

/// Returns once `condition` holds. Throws, which fails the test, when it clearly never will.
void waitUntil(const std::function<bool()>& condition);

/// What `waitUntil` does between two looks: a short sleep, unless a test with an event loop runs that instead.
void setIdleWork(std::function<void()> work);

/// Stands in for a callback. A second report fails the test.
template <class T>
class Outcome {
public:
    operator Callback<T>() const {
        return [result = result_](const Result<T>& reported) {
            if (result->exchange(reported)) ADD_FAILURE() << "The callback was called again";
        };
    }

    bool isReported() const {
        return result_->with([](const auto& result) { return result.has_value(); });
    }

    Result<T> wait() const {
        waitUntil([this] { return isReported(); });
        return *result_->load();
    }

private:
    std::shared_ptr<Locked<std::optional<Result<T>>>> result_ = std::make_shared<Locked<std::optional<Result<T>>>>();
};

template <class T>
Result<T> await(const Future<T>& future) {
    const Outcome<T> outcome;
    future.observe(outcome);
    return outcome.wait();
}

/// The result of a call that takes a callback last: `await<SigvoParams>([&](auto done) { call(url, done); })`.
template <class T>
Result<T> await(const std::function<void(Callback<T>)>& call) {
    const Outcome<T> outcome;
    call(outcome);
    return outcome.wait();
}

}  // namespace penvale::test
