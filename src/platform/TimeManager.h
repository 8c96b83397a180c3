#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Locked.h"
#include "platform/Clock.h"

namespace penvale {

/// The time for everything that has to agree with the server. Any thread may use it.
class TimeManager {
public:
    static TimeManager& main();

    /// Starts asking `server`, "host" or "host:port", for the time, and returns at once. Neither a silent server nor a
    /// slow name lookup delays the exit of the process. An empty `server` starts nothing.
    void synchronize(const std::string& server, int samples);

    /// The time server's time once it has answered, else the device clock.
    Date now() const;

    /// `now` in seconds since 1970.
    double timeIntervalNow() const;

    /// The number of whole intervals since 1970. It is not finite for an interval of 0.
    double discreteTimeInterval(double interval) const;

private:
    /// When the machine started, by the time server's clock. Shared with the thread that asks.
    std::shared_ptr<Locked<std::optional<Date>>> bootTime_ = std::make_shared<Locked<std::optional<Date>>>();
};

}  // namespace penvale
