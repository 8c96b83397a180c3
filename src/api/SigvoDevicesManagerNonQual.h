#pragma once

#include <penvale/Result.h>
#include <penvale/SigvoDevice.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// Decides on a device that waits for approval. A host can do so only through the screens.
///
/// Both members fail at once with `handleInvalid`; otherwise they call back on the request queue.
class SigvoDevicesManagerNonQual {
public:
    SigvoDevicesManagerNonQual() = delete;

    static void approve(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback);
    static void reject(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback);
};

}  // namespace penvale
