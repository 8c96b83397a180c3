/*
 * Saves, reads and changes users as rows of the user store, with their keys encrypted. Changes to
 * an existing row go through `modify`, which fetches, edits and saves in one transaction, so an
 * exception at any step leaves the row as it was. Side effects outside the database, such as
 * freeing key handles or resetting a user, come after the transaction has succeeded. The two
 * reading functions run inside `catching`, while the changing ones let their errors through.
 */
#include "storage/StorageManager.h"

#include <penvale/SigvoError.h>

#include "core/Catching.h"
#include "core/Log.h"
#include "core/RecordAccess.h"
#include "keys/Cryptor.h"
#include "keys/HandlesManager.h"
#include "platform/HostConfiguration.h"
#include "storage/CoreDataManager.h"

namespace penvale {
namespace {

ManagedObjectContext& context() {
    return CoreDataManager::main().context();
}

/// The user's row as it is once `change` has been saved.
UserEntity modify(const SigvoUser& user, const std::function<void(UserEntity&)>& change) {
    std::optional<UserEntity> entity;
    context().transaction([&](UserTable& table) {
        entity = table.fetch(internal(user).storageId);
        if (!entity) throw SigvoError::userDoesNotExist();
        change(*entity);
        table.save(*entity);
    });
    // The move is spelled out because returning `*entity` would copy the row.
    return *std::move(entity);
}

Bytes sealConfirmKey(KeyDataHandle key, const SigvoUser& user, std::string_view password) {
    log(OSLog::security, "Encrypting confirmation key");
    return Cryptor::encrypt(key, user.penvaleKeyId, password);
}

// Uses the host's default password and not the user's, which is why `changePassword` re-encrypts
// the confirmation key alone.
Bytes sealAuthKey(KeyDataHandle key, const SigvoUser& user) {
    log(OSLog::security, "Encrypting authentication key");
    return Cryptor::encrypt(key, user.penvaleKeyId, hostConfiguration().defaultPassword);
}

// Only a device that is `notVerified` and says whether a nonce is required needs verification:
// true gives `qrRequired`, false gives `required`. A device in another state gives `notRequired`,
// whatever its nonce setting.
SigvoUser::VerificationType verificationFor(const SigvoDevice& device) {
    using enum SigvoUser::VerificationType;
    const std::optional<bool> nonceRequired = internal(device).nonceRequired;
    if (device.state != SigvoDevice::State::notVerified || !nonceRequired) return notRequired;
    return *nonceRequired ? qrRequired : required;
}

}  // namespace

std::optional<UserEntity> StorageManager::entity(const SigvoUser& user) {
    std::optional<UserEntity> found;
    catching([&] { context().sync([&](UserTable& table) { found = table.fetch(internal(user).storageId); }); });
    return found;
}

std::vector<SigvoUser> StorageManager::users() {
    std::vector<UserEntity> entities;
    catching([&] { context().sync([&](UserTable& table) { entities = table.fetchAll(); }); });

    std::vector<SigvoUser> users;
    // The rows are converted after `sync` has returned, so the store is free again. A row that
    // cannot be turned into a user is left out and does not spoil the rest.
    for (const UserEntity& entity : entities) {
        if (auto user = catching([&] { return entity.user(); })) users.push_back(std::move(user).value());
    }
    return users;
}

SigvoUser StorageManager::store(const SigvoUser& user, const std::string& name, std::string_view password) {
    // Points into `user`, not into `stored`, whose keys are replaced below, so it stays valid to
    // the end. It is null when the user holds no activated keys.
    const auto* keys = std::get_if<ActivatedKeys>(&internal(user).keys);
    SigvoUser stored = user;
    stored.name = name;
    internal(stored).keys = StoredKeys();

    context().transaction([&](UserTable& table) {
        if (table.fetch(internal(user).storageId)) throw SigvoError::userExists();
        // Checked after the lookup, so that a user who is already in the store gets `userExists`
        // and not a complaint about missing keys.
        if (!keys) throw SigvoError::userIsNotActivated();
        log(OSLog::storage, "Storing user using name: " + name);
        // Set before the row is described, so that the row and the returned user carry the same
        // flags.
        stored.keyFlags = keys->confirmKey.flags;
        auto entity = UserEntity::describing(stored);
        entity.confirmKey = sealConfirmKey(keys->confirmKey, user, password);
        entity.authKey = sealAuthKey(keys->authKey, user);
        table.save(entity);
    });
    // The handles are freed only once the row is committed. If storing fails, for instance with
    // `userExists`, the user's keys are still live and the call can be repeated.
    Cryptor::freeHandles({keys->authKey, keys->confirmKey});
    return stored;
}

void StorageManager::delete_(const SigvoUser& user) {
    log(OSLog::storage, "Deleting user\nExternalId: " + user.externalId.value_or("not set") +
                            "\nsigvoUserId: " + user.sigvoUserId + "\npenvaleKeyId: " + user.penvaleKeyId);
    context().transaction([&](UserTable& table) { table.delete_(internal(user).storageId); });
}

void StorageManager::changePassword(const SigvoUser& user, std::string_view newPassword) {
    modify(user, [&](UserEntity& entity) {
        // The old password is not asked for: the key must already be available from
        // `HandlesManager`. Without it the transaction ends in `handleInvalid` and the saved key
        // stays under the old password.
        const KeyLease key = HandlesManager::main().value(HandlesManager::HandleType::hmac, user);
        if (!key) throw SigvoError::handleInvalid();
        log(OSLog::storage, "Changing user's password");
        entity.confirmKey = sealConfirmKey(*key, user, newPassword);
    });
    // Reached only when the newly encrypted key has been committed.
    user.reset();
}

void StorageManager::rename(const SigvoUser& user, const std::string& newName) {
    modify(user, [&](UserEntity& entity) {
        log(OSLog::storage, "Renaming user\nOld name: " + user.name.value_or("") + "\nNew name: " + newName);
        entity.name = newName;
    });
}

SigvoUser StorageManager::updateState(const SigvoUser& user, SigvoDevice::State state) {
    // Changes the state alone; the saved verification type stays as it was, unlike in `update`.
    return modify(user, [&](UserEntity& entity) { entity.state = rawValue(state); }).user();
}

SigvoUser StorageManager::update(const SigvoUser& user, const SigvoDevice& device) {
    const UserEntity updated = modify(user, [&](UserEntity& entity) {
        // The row is found by the storage id of `user`, so the device may bring a different
        // `sigvoUserId`.
        entity.sigvoUserId = device.sigvoUserId;
        entity.state = rawValue(device.state);
        entity.profile = device.profile;
        entity.userName = device.userName;
        // Only the alias falls back to the user's present one. The profile and user name are taken
        // from the device as they are, even when that clears them.
        entity.alias = device.alias ? device.alias : user.alias;
        entity.verification = rawValue(verificationFor(device));
    });
    return updated.user();
}

}  // namespace penvale
