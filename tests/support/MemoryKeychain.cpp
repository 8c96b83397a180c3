/*
 * Keeps keychain items in a map and answers with the status codes of the Security framework. One
 * mutex guards the map and the two forced statuses, so each call sees them in step. A forced
 * status is returned before the map is touched, so a change that fails on request leaves the items
 * as they were.
 */
#include "support/MemoryKeychain.h"

namespace penvale::test {

std::shared_ptr<MemoryKeychain> MemoryKeychain::install() {
    auto keychain = std::make_shared<MemoryKeychain>();
    KeychainStore::install(keychain);
    return keychain;
}

void MemoryKeychain::failReads(OSStatus status) {
    const std::lock_guard lock(mutex_);
    readStatus_ = status;
}

void MemoryKeychain::failWrites(OSStatus status) {
    const std::lock_guard lock(mutex_);
    writeStatus_ = status;
}

KeychainStore::Lookup MemoryKeychain::find(const KeychainItem& item) {
    const std::lock_guard lock(mutex_);
    if (readStatus_ != errSecSuccess) return {readStatus_};
    const auto found = items_.find(item);
    if (found == items_.end()) return {errSecItemNotFound};
    return {errSecSuccess, {found->second.begin(), found->second.end()}};
}

OSStatus MemoryKeychain::add(const KeychainItem& item, ByteView data) {
    const std::lock_guard lock(mutex_);
    if (writeStatus_ != errSecSuccess) return writeStatus_;
    // An existing item stops the emplace and keeps its old data, so changing it takes `update`.
    return items_.emplace(item, toBytes(data)).second ? errSecSuccess : errSecDuplicateItem;
}

OSStatus MemoryKeychain::update(const KeychainItem& item, ByteView data) {
    const std::lock_guard lock(mutex_);
    if (writeStatus_ != errSecSuccess) return writeStatus_;
    // Without this check the assignment below would create the missing item instead of reporting
    // it.
    if (!items_.contains(item)) return errSecItemNotFound;
    items_[item] = toBytes(data);
    return errSecSuccess;
}

OSStatus MemoryKeychain::remove(const KeychainItem& item) {
    const std::lock_guard lock(mutex_);
    if (writeStatus_ != errSecSuccess) return writeStatus_;
    return items_.erase(item) ? errSecSuccess : errSecItemNotFound;
}

std::map<KeychainItem, Bytes> MemoryKeychain::items() const {
    const std::lock_guard lock(mutex_);
    return items_;
}

}  // namespace penvale::test
