/*
 * Holds the entry points of `MainCoordinator` that act on a user. Most pass their arguments to
 * `run`, naming the coordinator that does the work, and return its future. `acceptAccountChanges`
 * and `submitPassword` first look at the user and may answer with a promise made from a finished
 * result, so no screen is shown.
 */
#include <penvale/SigvoError.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "ui/flows/AcceptingAccountCoordinator.h"
#include "ui/flows/ApprovingService.h"
#include "ui/flows/ChangingPasswordCoordinator.h"
#include "ui/flows/CreatingUserCoordinator.h"
#include "ui/flows/MainCoordinator.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/ProcessAwatingDeviceCoordinator.h"
#include "ui/flows/UserRevokingCoordinator.h"

namespace penvale {
namespace {

/// Shows the dialog only if the server says that the device still waits.
class CheckingApprovalCoordinator final : public CoordinatorOf<SigvoUser> {
public:
    CheckingApprovalCoordinator(ViewController& rootVC, SigvoUser user, Callback<SigvoUser> callback)
        : CoordinatorOf(rootVC, std::move(callback)), user_(std::move(user)) {}

    void start() override {
        // Only `approveRequired` leads to the dialog. Success and other errors are reported
        // unchanged, and so is `approveRequired` itself when the coordinator is off screen by
        // then, so the caller still gets an answer.
        const auto onChecked = [this](const Result<SigvoUser>& answer) {
            const bool isWaiting = !answer && answer.error() == SigvoError::approveRequired();
            if (!isWaiting || !isOnScreen()) return report(answer);
            ApprovingService::showApprovingDialog(user_, rootViewController(), thenReport());
        };
        SigvoUsersManagerNonQual::checkApprovalStatus(user_, onAnswer(onChecked));
    }

private:
    SigvoUser user_;
};

}  // namespace

Future<SigvoUser> MainCoordinator::createUser(const CreationType& creationType, const NewUser& newUser) {
    return run<CreatingUserCoordinator>(creationType, newUser);
}

Future<SigvoUser> MainCoordinator::acceptAccountChanges(const SigvoUser& user) {
    // Nothing can be accepted for such a user, so this fails before a coordinator is made.
    if (user.verification == SigvoUser::VerificationType::notRequired) {
        return Promise<SigvoUser>(SigvoError::keyStatusInvalid());
    }
    return run<AcceptingAccountCoordinator>(user);
}

Future<void> MainCoordinator::revoke(const SigvoUser& user) {
    return run<UserRevokingCoordinator>(user);
}

Future<void> MainCoordinator::changePassword(const SigvoUser& user) {
    return run<ChangingPasswordCoordinator>(user);
}

Future<void> MainCoordinator::submitPassword(const SigvoUser& user) {
    if (user.isReadyToSign()) return Promise<void>(Result<void>());
    // `bind_front` stores a copy of the user, so the request does not depend on the caller's
    // reference. `runInWindow` supplies the remaining arguments.
    return runInWindow<void>(std::bind_front(PasswordsService::requestPassword, user));
}

Future<SigvoUser> MainCoordinator::checkApprovalStatus(const SigvoUser& user) {
    return run<CheckingApprovalCoordinator>(user);
}

Future<SigvoApprovingResult> MainCoordinator::processAwaitingDevice(const SigvoUser& user) {
    return run<ProcessAwatingDeviceCoordinator>(user);
}

}  // namespace penvale
