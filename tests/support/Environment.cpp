#include "support/Environment.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/HostConfiguration.h"
#include "support/MemoryKeychain.h"

// Threads that share an exception count its references inside libstdc++, where ThreadSanitizer cannot see it, so the
// last one seems to destroy it unsynchronised.
extern "C" const char* __tsan_default_suppressions() {
    return "race:std::__exception_ptr::exception_ptr::_M_release\n";
}

namespace penvale::test {

namespace fs = std::filesystem;

namespace {

/// A launch lives in the home of the test that started it.
const char* inheritedHome() {
    return std::getenv("PENVALE_TEST_HOME");
}

fs::path makeHome() {
    std::string pattern = fs::temp_directory_path() / "penvale-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    return pattern;
}

}  // namespace

IsolatedEnvironment::IsolatedEnvironment() : home_(inheritedHome() ? inheritedHome() : makeHome()) {
    setenv("HOME", home_.c_str(), 1);
    setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home_ / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home_ / "data").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    setenv("no_proxy", "*", 1);

    // The only bus that a test may reach is a throwaway one.
    const char* testBus = std::getenv("PENVALE_TEST_BUS_ADDRESS");
    const std::string noBus = "unix:path=" + (home_ / "no-bus").string();
    setenv("DBUS_SESSION_BUS_ADDRESS", testBus ? testBus : noBus.c_str(), 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", noBus.c_str(), 1);
    if (!testBus || isUnderThreadSanitizer) MemoryKeychain::install();

    Configuration configuration;
    configuration.bundleIdentifier = home_.filename();
    configuration.bundleFolder = home_ / "bundle";
    configuration.ntpServer.clear();
    fs::create_directory(configuration.bundleFolder);
    setHostConfiguration(configuration);
}

IsolatedEnvironment::~IsolatedEnvironment() {
    std::error_code ignored;
    if (!inheritedHome()) fs::remove_all(home_, ignored);
}

fs::path home() {
    return std::getenv("HOME");
}

fs::path dataFile(std::string_view name) {
    return fs::path(TEST_DATA_FOLDER) / name;
}

void writeFile(const fs::path& path, std::string_view content) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << content;
}

}  // namespace penvale::test
