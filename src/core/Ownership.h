#pragma once

#include <memory>
#include <utility>

namespace penvale {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};

/// Owns an object of a C library: `Owned<EVP_PKEY, EVP_PKEY_free>`.
template <class T, auto release>
using Owned = std::unique_ptr<T, Releaser<release>>;

/// Runs an action when the scope ends, unless it was dismissed.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (isArmed_) action_();
    }

    void dismiss() { isArmed_ = false; }

private:
    Action action_;
    bool isArmed_ = true;
};

/// Lets an object that no `shared_ptr` owns be held weakly: as its member, this goes when the object does.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const void> weak() const { return token_; }

private:
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

}  // namespace penvale
