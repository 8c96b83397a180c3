#pragma once

#include <filesystem>
#include <string_view>

namespace penvale::test {

#ifdef __SANITIZE_THREAD__
inline constexpr bool isUnderThreadSanitizer = true;
#else
inline constexpr bool isUnderThreadSanitizer = false;
#endif

/// Gives the process a home, XDG folders and a bundle of its own, English texts, and no way to the developer's keyring,
/// a time server or a proxy. The folders go with it.
class IsolatedEnvironment {
public:
    IsolatedEnvironment();
    IsolatedEnvironment(const IsolatedEnvironment&) = delete;
    IsolatedEnvironment& operator=(const IsolatedEnvironment&) = delete;
    ~IsolatedEnvironment();

private:
    std::filesystem::path home_;
};

/// The temporary home, which holds everything that this process writes.
std::filesystem::path home();

/// A file of tests/data.
std::filesystem::path dataFile(std::string_view name);

/// Makes the folders on the way, too.
void writeFile(const std::filesystem::path& path, std::string_view content);

}  // namespace penvale::test
