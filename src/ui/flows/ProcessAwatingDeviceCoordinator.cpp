#include "ui/flows/ProcessAwatingDeviceCoordinator.h"

#include <algorithm>

#include <penvale/SigvoDevicesManager.h>
#include <penvale/SigvoError.h>

#include "api/SigvoDevicesManagerNonQual.h"
#include "core/Localization.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/ScanningService.h"

namespace penvale {

ProcessAwatingDeviceCoordinator::ProcessAwatingDeviceCoordinator(ViewController& rootVC, SigvoUser user,
                                                                 Callback<SigvoApprovingResult> callback)
    : CoordinatorOf(rootVC, std::move(callback)), user_(std::move(user)) {}

void ProcessAwatingDeviceCoordinator::start() {
    const auto onScanned = [this](const SigvoQRCodeNewDevice& qrCode) { checkDevice(qrCode); };
    ScanningService::scanQR<SigvoQRCodeNewDevice>(rootViewController(), thenOnSuccess(onScanned));
}

void ProcessAwatingDeviceCoordinator::checkDevice(const SigvoQRCodeNewDevice& qrCode) {
    const auto onListed = [this, qrCode](const std::vector<SigvoDevice>& devices) {
        const auto waiting = std::ranges::find_if(devices, [&](const SigvoDevice& device) {
            return device.state == SigvoDevice::State::approveRequired && device.penvaleKeyId == qrCode.penvaleKeyId;
        });
        if (waiting == devices.end()) return report(SigvoError::deviceNotFound());
        showProcessingScreen(*waiting, qrCode);
    };
    SigvoDevicesManager::listDevices(user_, onSuccessfulAnswer(onListed));
}

void ProcessAwatingDeviceCoordinator::showProcessingScreen(const SigvoDevice& device,
                                                           const SigvoQRCodeNewDevice& qrCode) {
    const auto authenticate = [this, device](Decision decision) {
        PasswordsService::requestPassword(user_, rootViewController(),
                                          thenOnSuccess([this, decision, device] { send(decision, device); }));
    };
    askForDecision(localized("approve_device_title"), qrCode.content, rootViewController(),
                   thenOnSuccess(authenticate));
}

void ProcessAwatingDeviceCoordinator::send(Decision decision, const SigvoDevice& device) {
    const auto reporting = [this](SigvoApprovingResult result) {
        return onAnswer([this, result](const Result<void>& sent) {
            if (!sent) return report(sent.error());
            report(result);
        });
    };
    if (decision == Decision::confirm) {
        SigvoDevicesManagerNonQual::approve(device, user_, reporting(SigvoApprovingResult::approved));
    } else {
        SigvoDevicesManagerNonQual::reject(device, user_, reporting(SigvoApprovingResult::declined));
    }
}

}  // namespace penvale
