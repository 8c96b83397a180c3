#pragma once

#include <atomic>
#include <memory>

#include "platform/Clock.h"

namespace penvale::test {

/// Clocks that stand still until the test moves them.
class FakeClock final : public Clock {
public:
    /// Puts one in the place of the machine's, showing the present or the given seconds since 1970.
    static std::shared_ptr<FakeClock> install(double date = shared()->deviceTime().time_since_epoch().count()) {
        auto clock = std::make_shared<FakeClock>();
        clock->setDate(date);
        Clock::install(clock);
        return clock;
    }

    /// Somebody sets the clock; no time passes.
    void setDate(double date) { date_ = date; }

    void advance(double seconds) {
        date_ += seconds;
        uptime_ += seconds;
    }

    Date deviceTime() const override { return Date(Seconds(date_.load())); }
    Seconds uptime() const override { return Seconds(uptime_.load()); }

private:
    std::atomic<double> date_ = 0;
    std::atomic<double> uptime_ = 0;
};

}  // namespace penvale::test
