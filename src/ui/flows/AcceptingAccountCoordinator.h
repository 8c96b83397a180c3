#pragma once

#include <optional>

#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>

#include "ui/flows/Coordinator.h"

namespace penvale {

/// Shows the account's profile, and proves to the server that the person has accepted it: with the password, and with a
/// scanned verification code where the user's `verification` demands one.
class AcceptingAccountCoordinator final : public CoordinatorOf<SigvoUser> {
public:
    AcceptingAccountCoordinator(ViewController& rootVC, SigvoUser user, Callback<SigvoUser> callback);

    void start() override;

private:
    void scanQR();
    void verify(const std::optional<SigvoQRCodeVerification>& qrCode);

    SigvoUser user_;
};

}  // namespace penvale
