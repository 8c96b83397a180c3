/*
 * Takes a registered user through confirmation, verification, the approval check and a status
 * refresh at the server, and brings the stored user in line with each answer. The first three
 * build a request with the auth key, send it and decode the reply; the refresh leaves that to
 * `device`. The storing happens in callbacks on the pending future, so callers get the updated
 * user or the error through one future. The calls differ in what a failure leaves behind: a failed
 * confirmation deletes the stored user, while an approval that cannot be stored still counts.
 */
#include <penvale/SigvoError.h>
#include <penvale/bridge/libsigvo.h>

#include "model/DeviceState.h"
#include "network/ServerCall.h"
#include "storage/StorageManager.h"

namespace penvale {
namespace {

using State = SigvoDevice::State;

// The callback holds its own copy of `user`, because it may run after the caller's reference has
// ended.
Future<SigvoUser> storeDevice(const Future<SigvoDevice>& pending, const SigvoUser& user) {
    return pending.transformed([user](const SigvoDevice& device) { return StorageManager::update(user, device); });
}

// Passes a success through untouched. A failure stays a failure: the caller gets the original
// error once the user is deleted, or the deletion's error if that fails too.
Future<SigvoUser> removeUserIfError(const Future<SigvoUser>& pending, const SigvoUser& user) {
    return pending.catch_([user](const Error& error) {
        const auto removal = catching([&] { StorageManager::delete_(user); });
        return Promise<SigvoUser>(removal ? error : removal.error());
    });
}

/// The state is the server's word, so it holds whether or not it can be stored.
SigvoUser updateState(State state, SigvoUser user) {
    // `catching` turns a storage error into a value here, so it does not fail the future.
    auto stored = catching([&] { return StorageManager::updateState(user, state); });
    if (stored) return std::move(stored).value();
    // Storing has failed, so the new state is carried by the returned copy alone.
    user.state = state;
    return user;
}

// Fills in just the parts that apply: without a QR code there is no nonce, and without a profile
// no HMAC.
DeviceRequestBody verificationBody(const SigvoUser& user, const std::optional<SigvoQRCodeVerification>& qrCode,
                                   KeyDataHandle confirmKeyHandle) {
    DeviceRequestBody body;
    if (qrCode) {
        const auto& code = internal(*qrCode);
        log(OSLog::network, "Nonce: " + std::to_string(code.nonce.size()) + " bytes");
        log(OSLog::network, "Seed: " + std::to_string(code.seed.size()) + " bytes");
        body.nonce = code.nonce;
        // The seed is mixed in locally and, unlike the nonce, does not become part of the body.
        libsigvo::addEntropy(code.seed);
    }
    if (user.profile) {
        const SigvoHandle key{confirmKeyHandle.handle, confirmKeyHandle.flags.rawValue()};
        body.profileHmac = libsigvo::generateHMAC(key, asBytes(*user.profile));
    }
    return body;
}

}  // namespace

Future<SigvoUser> APIInteractor::confirm(const SigvoUser& user, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Confirming online registration");
    const auto confirmed = owning(authKeyHandle, [&] {
        auto request = signedRequest(Method::post, {"v1", "devices", "confirm"}, user, authKeyHandle);
        return decodeRecord<SigvoDevice>(send(std::move(request))).transformed([user](const SigvoDevice& device) {
            validateState(device.state, {State::active, State::approveRequired, State::created, State::installed,
                                         State::notVerified});
            return StorageManager::updateState(user, device.state);
        });
    });
    // Attached to the end of the chain, so a reply that cannot be decoded, a refused state or a
    // failed update deletes the user just as a failed exchange does.
    return removeUserIfError(confirmed, user);
}

Future<SigvoUser> APIInteractor::verify(const SigvoUser& user,
                                        const std::optional<SigvoQRCodeVerification>& verificationQRCode,
                                        KeyDataHandle authKeyHandle, KeyDataHandle confirmKeyHandle) {
    return owning(authKeyHandle, [&] {
        using enum SigvoUser::VerificationType;
        // Both checks come before the body is built, so a refused call neither adds entropy nor
        // sends anything.
        if (user.verification == notRequired) throw SigvoError::keyStatusInvalid();
        if (user.verification == qrRequired && !verificationQRCode) throw SigvoError::verificationQRValueRequired();

        log(OSLog::network, "Verifying user");
        const auto body = verificationBody(user, verificationQRCode, confirmKeyHandle);
        auto request = signedPost({"v1", "devices", "verify"}, body, user, authKeyHandle);
        return storeDevice(decodeRecord<SigvoDevice>(send(std::move(request))), user);
    });
}

Future<SigvoUser> APIInteractor::checkApprovalStatus(const SigvoUser& user, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Checking approving state");
    return owning(authKeyHandle, [&] {
        // The server expects a MAC that does not cover the body.
        auto request = signedRequest(Method::post, {"v1", "devices", "check"}, user, authKeyHandle);
        setJsonBody(request, DeviceRequestBody{.uid = user.sigvoUserId, .kid = user.penvaleKeyId});
        return decodeRecord<DeviceStateResponse>(send(std::move(request)))
            .transformed([user](const DeviceStateResponse& response) {
                validateState(response.state, {State::active});
                // The literal matches the one state in the list above. Going through the local
                // `updateState` keeps the approval even when storage fails.
                return updateState(State::active, user);
            });
    });
}

Future<SigvoUser> APIInteractor::updateStatus(const SigvoUser& user, KeyDataHandle authKeyHandle) {
    return storeDevice(device(user.serviceURL, user, authKeyHandle), user);
}

}  // namespace penvale
