#include <penvale/SigvoDevicesManager.h>

#include "api/ManagerCalls.h"
#include "network/APIInteractor.h"

namespace penvale {

void SigvoDevicesManager::listDevices(const SigvoUser& user, Callback<std::vector<SigvoDevice>> callback) {
    withAuthKey(user, std::move(callback), [&](KeyDataHandle key) { return APIInteractor::listDevices(user, key); });
}

void SigvoDevicesManager::revoke(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback) {
    withConfirmKey(user, std::move(callback),
                   [&](KeyDataHandle key) { return APIInteractor::revoke(device.penvaleKeyId, user, key); });
}

}  // namespace penvale
