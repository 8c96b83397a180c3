#pragma once

#include <compare>
#include <memory>
#include <string>

#include "core/Secrets.h"
#include "platform/OSStatus.h"

namespace penvale {

/// Names one secret among those of the host. Hosts with other bundle identifiers have items of their own.
struct KeychainItem {
    std::string service;
    std::string account;

    auto operator<=>(const KeychainItem&) const = default;
};

/// Where small secrets are kept: the Secret Service, unless another store is installed. Any thread may call it. No
/// operation waits for a person; a locked keyring gives `errSecInteractionNotAllowed`.
class KeychainStore {
public:
    struct Lookup {
        /// `errSecItemNotFound` only when it is certain that there is no such item.
        OSStatus status;
        SecureBytes data;
    };

    virtual ~KeychainStore() = default;

    static std::shared_ptr<KeychainStore> shared();

    /// Returns the previous one.
    static std::shared_ptr<KeychainStore> install(std::shared_ptr<KeychainStore> store);

    virtual Lookup find(const KeychainItem& item) = 0;

    /// Never overwrites: of several threads or processes that add one item, all but one get `errSecDuplicateItem`.
    virtual OSStatus add(const KeychainItem& item, ByteView data) = 0;

    virtual OSStatus update(const KeychainItem& item, ByteView data) = 0;
    virtual OSStatus remove(const KeychainItem& item) = 0;
};

}  // namespace penvale
