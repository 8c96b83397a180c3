#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <penvale/SigvoUser.h>

#include "core/Locked.h"
#include "platform/Clock.h"
#include "platform/NotificationCenter.h"

namespace penvale {

/// A share in a cached key, which is freed when the cache and the last lease have let go. Keep it for as long as the
/// key is used, and no longer.
using KeyLease = std::shared_ptr<const KeyDataHandle>;

/// Keeps the confirmation keys that have been opened, until the host terminates or returns from too long a stay in the
/// background. Any thread may call it.
class HandlesManager {
public:
    enum class HandleType { hmac };

    explicit HandlesManager(NotificationCenter& notificationCenter) : notificationCenter_(notificationCenter) {}

    static HandlesManager& main();

    /// In seconds.
    double handlesBackgroundTimeout() const { return handlesBackgroundTimeout_; }
    void setHandlesBackgroundTimeout(double seconds) { handlesBackgroundTimeout_ = seconds; }

    /// Starts following the host's life cycle, as the first `add` would. Further calls change nothing.
    void prepare();

    /// Takes the key over, in the place of any that the user had.
    void add(KeyDataHandle value, HandleType type, const SigvoUser& user);

    /// Null when the user has no such key in the cache.
    KeyLease value(HandleType type, const SigvoUser& user);

    void remove(HandleType type, const SigvoUser& user);
    void clear();

private:
    static constexpr double defaultBackgroundTimeout = 15;

    void setEnteringBackgroundTime();
    void checkEnteringBackgroundTime();

    NotificationCenter& notificationCenter_;
    Locked<std::map<std::string, KeyLease>> handles_;
    /// In `Clock::uptime`, so that neither suspend nor a clock that is set back stretches the time-out.
    Locked<std::optional<Seconds>> backgroundEnteringTime_;
    std::atomic<double> handlesBackgroundTimeout_ = defaultBackgroundTimeout;

    std::once_flag prepared_;
    NotificationCenter::Token terminatingAppObserver_;
    NotificationCenter::Token enterBackgroundObserver_;
    NotificationCenter::Token enterForegroundObserver_;
};

template <>
inline constexpr auto rawValues<HandlesManager::HandleType> = std::to_array<std::string_view>({"hmac"});

}  // namespace penvale
