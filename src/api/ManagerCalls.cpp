#include "api/ManagerCalls.h"

#include <penvale/SigvoError.h>

#include "core/Log.h"

namespace penvale {

void checkUserState(const SigvoUser& user) {
    log(OSLog::users, "Checking user's state");
    if (user.state != SigvoDevice::State::active) throw SigvoError::userIsNotActivated();
}

KeyLease cachedConfirmKey(const SigvoUser& user) {
    KeyLease key = HandlesManager::main().value(HandlesManager::HandleType::hmac, user);
    if (!key) throw SigvoError::handleInvalid();
    return key;
}

KeyLease checkConfirmKey(const SigvoUser& user) {
    log(OSLog::security, "Checking handle");
    return cachedConfirmKey(user);
}

}  // namespace penvale
