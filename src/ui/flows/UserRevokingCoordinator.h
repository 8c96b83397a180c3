#pragma once

#include <penvale/SigvoUser.h>

#include "ui/flows/Coordinator.h"

namespace penvale {

/// Asks for the password and revokes this device's key at the server. The user stays stored.
class UserRevokingCoordinator final : public CoordinatorOf<void> {
public:
    UserRevokingCoordinator(ViewController& rootVC, SigvoUser user, Callback<void> callback);

    void start() override;

private:
    SigvoUser user_;
};

}  // namespace penvale
