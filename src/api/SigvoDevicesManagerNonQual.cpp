#include "api/SigvoDevicesManagerNonQual.h"

#include "api/ManagerCalls.h"
#include "network/APIInteractor.h"

namespace penvale {

void SigvoDevicesManagerNonQual::approve(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback) {
    withConfirmKey(user, std::move(callback),
                   [&](KeyDataHandle key) { return APIInteractor::approve(device.penvaleKeyId, user, key); });
}

void SigvoDevicesManagerNonQual::reject(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback) {
    withConfirmKey(user, std::move(callback),
                   [&](KeyDataHandle key) { return APIInteractor::reject(device.penvaleKeyId, user, key); });
}

}  // namespace penvale
