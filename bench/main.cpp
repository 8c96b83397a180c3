/*
 * Parses Google Benchmark's options, refuses unknown arguments, and runs a launch or the
 * comparisons inside an isolated environment.
 */
#include <cstdlib>

#include "bench/Comparison.h"
#include "support/Environment.h"
#include "support/Processes.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    const penvale::test::IsolatedEnvironment environment;
    return penvale::test::Launch::runLaunchOr(penvale::bench::Comparison::runAll);
}
