#include "platform/KeychainStore.h"

#include "core/Immortal.h"
#include "core/Locked.h"
#include "platform/SecretServiceStore.h"

namespace penvale {
namespace {

Locked<std::shared_ptr<KeychainStore>>& installed() {
    static Immortal<Locked<std::shared_ptr<KeychainStore>>> store(std::make_shared<SecretServiceStore>());
    return *store;
}

}  // namespace

std::shared_ptr<KeychainStore> KeychainStore::shared() {
    return installed().load();
}

std::shared_ptr<KeychainStore> KeychainStore::install(std::shared_ptr<KeychainStore> store) {
    return installed().exchange(std::move(store));
}

}  // namespace penvale
