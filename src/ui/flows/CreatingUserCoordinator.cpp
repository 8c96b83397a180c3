/*
 * Takes a new user from one of three starting points to a stored account, each step handing over
 * to the next through a callback. The variant given at construction picks the entry: two ask the
 * server for a user directly, the third scans a QR code and activates it first if needed. All of
 * them meet in `requestPassword`, which leads to `store` and the report. Records with open keys
 * travel between steps as shared pointers, so a step that still needs one later must capture the
 * pointer, not a reference.
 */
#include "ui/flows/CreatingUserCoordinator.h"

#include <penvale/SigvoPolicyManager.h>
#include <penvale/SigvoUsersManagerNonQual.h>

#include "core/Catching.h"
#include "core/RecordAccess.h"
#include "keys/Activation.h"
#include "platform/HostConfiguration.h"
#include "ui/flows/ApprovingService.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/ScanningService.h"

namespace penvale {
namespace {

// The deleter owns the copy that the pointer points to, so the record lives until the last holder
// lets go, and `freeKeys` still finds it whole.
template <class Record>
std::shared_ptr<const Record> hold(const Record& record) {
    const auto copy = std::make_shared<const Record>(record);
    return {copy.get(), [copy](const Record*) { freeKeys(*copy); }};
}

template <class Record, class Next>
Callback<Record> holding(Next next) {
    return [next = std::move(next)](const Result<Record>& result) {
        // The record is wrapped before `next` decides anything: if `next` drops the result instead
        // of running its step, the last pointer goes with it and the keys are freed.
        next(catching([&] { return hold(result.value()); }));
    };
}

}  // namespace

CreatingUserCoordinator::CreatingUserCoordinator(ViewController& rootVC, CreationType creationType, NewUser newUser,
                                                 Callback<SigvoUser> callback)
    : CoordinatorOf(rootVC, std::move(callback)),
      creationType_(std::move(creationType)),
      newUser_(std::move(newUser)) {}

template <class Record>
Callback<Record> CreatingUserCoordinator::thenHolding(void (CreatingUserCoordinator::*step)(const Held<Record>&)) {
    return holding<Record>(thenOnSuccess(std::bind_front(step, this)));
}

template <class Record>
Callback<Record> CreatingUserCoordinator::onHeldAnswer(void (CreatingUserCoordinator::*step)(const Held<Record>&)) {
    return holding<Record>(onSuccessfulAnswer(std::bind_front(step, this)));
}

void CreatingUserCoordinator::start() {
    std::visit([this](const auto& type) { createUser(type); }, creationType_);
}

void CreatingUserCoordinator::createUser(const CreateOn& type) {
    SigvoUsersManagerNonQual::createSigvoUser(type.serviceURL, newUser_.pushNotificationsData, newUser_.deviceName,
                                              newUser_.externalId, newUser_.alias,
                                              onHeldAnswer(&CreatingUserCoordinator::requestPassword));
}

void CreatingUserCoordinator::createUser(const CreateFor& type) {
    SigvoUsersManagerNonQual::createSigvoUserWithApproval(type.serviceURL, type.uid, newUser_.pushNotificationsData,
                                                          newUser_.deviceName, newUser_.externalId, newUser_.alias,
                                                          onHeldAnswer(&CreatingUserCoordinator::requestPassword));
}

void CreatingUserCoordinator::createUser(const KInit&) {
    ScanningService::scanQR(rootViewController(), thenHolding(&CreatingUserCoordinator::activateIfNeeded));
}

void CreatingUserCoordinator::activateIfNeeded(const Held<SigvoQRCodeKinit>& qrCode) {
    if (qrCode->isActivated()) return createUserWithKInit(qrCode);

    // Capturing the code keeps its keys open while the policy, which gives the length of the
    // activation code, is fetched. The activated code then arrives as a record with a hold of its
    // own.
    const auto askForCode = [this, qrCode](const SigvoParams& policy) {
        PasswordsService::activate(*qrCode, policy.activationCodeLength, rootViewController(),
                                   thenHolding(&CreatingUserCoordinator::createUserWithKInit));
    };
    SigvoPolicyManager::getSigvoParams(internal(*qrCode).serviceURL, onSuccessfulAnswer(askForCode));
}

void CreatingUserCoordinator::createUserWithKInit(const Held<SigvoQRCodeKinit>& qrCode) {
    // The call needs the activation key until it ends, which may be after the flow has.
    const auto holdingKey = [qrCode, next = onHeldAnswer(&CreatingUserCoordinator::requestPassword)](
                                const Result<SigvoUser>& result) { next(result); };
    SigvoUsersManagerNonQual::createSigvoUserWithInitQR(*qrCode, newUser_.pushNotificationsData, newUser_.deviceName,
                                                        newUser_.externalId, newUser_.alias, holdingKey);
}

void CreatingUserCoordinator::requestPassword(const Held<SigvoUser>& user) {
    // Both conditions must be met to skip the question. With `requirePassword` set, the person is
    // asked even where the policy is optional.
    if (!newUser_.requirePassword && user->keyFlags.passPolicy() == SigvoPasswordPolicy::optional) {
        return store(*user, hostConfiguration().defaultPassword);
    }
    PasswordsService::requestNewPassword(
        *user, rootViewController(),
        thenOnSuccess([this, user](const SecureString& password) { store(*user, password); }));
}

void CreatingUserCoordinator::store(const SigvoUser& user, std::string_view password) {
    // Once stored, the user is the host's to know of, also when the window has gone.
    const auto onStored = [this](const Result<SigvoUser>& stored) {
        // A failure has no state to read, so it is tested first. Only a stored user in
        // `approveRequired` with the window still there goes on to the dialog, whose outcome then
        // becomes the flow's result.
        if (!stored || stored.value().state != SigvoDevice::State::approveRequired || !isOnScreen()) {
            return report(stored);
        }
        ApprovingService::showApprovingDialog(stored.value(), rootViewController(), thenReport());
    };
    SigvoUsersManagerNonQual::store(user, newUser_.name, password, onAnswer(onStored));
}

}  // namespace penvale
