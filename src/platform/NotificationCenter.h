#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Locked.h"

namespace penvale {

enum class Notification { willTerminate, didEnterBackground, willEnterForeground, windowDidBecomeKey };

/// Tells the SDK what happens to the host program. Actions run on the thread that posts.
class NotificationCenter {
public:
    /// The registration lasts for as long as its token is kept.
    using Token = std::shared_ptr<const void>;

    /// Posts `willTerminate` by itself when the process exits, since a console program has nobody else to do so.
    static NotificationCenter& default_();

    [[nodiscard]] Token addObserver(Notification notification, std::function<void()> action);

    /// An action may drop its own token: it stays alive until it has returned.
    void post(Notification notification);

private:
    struct Observer {
        Notification notification;
        std::function<void()> action;
    };

    Locked<std::vector<std::weak_ptr<const Observer>>> observers_;
};

/// Calls back whenever a window of the host becomes key, for as long as it lives. The callback may destroy it.
class KeyWindowObserver {
public:
    explicit KeyWindowObserver(std::function<void()> callback)
        : token_(NotificationCenter::default_().addObserver(Notification::windowDidBecomeKey, std::move(callback))) {}

private:
    NotificationCenter::Token token_;
};

}  // namespace penvale
