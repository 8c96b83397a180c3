#include <penvale/SigvoUsersManager.h>

#include "api/ManagerCalls.h"
#include "core/Log.h"
#include "network/APIInteractor.h"
#include "storage/StorageManager.h"

namespace penvale {
namespace {

void logFailure(const Result<void>& result) {
    if (!result) logError(OSLog::unmanaged, result.error().localizedDescription());
}

}  // namespace

std::vector<SigvoUser> SigvoUsersManager::users() {
    return StorageManager::users();
}

void SigvoUsersManager::rename(const SigvoUser& user, const std::string& newName) {
    logFailure(catching([&] { StorageManager::rename(user, newName); }));
}

void SigvoUsersManager::delete_(const SigvoUser& user) {
    logFailure(catching([&] { StorageManager::delete_(user); }));
}

void SigvoUsersManager::updateStatus(const SigvoUser& user, Callback<SigvoUser> callback) {
    withAuthKey(user, std::move(callback), [&](KeyDataHandle key) { return APIInteractor::updateStatus(user, key); });
}

void SigvoUsersManager::getOperationsHistory(const SigvoUser& user, std::int64_t count,
                                             std::optional<std::int64_t> bookmark,
                                             const std::vector<std::int64_t>& operationsCodes,
                                             Callback<SigvoOperationsHistory> callback) {
    withAuthKey(user, std::move(callback), [&](KeyDataHandle key) {
        return APIInteractor::getOperationsHistory(user, count, bookmark, operationsCodes, key);
    });
}

}  // namespace penvale
