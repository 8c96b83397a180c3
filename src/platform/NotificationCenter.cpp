/*
 * Keeps weak references to observers and runs the matching actions one after another. The token
 * given to the caller is what keeps an observer registered.
 */
#include "platform/NotificationCenter.h"

#include <cstdlib>

#include "core/Immortal.h"

namespace penvale {

NotificationCenter& NotificationCenter::default_() {
    static Immortal<NotificationCenter> center;
    // A static, so that the exit handler is registered once, on the first call.
    [[maybe_unused]] static const int registered = std::atexit([] { center->post(Notification::willTerminate); });
    return *center;
}

NotificationCenter::Token NotificationCenter::addObserver(Notification notification, std::function<void()> action) {
    auto observer = std::make_shared<const Observer>(Observer{notification, std::move(action)});
    observers_.with([&](auto& observers) {
        // Dropped tokens leave expired entries behind, which `post` skips and the next
        // registration clears out.
        std::erase_if(observers, [](const auto& each) { return each.expired(); });
        observers.push_back(observer);
    });
    return observer;
}

void NotificationCenter::post(Notification notification) {
    for (const auto& registered : observers_.load()) {
        const auto observer = registered.lock();
        if (observer && observer->notification == notification && observer->action) observer->action();
    }
}

}  // namespace penvale
