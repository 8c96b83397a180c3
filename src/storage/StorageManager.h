#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <penvale/SigvoDevice.h>
#include <penvale/SigvoUser.h>

#include "storage/UserEntity.h"

namespace penvale {

/// The stored users. Any thread may call it, and needs no lock of its own. Each change is one transaction: when it
/// throws `storingError` or the `SigvoError`s that it names, nothing has changed.
class StorageManager {
public:
    StorageManager() = delete;

    /// Nothing also when the store cannot be read.
    static std::optional<UserEntity> entity(const SigvoUser& user);

    /// In the order in which they were stored, without those that cannot be read.
    static std::vector<SigvoUser> users();

    /// Seals the keys of a freshly activated user and frees them; after a failure they are still open. Throws
    /// `userExists`, `userIsNotActivated` and `encryptionError`.
    static SigvoUser store(const SigvoUser& user, const std::string& name, std::string_view password);

    /// Succeeds for a user who is not stored. A cached key and a remembered password stay.
    static void delete_(const SigvoUser& user);

    /// Seals the cached confirmation key anew, and then drops it from the cache. Throws `userDoesNotExist`,
    /// `handleInvalid` when no key is cached, and `encryptionError`.
    static void changePassword(const SigvoUser& user, std::string_view newPassword);

    /// Throws `userDoesNotExist`.
    static void rename(const SigvoUser& user, const std::string& newName);

    /// Throws `userDoesNotExist`; also `internalError`, after the change, for a row that cannot be read as a user.
    static SigvoUser updateState(const SigvoUser& user, SigvoDevice::State state);

    /// Takes over what the server says about the user's device. Throws as `updateState` does.
    static SigvoUser update(const SigvoUser& user, const SigvoDevice& device);
};

}  // namespace penvale
