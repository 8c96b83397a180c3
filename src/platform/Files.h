#pragma once

#include <filesystem>

#include <penvale/Bytes.h>

// Everything here throws `std::filesystem::filesystem_error`. Folders are made 0700 and files 0600.

namespace penvale {

/// The host's folder under XDG_DATA_HOME, made when it is missing.
std::filesystem::path dataFolder();

/// "Penvale" in the host's folder under XDG_CACHE_HOME, made when it is missing.
std::filesystem::path cacheFolder();

Bytes readFile(const std::filesystem::path& path);

/// Owns an open file or socket.
class FileDescriptor {
public:
    /// Takes the result of `open` or `socket` as it comes, also a failed one.
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

/// Waits until no other thread or process holds a lock on the file or folder, and holds it for as long as it lives.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path);

private:
    FileDescriptor file_;
};

/// Whatever happens, `path` afterwards holds what it held before or all of `content`. What a crash leaves beside it
/// goes with the next write into that folder, for which the writers take turns under the folder's `FileLock`.
void writeFileAtomically(const std::filesystem::path& path, ByteView content);

/// For a caller who holds that lock already.
void writeFileAtomically(const std::filesystem::path& path, ByteView content, const FileLock& folderLock);

}  // namespace penvale
