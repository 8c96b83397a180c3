/*
 * Feeds one thread from a locked list of tasks. `post` appends and wakes the thread, whose loop
 * runs what `next` returns until that is empty, which means stop.
 */
#include "platform/SerialQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>

#include <pthread.h>

namespace penvale {

/// Shared with the thread, which outlives the queue when one of its own tasks destroys it.
struct SerialQueue::Tasks {
    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<std::function<void()>> waiting;

    /// Empty once the queue is stopped.
    std::function<void()> next(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        added.wait(lock, stop, [this] { return !waiting.empty(); });
        // Checked even when tasks are waiting, so those are left unrun after a stop.
        if (stop.stop_requested()) return {};
        auto task = std::move(waiting.front());
        waiting.pop_front();
        return task;
    }
};

SerialQueue::SerialQueue(const std::string& label)
    : tasks_(std::make_shared<Tasks>()),
      thread_([tasks = tasks_, label](const std::stop_token& stop) {
          // Linux refuses longer names instead of shortening them.
          constexpr std::size_t longestThreadName = 15;
          pthread_setname_np(pthread_self(), label.substr(0, longestThreadName).c_str());
          while (const auto task = tasks->next(stop)) task();
      }),
      stopToken_(thread_.get_stop_token()) {}

SerialQueue::~SerialQueue() {
    stop();
}

void SerialQueue::post(std::function<void()> task) {
    // An empty function would look like the stop signal to the loop and end the thread.
    if (!task) return;
    const std::lock_guard lock(tasks_->mutex);
    tasks_->waiting.push_back(std::move(task));
    tasks_->added.notify_one();
}

void SerialQueue::stop() {
    // Only the first request gets past here, so the destructor can follow an explicit `stop`.
    if (!thread_.request_stop()) return;
    // A thread cannot join itself. Once detached, it still has its own reference to the tasks.
    if (thread_.get_id() == std::this_thread::get_id()) {
        thread_.detach();
    } else {
        thread_.join();
    }
}

}  // namespace penvale
