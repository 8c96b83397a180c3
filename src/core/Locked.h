#pragma once

#include <mutex>
#include <utility>

namespace penvale {

/// A value that can be reached only under its lock.
template <class T>
class Locked {
public:
    Locked() = default;
    explicit Locked(T value) : value_(std::move(value)) {}

    /// Runs `work` on the value. It must not call anybody's callback.
    template <class Work>
    auto with(Work&& work) {
        const std::lock_guard lock(mutex_);
        return std::forward<Work>(work)(value_);
    }

    T load() const {
        const std::lock_guard lock(mutex_);
        return value_;
    }

    /// Gives back the old value, which therefore goes outside the lock.
    T exchange(T value) {
        const std::lock_guard lock(mutex_);
        return std::exchange(value_, std::move(value));
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

}  // namespace penvale
