#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/KeychainStore.h"

namespace penvale::test {

/// A keyring that lasts as long as the process and fails on request. Tests get one by themselves under
/// ThreadSanitizer, which cannot follow GLib's locks, and when they run outside scripts/with-keyring.
class MemoryKeychain final : public KeychainStore {
public:
    /// Puts an empty one in the place of the process's keyring.
    static std::shared_ptr<MemoryKeychain> install();

    /// From now on lookups, or changes, give `status`. `errSecSuccess` ends that.
    void failReads(OSStatus status);
    void failWrites(OSStatus status);

    Lookup find(const KeychainItem& item) override;
    OSStatus add(const KeychainItem& item, ByteView data) override;
    OSStatus update(const KeychainItem& item, ByteView data) override;
    OSStatus remove(const KeychainItem& item) override;

    std::map<KeychainItem, Bytes> items() const;

private:
    mutable std::mutex mutex_;
    std::map<KeychainItem, Bytes> items_;
    OSStatus readStatus_ = errSecSuccess;
    OSStatus writeStatus_ = errSecSuccess;
};

}  // namespace penvale::test
