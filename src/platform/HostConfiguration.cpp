#include "platform/HostConfiguration.h"

#include <cerrno>

#include "core/Immortal.h"
#include "core/Locked.h"

namespace penvale {
namespace {

Locked<Configuration>& current() {
    static Immortal<Locked<Configuration>> configuration;
    return *configuration;
}

}  // namespace

Configuration::Configuration() {
    // The file's own name, so that starting the program through a link finds the same users.
    std::error_code unreadable;
    auto program = std::filesystem::read_symlink("/proc/self/exe", unreadable);
    if (unreadable) program = program_invocation_name;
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
