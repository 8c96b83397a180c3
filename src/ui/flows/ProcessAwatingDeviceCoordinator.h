#pragma once

#include <penvale/SigvoDevice.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>

#include "ui/flows/Coordinator.h"
#include "ui/flows/Decision.h"

namespace penvale {

/// Scans the QR code of a further device of the account, and approves or rejects it as the person decides. Either takes
/// the password.
class ProcessAwatingDeviceCoordinator final : public CoordinatorOf<SigvoApprovingResult> {
public:
    ProcessAwatingDeviceCoordinator(ViewController& rootVC, SigvoUser user, Callback<SigvoApprovingResult> callback);

    void start() override;

private:
    void checkDevice(const SigvoQRCodeNewDevice& qrCode);
    void showProcessingScreen(const SigvoDevice& device, const SigvoQRCodeNewDevice& qrCode);
    void send(Decision decision, const SigvoDevice& device);

    SigvoUser user_;
};

}  // namespace penvale
