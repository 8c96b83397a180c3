#include "ui/flows/ChangingPasswordCoordinator.h"

#include <penvale/SigvoUsersManagerNonQual.h>

#include "core/Catching.h"
#include "ui/flows/PasswordsService.h"

namespace penvale {

ChangingPasswordCoordinator::ChangingPasswordCoordinator(ViewController& rootVC, SigvoUser user,
                                                         Callback<void> callback)
    : CoordinatorOf(rootVC, std::move(callback)), user_(std::move(user)) {}

void ChangingPasswordCoordinator::start() {
    PasswordsService::requestPassword(user_, rootViewController(), thenOnSuccess([this] { requestNewPassword(); }));
}

void ChangingPasswordCoordinator::requestNewPassword() {
    const auto change = [this](const SecureString& password) {
        report(catching([&] { SigvoUsersManagerNonQual::changePassword(user_, password); }));
    };
    PasswordsService::requestNewPassword(user_, rootViewController(), thenOnSuccess(change));
}

}  // namespace penvale
