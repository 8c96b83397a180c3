/*
 * Chains two steps: the password request comes first, and only its success starts the revocation,
 * whose answer ends the flow. A failed or canceled request revokes nothing.
 */
#include "ui/flows/UserRevokingCoordinator.h"

#include <penvale/SigvoUsersManagerNonQual.h>

#include "ui/flows/PasswordsService.h"

namespace penvale {

UserRevokingCoordinator::UserRevokingCoordinator(ViewController& rootVC, SigvoUser user, Callback<void> callback)
    : CoordinatorOf(rootVC, std::move(callback)), user_(std::move(user)) {}

void UserRevokingCoordinator::start() {
    const auto revoke = [this] { SigvoUsersManagerNonQual::revoke(user_, reportAnswer()); };
    PasswordsService::requestPassword(user_, rootViewController(), thenOnSuccess(revoke));
}

}  // namespace penvale
