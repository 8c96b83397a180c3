/*
 * Reads memory figures from Linux's /proc and converts them to megabytes. Single figures come from
 * the process's own status, while the total for a tree comes from a map of parents to children
 * that is walked from this process down. `FreshProcess` runs a probe in another process and gets
 * the figure back through a file.
 */
#include "bench/Memory.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "core/Bytes.h"
#include "core/Text.h"
#include "platform/Files.h"
#include "support/Environment.h"

namespace penvale::bench {
namespace {

namespace fs = std::filesystem;

const fs::path processes = "/proc";

/// What follows `label` on its line of a file in /proc. Empty when the process has gone.
std::string field(const fs::path& file, std::string_view label) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        // For the label `VmRSS:` a line with `2000 kB` after it gives `2000 kB`, without the
        // blanks before it.
        if (line.starts_with(label)) return std::string(trimmed(std::string_view(line).substr(label.size())));
    }
    return {};
}

double memoryField(const fs::path& file, std::string_view label) {
    constexpr double kibibyte = 1024;
    // `stod` stops at the unit, so `2000 kB` gives 2000 × 1024 / 1,000,000 = 2.048. It throws on
    // an empty field.
    return std::stod(field(file, label)) * kibibyte / megabyte;
}

double memoryOfTree(const std::string& process, const std::multimap<std::string, std::string>& children) {
    // Returns before the children are visited, so whatever this process started is left out too.
    if (field(processes / process / "status", "Name:") == "Xvfb") return 0;
    double memory = memoryField(processes / process / "smaps_rollup", "Pss:");
    for (auto [child, end] = children.equal_range(process); child != end; ++child) {
        memory += memoryOfTree(child->second, children);
    }
    return memory;
}

fs::path sampleFile() {
    return test::home() / "sample";
}

}  // namespace

double residentMemory() {
    return memoryField(processes / "self/status", "VmRSS:");
}

double peakResidentMemory() {
    return memoryField(processes / "self/status", "VmHWM:");
}

double memoryOfAllProcesses() {
    std::multimap<std::string, std::string> children;
    for (const fs::path& entry : fs::directory_iterator(processes)) {
        const std::string process = entry.filename();
        // Skips entries that are not process numbers, such as `meminfo`. A process that has gone
        // meanwhile is filed under an empty parent, which the walk does not look up.
        if (parseInteger(process)) children.emplace(field(entry / "status", "PPid:"), process);
    }
    return memoryOfTree(fs::read_symlink(processes / "self"), children);
}

FreshProcess::FreshProcess(std::string name, Probe probe)
    : launch_(std::move(name), [probe = std::move(probe)] { test::writeFile(sampleFile(), std::to_string(probe())); }) {
}

double FreshProcess::operator()() const {
    // Checked before the file is read, since a failed process may leave the figure of an earlier
    // sample there.
    require(launch_.start().succeeds(), "The measured process failed");
    return std::stod(std::string(asText(readFile(sampleFile()))));
}

}  // namespace penvale::bench
