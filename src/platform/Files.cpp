/*
 * Finds and makes the host's private folders, and reads and replaces files in a way that survives
 * crashes and concurrent writers. Folder paths come from the XDG variables or the home folder,
 * plus the bundle identifier. A write goes to a temporary file that is then renamed over the
 * target; as that file's name is fixed, writers to one folder must take turns under its
 * `FileLock`.
 */
#include "platform/Files.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Bytes.h"
#include "core/Ownership.h"
#include "platform/HostConfiguration.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

// `errno` is read where `fail` is called, so no other call may come between the failure and it.
[[noreturn]] void fail(const char* step, const fs::path& path, int code = errno) {
    throw fs::filesystem_error(step, path, std::error_code(code, std::generic_category()));
}

/// Empty when the variable is unset or, as the XDG rules ask, relative.
fs::path folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

fs::path homeFolder() {
    if (auto home = folderFromEnvironment("HOME"); !home.empty()) return home;
    passwd account{};
    passwd* found = nullptr;
    std::array<char, 16384> texts{};
    getpwuid_r(getuid(), &account, texts.data(), texts.size(), &found);
    // `getpwuid_r` reports through its result and `found` rather than `errno`, so a code is given
    // here.
    if (!found) fail("cannot find the home folder", {}, ENOENT);
    return account.pw_dir;
}

fs::path hostFolder(const char* variable, const char* defaultInHome) {
    const fs::path name = hostConfiguration().bundleIdentifier;
    // The name must be a single path component: "a/b" or ".." would lead to a folder elsewhere.
    if (name.empty() || name.has_parent_path() || name == "." || name == "..") {
        fail("the bundle identifier cannot name a folder", name, EINVAL);
    }
    const fs::path base = folderFromEnvironment(variable);
    // With the identifier "app", XDG_DATA_HOME=/data gives /data/app; unset, it gives
    // .local/share/app in the home folder.
    return (base.empty() ? homeFolder() / defaultInHome : base) / name;
}

fs::path makePrivateFolder(const fs::path& folder) {
    // Ends the recursion, at the root at the latest. A folder that exists keeps its mode.
    if (fs::is_directory(folder)) return folder;
    makePrivateFolder(folder.parent_path());
    if (mkdir(folder.c_str(), S_IRWXU) == 0) return folder;
    // Another thread may have been faster.
    const int code = errno;
    if (!fs::is_directory(folder)) fail("cannot create the folder", folder, code);
    return folder;
}

}  // namespace

fs::path dataFolder() {
    return makePrivateFolder(hostFolder("XDG_DATA_HOME", ".local/share"));
}

fs::path cacheFolder() {
    return makePrivateFolder(hostFolder("XDG_CACHE_HOME", ".cache") / "Penvale");
}

Bytes readFile(const fs::path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) fail("cannot open the file", path);
    Bytes content;
    std::array<std::uint8_t, 16384> chunk{};
    // Zero is the end of the file. An error is -1, which enters the loop and throws; an
    // interrupted read is repeated.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.get(), chunk.data(), chunk.size()))) {
        if (count < 0) fail("cannot read the file", path);
        append(content, ByteView(chunk).first(count));
    }
    return content;
}

void writeFileAtomically(const fs::path& path, ByteView content) {
    // The temporary lock lives until the end of this statement, and so through the whole write.
    writeFileAtomically(path, content, FileLock(path.parent_path()));
}

// The lock is passed as proof that it is held. Taking it again through a second descriptor would
// make the caller wait for itself.
void writeFileAtomically(const fs::path& path, ByteView content, const FileLock& /*folderLock*/) {
    // In the same folder, since `rename` cannot cross file systems.
    const fs::path temporary = path.parent_path() / ".partial";
    // Clears what a crash left behind, on which O_EXCL would fail.
    unlink(temporary.c_str());
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file) fail("cannot create the file", path);
    ScopeGuard removeTemporary([&] { unlink(temporary.c_str()); });

    while (!content.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(file.get(), content.data(), content.size()));
        if (count < 0) fail("cannot write the file", path);
        // One call may write less than asked: after 4096 of 10,000 bytes, 5904 remain.
        content = content.subspan(count);
    }
    // The content must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    if (fsync(file.get()) != 0) fail("cannot write the file", path);
    if (rename(temporary.c_str(), path.c_str()) != 0) fail("cannot replace the file", path);
    removeTemporary.dismiss();
}

FileDescriptor::~FileDescriptor() {
    if (*this) close(descriptor_);
}

// Reading access is enough for `flock` and also opens a folder. Closing the descriptor releases
// the lock.
FileLock::FileLock(const fs::path& path) : file_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (!file_ || TEMP_FAILURE_RETRY(flock(file_.get(), LOCK_EX)) != 0) fail("cannot take the lock", path);
}

}  // namespace penvale
