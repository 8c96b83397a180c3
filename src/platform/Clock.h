#pragma once

#include <chrono>
#include <memory>

namespace penvale {

using Seconds = std::chrono::duration<double>;
using Date = std::chrono::sys_time<Seconds>;

/// The machine's two clocks, unless others are installed.
class Clock {
public:
    virtual ~Clock() = default;

    static std::shared_ptr<Clock> shared();

    /// Returns the previous one.
    static std::shared_ptr<Clock> install(std::shared_ptr<Clock> clock);

    /// The date that the machine believes in.
    virtual Date deviceTime() const = 0;

    /// Measures how long something took: nobody can set it, and it runs on while the machine is suspended.
    virtual Seconds uptime() const = 0;
};

}  // namespace penvale
