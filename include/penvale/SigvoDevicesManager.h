#pragma once

#include <vector>

#include <penvale/Result.h>
#include <penvale/SigvoDevice.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// The devices of a user's account. PenvaleSDK.h explains threads and errors.
class SigvoDevicesManager {
public:
    SigvoDevicesManager() = delete;

    /// The devices in the server's order, this one among them. Fails at once with a key error; otherwise calls back on
    /// the request queue, where it may fail with a request error.
    static void listDevices(const SigvoUser& user, Callback<std::vector<SigvoDevice>> callback);

    /// Revokes the key of any device of the account, and changes nothing on this one. Fails at once with
    /// `handleInvalid`; otherwise calls back on the request queue, where it may fail with a request error.
    static void revoke(const SigvoDevice& device, const SigvoUser& user, Callback<void> callback);

    // The member below shows screens and is defined in `Penvale::UI`.

    /// Scans the QR code of a device that waits, and lets the person approve or reject it. Calls back on the main
    /// queue, where it may fail with `deviceNotFound` or a flow error.
    static void processAwaitingDevice(const SigvoUser& user, Callback<SigvoApprovingResult> callback);
};

}  // namespace penvale
