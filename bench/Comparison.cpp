/*
 * Turns pairs of probes into ratios that pass or fail. Constructing a `Comparison` registers its
 * body with Google Benchmark, and `runAll` runs what was registered. The body hands two probes to
 * `compare`, which leaves a median for each in the state's counters, beside the limit that the
 * constructor's wrapper put there. `RatioReporter` divides the medians, prints the result and
 * remembers a miss, which becomes the exit status.
 */
#include "bench/Comparison.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <stdexcept>
#include <vector>

namespace penvale::bench {
namespace {

// Four samples give index 2, the third smallest, with no averaging of the middle pair. An empty
// vector makes `at` throw.
double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

Probe timed(clockid_t clock, std::function<void()> work) {
    const auto now = [clock] {
        timespec time{};
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    // The probe owns `work`, so it can be called again for each sample. A difference of 1,500,000
    // ns comes out as 1.5.
    return [now, work = std::move(work)] {
        const auto start = now();
        work();
        return std::chrono::duration<double, std::milli>(now() - start).count();
    };
}

class RatioReporter : public benchmark::BenchmarkReporter {
public:
    bool hasMiss() const { return hasMiss_; }

    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !report(run)) hasMiss_ = true;
        }
    }

private:
    /// Tells whether the run kept to its limit.
    static bool report(const Run& run) {
        const std::string& name = run.run_name.function_name;
        // A body that threw may have left no `sdk` or `floor` counter, on which `at` would throw,
        // so errors are dealt with first.
        if (run.error_occurred) {
            std::cerr << name << " failed: " << run.error_message << '\n';
            return false;
        }
        const double sdk = run.counters.at("sdk");
        const double floor = run.counters.at("floor");
        const double limit = run.counters.at("limit");
        // Figures of 35 and 20 give 1.75, which still passes a limit of 1.75.
        const double ratio = sdk / floor;
        double load = 0;
        getloadavg(&load, 1);

        std::cout << std::fixed << std::setprecision(2) << name << ' ' << ratio << ' ' << limit << std::endl;
        std::cerr << std::setprecision(4) << "    " << sdk << " against " << floor << ' ' << run.report_label
                  << ", load " << load << (ratio <= limit ? "\n" : ": above the limit\n");
        return ratio <= limit;
    }

    bool hasMiss_ = false;
};

}  // namespace

void compare(benchmark::State& state, const Probe& sdk, const Probe& floor) {
    std::vector<double> sdkSamples;
    std::vector<double> floorSamples;
    while (state.KeepRunning()) {
        sdkSamples.push_back(sdk());
        floorSamples.push_back(floor());
    }
    state.counters["sdk"] = median(std::move(sdkSamples));
    state.counters["floor"] = median(std::move(floorSamples));
}

Probe elapsedTime(std::function<void()> work) {
    return timed(CLOCK_MONOTONIC, std::move(work));
}

Probe processorTime(std::function<void()> work) {
    return timed(CLOCK_PROCESS_CPUTIME_ID, std::move(work));
}

void require(bool holds, const char* otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

Comparison::Comparison(const char* name, void (*body)(benchmark::State&), Terms terms) {
    // Captures by value, because the registered function outlives the constructor's arguments.
    const auto run = [terms, body](benchmark::State& state) {
        state.counters["limit"] = terms.limit;
        state.SetLabel(terms.unit);
        // An exception from a probe or from `require` fails this comparison alone, and the next
        // ones still run.
        try {
            body(state);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
    };
    // A fixed count keeps the library from choosing its own: 1001 rounds give 1001 samples of each
    // probe.
    benchmark::RegisterBenchmark(name, run)->Iterations(terms.rounds);
}

int Comparison::runAll() {
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasMiss() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace penvale::bench
