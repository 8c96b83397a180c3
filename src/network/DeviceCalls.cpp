/*
 * Lists the user's devices, finds the record of this one, and sends decisions about a device. The
 * two queries are GET requests that own their auth key. The three decisions differ only in the
 * last path segment and share `decideOnDevice`, which signs with the caller's confirm key.
 */
#include <algorithm>

#include <penvale/SigvoError.h>

#include "network/ServerCall.h"

namespace penvale {
namespace {

// The decision is the last path segment and the device goes in the body as `kid`, so `approve`
// posts to v1/devices/approve.
Future<void> decideOnDevice(std::string_view decision, const std::string& kid, const SigvoUser& user,
                            KeyDataHandle confirmKeyHandle) {
    return attempt([&] {
        const DeviceRequestBody body{.kid = kid};
        return ignoreBody(send(signedPost({"v1", "devices", decision}, body, user, confirmKeyHandle)));
    });
}

}  // namespace

Future<std::vector<SigvoDevice>> APIInteractor::listDevices(const SigvoUser& user, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Fetching a list of user's devices");
    return owning(authKeyHandle, [&] {
        auto request = signedRequest(Method::get, {"v1", "devices"}, user, authKeyHandle);
        return decodeList<SigvoDevice>(send(std::move(request)), "devices");
    });
}

Future<SigvoDevice> APIInteractor::device(const URL& on, const SigvoUser& user, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Fetching a user's device");
    return owning(authKeyHandle, [&] {
        // Built by hand since the call goes to `on`, which `signedRequest` does not take.
        Request request(Endpoint(on, {"v1", "devices", user.penvaleKeyId}), Method::get);
        // The reply is a list even for a single identifier. The callback holds a copy of the
        // identifier because it runs after this member has returned, when `user` may be gone.
        return decodeList<SigvoDevice>(send(authorized(std::move(request), user, authKeyHandle)), "devices")
            .transformed([kid = user.penvaleKeyId](const std::vector<SigvoDevice>& devices) {
                const auto own = std::ranges::find(devices, kid, &SigvoDevice::penvaleKeyId);
                // Thrown inside `transformed`, this fails the future, and it keeps the end
                // iterator from being dereferenced.
                if (own == devices.end()) throw SigvoError::deviceNotFound();
                return *own;
            });
    });
}

Future<void> APIInteractor::revoke(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Revoking a device");
    // Revoking goes by the name "delete" in the path.
    return decideOnDevice("delete", kid, user, confirmKeyHandle);
}

Future<void> APIInteractor::approve(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Approving a device");
    return decideOnDevice("approve", kid, user, confirmKeyHandle);
}

Future<void> APIInteractor::reject(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Rejecting a device");
    return decideOnDevice("reject", kid, user, confirmKeyHandle);
}

}  // namespace penvale
