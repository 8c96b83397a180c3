#include "storage/UserKeys.h"

#include <penvale/SigvoError.h>

#include "core/Catching.h"
#include "core/Log.h"
#include "keys/Cryptor.h"
#include "keys/HandlesManager.h"
#include "platform/HostConfiguration.h"
#include "storage/StorageManager.h"

namespace penvale {
namespace {

UserEntity storedEntity(const SigvoUser& user) {
    auto entity = StorageManager::entity(user);
    if (!entity) throw SigvoError::userDoesNotExist();
    return *std::move(entity);
}

}  // namespace

KeyDataHandle getAuthKeyHandle(const SigvoUser& user) {
    const UserEntity entity = storedEntity(user);
    log(OSLog::security, "Getting authentication key handle");
    return Cryptor::decrypt(entity.authKey, user.penvaleKeyId, hostConfiguration().defaultPassword);
}

KeyDataHandle getConfirmKeyHandle(const SigvoUser& user, std::string_view password) {
    return Cryptor::decrypt(storedEntity(user).confirmKey, user.penvaleKeyId, password);
}

bool SigvoUser::isReadyToSign() const {
    if (HandlesManager::main().value(HandlesManager::HandleType::hmac, *this)) return true;
    const auto key = catching([this] { return getConfirmKeyHandle(*this, hostConfiguration().defaultPassword); });
    if (!key) return false;
    log(OSLog::security, "Preparing weak handle");
    HandlesManager::main().add(key.value(), HandlesManager::HandleType::hmac, *this);
    return true;
}

void SigvoUser::reset() const {
    HandlesManager::main().remove(HandlesManager::HandleType::hmac, *this);
}

}  // namespace penvale
