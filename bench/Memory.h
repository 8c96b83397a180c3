#pragma once

#include <string>

#include "bench/Comparison.h"
#include "support/Processes.h"

// Memory is in megabytes of a million bytes.

namespace penvale::bench {

inline constexpr double megabyte = 1e6;

double residentMemory();
double peakResidentMemory();

/// The proportional set sizes of this process and its descendants, so that a page which they share counts once. The X
/// server is left out: it is not the host's.
double memoryOfAllProcesses();

/// A probe that takes each sample in a fresh process, where no earlier work has left a peak or a warm heap. Define it
/// at namespace scope.
class FreshProcess {
public:
    FreshProcess(std::string name, Probe probe);

    double operator()() const;

private:
    test::Launch launch_;
};

}  // namespace penvale::bench
