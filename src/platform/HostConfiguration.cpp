#include "platform/HostConfiguration.h"

#include <cerrno>
#include <string_view>

#include "core/Immortal.h"
#include "core/Locked.h"

namespace penvale {
namespace {

Locked<Configuration>& current() {
    static Immortal<Locked<Configuration>> configuration;
    return *configuration;
}

/// The file itself, so that starting the program through a link finds the same users.
std::filesystem::path programFile() {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return program_invocation_name;

    // The kernel appends this once an upgrade has replaced the file under the running program.
    constexpr std::string_view mark = " (deleted)";
    if (path.ends_with(mark)) path.resize(path.size() - mark.size());
    return path;
}

}  // namespace

Configuration::Configuration() {
    const std::filesystem::path program = programFile();
    bundleIdentifier = program.filename();
    bundleFolder = program.parent_path();
}

Configuration hostConfiguration() {
    return current().load();
}

void setHostConfiguration(Configuration configuration) {
    current().exchange(std::move(configuration));
}

}  // namespace penvale
