/*
 * Derives server time from one stored value, the moment the machine started by the server's clock,
 * to which each reading adds the uptime. A detached thread fills that value, and until it has
 * succeeded readings come from the device clock.
 */
#include "platform/TimeManager.h"

#include <cmath>
#include <thread>

#include "core/Catching.h"
#include "core/Immortal.h"
#include "platform/SNTP.h"

namespace penvale {

TimeManager& TimeManager::main() {
    static Immortal<TimeManager> manager;
    return *manager;
}

void TimeManager::synchronize(const std::string& server, int samples) {
    if (server.empty()) return;
    // Detached, because a name lookup cannot be interrupted. The thread touches nothing that is destroyed at exit.
    std::thread([bootTime = bootTime_, server, samples] {
        const auto measured = catching([&] { return measureBootTime(server, samples); });
        // A failed or empty measurement leaves an earlier boot time in place.
        if (measured && measured.value()) bootTime->exchange(measured.value());
    }).detach();
}

Date TimeManager::now() const {
    const auto clock = Clock::shared();
    const auto bootTime = bootTime_->load();
    return bootTime ? *bootTime + clock->uptime() : clock->deviceTime();
}

double TimeManager::timeIntervalNow() const {
    return now().time_since_epoch().count();
}

double TimeManager::discreteTimeInterval(double interval) const {
    // With an interval of 30, 95 seconds give floor(3.17), which is 3.
    return std::floor(timeIntervalNow() / interval);
}

}  // namespace penvale
