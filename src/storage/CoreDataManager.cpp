/*
 * Opens the user database once and runs callers' work on it, one thread at a time. A failed
 * opening is logged and leaves the context without a store, after which each `sync` or
 * `transaction` throws `storingError`.
 */
#include "storage/CoreDataManager.h"

#include <penvale/SigvoError.h>

#include "core/Immortal.h"
#include "core/Log.h"
#include "platform/Files.h"

namespace penvale {
namespace {

std::filesystem::path storeFile() {
    log(OSLog::storage, "Making the application documents directory's url");
    return (dataFolder() / CoreDataManager::databaseResourceName).replace_extension("sqlite");
}

std::optional<Database> openStore() {
    log(OSLog::storage, "Making the Managed Object Context");
    log(OSLog::storage, "Making the Persistent Store Coordinator");
    log(OSLog::storage, "Looking for the Managed Object Model file");
    try {
        Database store(storeFile());
        // A key under its old password must not linger in the file, nor a saved one be lost with the power.
        store.execute("PRAGMA secure_delete = ON; PRAGMA synchronous = EXTRA");
        // Both settings belong to the connection and not to the file, so they are made at every
        // opening, and before the migration writes anything.
        UserTable(store).migrate();
        return store;
    } catch (const std::filesystem::filesystem_error&) {
        logError(OSLog::storage, "Unable to make path to the SQLite DB");
    } catch (const DatabaseError& error) {
        logError(OSLog::storage, error.what());
    }
    return std::nullopt;
}

}  // namespace

void ManagedObjectContext::sync(const Work& work) {
    // The mutex is recursive, so `work` may call `sync` again on the same thread.
    const std::lock_guard lock(mutex_);
    if (!store_) throw SigvoError::storingError();
    try {
        UserTable table(*store_);
        // Only database errors are translated; what else `work` throws reaches the caller
        // unchanged.
        work(table);
    } catch (const DatabaseError& error) {
        logError(OSLog::storage, error.what());
        throw SigvoError::storingError();
    }
}

void ManagedObjectContext::transaction(const Work& work) {
    // `store_` is used inside `sync` because only there is it locked and known to exist.
    sync([&](UserTable& table) { store_->transaction([&] { work(table); }); });
}

CoreDataManager::CoreDataManager() : context_(openStore()) {}

CoreDataManager& CoreDataManager::main() {
    static Immortal<CoreDataManager> manager;
    return *manager;
}

}  // namespace penvale
