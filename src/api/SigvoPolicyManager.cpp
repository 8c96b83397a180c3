#include <penvale/SigvoPolicyManager.h>

#include "api/ManagerCalls.h"
#include "network/APIInteractor.h"

namespace penvale {

void SigvoPolicyManager::getSigvoParams(const URL& serviceURL, Callback<SigvoParams> callback) {
    APIInteractor::getSigvoParams(serviceURL).observe(std::move(callback));
}

void SigvoPolicyManager::getSigvoParams(const SigvoUser& user, Callback<SigvoParams> callback) {
    getSigvoParams(user.serviceURL, std::move(callback));
}

void SigvoPolicyManager::getSigvoSignServerParams(const SigvoUser& user, bool extended,
                                                  Callback<SigvoSignServerParams> callback) {
    withAuthKey(user, std::move(callback),
                [&](KeyDataHandle key) { return APIInteractor::getSigvoSignServerParams(user, extended, key); });
}

}  // namespace penvale
