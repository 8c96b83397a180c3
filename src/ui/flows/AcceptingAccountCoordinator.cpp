#include "ui/flows/AcceptingAccountCoordinator.h"

#include <penvale/SigvoError.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "core/Localization.h"
#include "ui/flows/Decision.h"
#include "ui/flows/InfoRows.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/ScanningService.h"

namespace penvale {

AcceptingAccountCoordinator::AcceptingAccountCoordinator(ViewController& rootVC, SigvoUser user,
                                                         Callback<SigvoUser> callback)
    : CoordinatorOf(rootVC, std::move(callback)), user_(std::move(user)) {}

void AcceptingAccountCoordinator::start() {
    const auto onDecided = [this](Decision decision) {
        if (decision == Decision::decline) return report(SigvoError::verificationDeclined());
        if (user_.verification == SigvoUser::VerificationType::qrRequired) return scanQR();
        verify(std::nullopt);
    };
    askForDecision(localized("accept_account_title"), parseProfile(user_.profile), rootViewController(),
                   thenOnSuccess(onDecided));
}

void AcceptingAccountCoordinator::scanQR() {
    const auto onScanned = [this](const SigvoQRCodeVerification& qrCode) { verify(qrCode); };
    ScanningService::scanQR<SigvoQRCodeVerification>(rootViewController(), thenOnSuccess(onScanned));
}

void AcceptingAccountCoordinator::verify(const std::optional<SigvoQRCodeVerification>& qrCode) {
    const auto send = [this, qrCode] { SigvoUsersManagerNonQual::acceptAccountChanges(user_, qrCode, reportAnswer()); };
    PasswordsService::requestPassword(user_, rootViewController(), thenOnSuccess(send));
}

}  // namespace penvale
