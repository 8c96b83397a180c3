/*
 * Reads and swaps the store of the process. Both functions must name the same two types, since
 * `installed` has one slot per pair.
 */
#include "platform/KeychainStore.h"

#include "platform/Installed.h"
#include "platform/SecretServiceStore.h"

namespace penvale {

std::shared_ptr<KeychainStore> KeychainStore::shared() {
    return installed<KeychainStore, SecretServiceStore>().load();
}

std::shared_ptr<KeychainStore> KeychainStore::install(std::shared_ptr<KeychainStore> store) {
    return installed<KeychainStore, SecretServiceStore>().exchange(std::move(store));
}

}  // namespace penvale
