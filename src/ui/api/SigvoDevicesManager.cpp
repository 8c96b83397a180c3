#include <penvale/SigvoDevicesManager.h>

#include "ui/flows/MainCoordinator.h"

namespace penvale {

void SigvoDevicesManager::processAwaitingDevice(const SigvoUser& user, Callback<SigvoApprovingResult> callback) {
    MainCoordinator::processAwaitingDevice(user).observe(std::move(callback));
}

}  // namespace penvale
