#pragma once

#include "platform/KeychainStore.h"

namespace penvale {

/// The keyring of the person's session. Each operation connects afresh, so it finds a service that was started,
/// restarted or unlocked in the meantime.
class SecretServiceStore final : public KeychainStore {
public:
    Lookup find(const KeychainItem& item) override;
    OSStatus add(const KeychainItem& item, ByteView data) override;
    OSStatus update(const KeychainItem& item, ByteView data) override;
    OSStatus remove(const KeychainItem& item) override;
};

}  // namespace penvale
