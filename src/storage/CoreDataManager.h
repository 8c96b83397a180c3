#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string_view>

#include "platform/Database.h"
#include "storage/UserTable.h"

namespace penvale {

/// The one connection to the user store, which threads take turns on.
class ManagedObjectContext {
public:
    using Work = std::function<void(UserTable&)>;

    explicit ManagedObjectContext(std::optional<Database> store) : store_(std::move(store)) {}

    /// Runs `work` on the calling thread while no other thread uses the store. Calls may be nested. It throws what
    /// `work` throws, and `SigvoError::storingError` when there is no store or the store fails.
    void sync(const Work& work);

    /// As `sync`, and as one transaction: when it throws, nothing has changed. Transactions do not nest.
    void transaction(const Work& work);

private:
    std::recursive_mutex mutex_;
    std::optional<Database> store_;
};

/// Opens the user store, once. When that fails the file is left alone, and the process goes on without a store.
class CoreDataManager {
public:
    static constexpr std::string_view databaseResourceName = "PenvaleStorage";

    CoreDataManager();

    static CoreDataManager& main();

    ManagedObjectContext& context() { return context_; }

private:
    ManagedObjectContext context_;
};

}  // namespace penvale
