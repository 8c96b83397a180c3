#pragma once

#include <functional>

#include <benchmark/benchmark.h>

namespace penvale::bench {

/// Takes one sample.
using Probe = std::function<double()>;

/// Samples the SDK and its floor in turns, so that a busy machine slows both alike, and records their medians.
void compare(benchmark::State& state, const Probe& sdk, const Probe& floor);

/// Milliseconds that `work` takes.
Probe elapsedTime(std::function<void()> work);

/// Milliseconds that `work` computes for, which leaves out the turns of other programs.
Probe processorTime(std::function<void()> work);

/// Throws unless what is measured has really happened.
void require(bool holds, const char* otherwise);

/// One line of the report. Define it at namespace scope; its body calls `compare`.
class Comparison {
public:
    struct Terms {
        /// The highest ratio of the SDK's figure to the floor's that passes.
        double limit;
        const char* unit;
        int rounds;
    };

    Comparison(const char* name, void (*body)(benchmark::State&), Terms terms);

    /// Prints `name ratio limit` for each comparison, and its two figures to stderr. Returns the exit status.
    static int runAll();
};

}  // namespace penvale::bench
