/*
 * Reads the system's date and its time since boot, and holds the process-wide `Clock` through
 * which other code gets them.
 */
#include "platform/Clock.h"

#include <ctime>

#include "platform/Installed.h"

namespace penvale {
namespace {

class SystemClock final : public Clock {
public:
    Date deviceTime() const override { return std::chrono::system_clock::now(); }

    Seconds uptime() const override {
        // std::chrono::steady_clock stands still in suspend.
        timespec time{};
        clock_gettime(CLOCK_BOOTTIME, &time);
        // The sum is exact in nanoseconds before it becomes a double: 5 s and 250,000,000 ns give
        // 5.25.
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }
};

}  // namespace

std::shared_ptr<Clock> Clock::shared() {
    return installed<Clock, SystemClock>().load();
}

std::shared_ptr<Clock> Clock::install(std::shared_ptr<Clock> clock) {
    return installed<Clock, SystemClock>().exchange(std::move(clock));
}

}  // namespace penvale
