#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sandbox/Fault.h"

namespace penvale::sandbox {

/// The faults that wait for their requests. Any thread may use it.
class Script {
public:
    void add(Fault fault, std::string targetPart);

    /// Lets go the holds that were added so far.
    void release();

    /// Drops the requests that are held, now and later.
    void close();

    /// Takes the first fault for that target, and waits out its hold. Without one it gives a fault that does nothing.
    Fault awaitFault(const std::string& target);

private:
    struct Entry {
        Fault fault;
        std::string targetPart;
        std::uint64_t releasesBefore = 0;
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Entry> entries_;
    std::uint64_t releases_ = 0;
    bool isClosed_ = false;
};

}  // namespace penvale::sandbox
