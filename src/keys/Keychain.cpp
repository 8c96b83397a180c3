/*
 * Reads and writes texts in the keyring store, where service and account together name an item.
 * Both operations pass the store's status to `logOutcome`; reading also hands it to the caller,
 * while saving reports a failure in the log alone. The log gets the account and the outcome, but
 * not the text.
 */
#include "keys/Keychain.h"

#include "core/Log.h"
#include "core/Text.h"
#include "platform/KeychainStore.h"

namespace penvale {
namespace {

void logOutcome(OSStatus status, std::string_view success, const std::string& failure) {
    if (status == errSecSuccess) return log(OSLog::unmanaged, success);
    logError(OSLog::unmanaged, failure + " OSStatus: " + description(status));
}

}  // namespace

Keychain::Retrieved Keychain::retrievePassword(const std::string& service, const std::string& account) {
    log(OSLog::unmanaged, "Retrieving the item from the \"" + account + "\" account");
    const auto [status, data] = KeychainStore::shared()->find({service, account});
    logOutcome(status, "The item has been successfully retrieved", "Could not retrieve the item from the keychain.");
    // Without `errSecSuccess` the data is dropped, so an item that holds an empty text still
    // differs from no item.
    return {status == errSecSuccess ? std::optional(utf8String(data)) : std::nullopt, status};
}

void Keychain::savePassword(const std::string& service, const std::string& account, std::string_view value) {
    log(OSLog::unmanaged, "Saving the item into the \"" + account + "\" account");
    const auto store = KeychainStore::shared();
    const KeychainItem item{service, account};
    // The lookup only chooses between the two calls. Any status but success leads to `add`, and it
    // is the status of `add` that is then logged, not that of the lookup.
    if (store->find(item).status == errSecSuccess) {
        logOutcome(store->update(item, asBytes(value)), "The item has been successfully updated",
                   "Could not update the item.");
    } else {
        logOutcome(store->add(item, asBytes(value)), "The item has been successfully created and saved",
                   "Could not save the item.");
    }
}

}  // namespace penvale
