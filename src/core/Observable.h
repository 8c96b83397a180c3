#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <penvale/OptionSet.h>

namespace penvale {

class ObservableOptions : public OptionSet<ObservableOptions> {
public:
    using OptionSet::OptionSet;

    /// Once, during the registration, with the current value.
    static const ObservableOptions initial;
    /// At each assignment, with the value before it.
    static const ObservableOptions old;
    /// At each assignment, with the value after it.
    static const ObservableOptions new_;
};

inline constexpr ObservableOptions ObservableOptions::initial{1};
inline constexpr ObservableOptions ObservableOptions::old{2};
inline constexpr ObservableOptions ObservableOptions::new_{4};

/// A value whose assignments are reported to weakly held observers, in the order of their registration. It takes no
/// lock: it belongs to the main queue.
template <class T>
class Observable {
public:
    /// Any object that a `shared_ptr` owns, or the `Lifetime` of one that none does.
    using Observer = std::weak_ptr<const void>;
    using Closure = std::function<void(const T& value, ObservableOptions reason)>;

    explicit Observable(T wrappedValue = {}) : wrappedValue_(std::move(wrappedValue)) {}
    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    const T& wrappedValue() const { return wrappedValue_; }

    /// Reports also a value equal to the current one.
    void setWrappedValue(T value) {
        T previous = std::exchange(wrappedValue_, std::move(value));
        std::erase_if(callbacks_, [](const Registration& callback) { return callback.observer.expired(); });
        notifyCallbacks(std::move(previous), ObservableOptions::old);
        notifyCallbacks(wrappedValue_, ObservableOptions::new_);
    }

    void addObserver(const Observer& observer, bool removeIfExists, ObservableOptions options, const Closure& closure) {
        if (removeIfExists) removeObserver(observer);
        callbacks_.push_back({observer, options, closure});
        if (options.contains(ObservableOptions::initial)) closure(T(wrappedValue_), ObservableOptions::initial);
    }

    /// Removes every callback of `observer`.
    void removeObserver(const Observer& observer) {
        std::erase_if(callbacks_, [&](const Registration& callback) {
            return !callback.observer.owner_before(observer) && !observer.owner_before(callback.observer);
        });
    }

private:
    struct Registration {
        Observer observer;
        ObservableOptions options;
        Closure closure;
    };

    /// Works on copies, because a callback may assign, register, or destroy a later observer.
    void notifyCallbacks(T value, ObservableOptions option) const {
        for (const Registration& callback : std::vector(callbacks_)) {
            if (callback.options.contains(option) && !callback.observer.expired()) callback.closure(value, option);
        }
    }

    T wrappedValue_;
    std::vector<Registration> callbacks_;
};

}  // namespace penvale
