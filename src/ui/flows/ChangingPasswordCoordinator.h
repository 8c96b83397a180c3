#pragma once

#include <penvale/SigvoUser.h>

#include "ui/flows/Coordinator.h"

namespace penvale {

/// Seals the confirmation key under a new password. It asks for the current one only if that key is not open.
class ChangingPasswordCoordinator final : public CoordinatorOf<void> {
public:
    ChangingPasswordCoordinator(ViewController& rootVC, SigvoUser user, Callback<void> callback);

    void start() override;

private:
    void requestNewPassword();

    SigvoUser user_;
};

}  // namespace penvale
