#pragma once

#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>

#include "core/Future.h"

namespace penvale {

/// Runs tasks one at a time, in the order given, on a thread of its own.
class SerialQueue {
public:
    /// The thread is named after the first 15 characters of `label`.
    explicit SerialQueue(const std::string& label);
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;
    ~SerialQueue();

    /// The task must not throw.
    void post(std::function<void()> task);

    /// The outcome of `work`, reported on the queue unless that has been stopped meanwhile.
    template <class Work>
    Future<std::invoke_result_t<Work>> async(Work work) {
        const Promise<std::invoke_result_t<Work>> promise;
        post([promise, work = std::move(work), stop = stopToken_] {
            auto outcome = catching(work);
            if (!stop.stop_requested()) promise.setResult(std::move(outcome));
        });
        return Future(promise);
    }

    /// Lets a long task see that the queue is being stopped.
    std::stop_token stopToken() const { return stopToken_; }

    /// Waits for the running task, unless that is the caller, and runs no further one. A queue that is never destroyed
    /// calls this when the process exits.
    void stop();

private:
    struct Tasks;

    std::shared_ptr<Tasks> tasks_;
    std::jthread thread_;
    std::stop_token stopToken_;
};

}  // namespace penvale
