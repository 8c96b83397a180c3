/*
 * Registers a device with a server and makes a user from the reply. A creating call first fetches
 * the server's policy, then `agreeOnKeys` makes a transport key and puts its public part into the
 * registration, one of the `registerDevice...` calls posts it, and `makeUser` opens the reply with
 * the same key. The transport key therefore has to live until the reply has been turned into a
 * user, which `owning` sees to.
 */
#include <functional>

#include <penvale/bridge/libsigvo.h>

#include "keys/Activation.h"
#include "network/ServerCall.h"

namespace penvale {
namespace {

using Registration = APIInteractor::Registration;

// `registration.publicKey` has to be filled in by now, which `agreeOnKeys` does. A `uid` is passed
// only for a registration with approval.
Request registrationRequest(const URL& on, Endpoint::Path path, const Registration& registration,
                            const std::optional<std::string>& uid = std::nullopt) {
    auto body = DeviceRequestBody::withDeviceInfo();
    body.userName = registration.externalId;
    body.alias = registration.alias;
    body.uid = uid;
    // Address and system type come as a pair: without push data neither field is set, and the
    // registration goes on.
    if (const auto& push = registration.pushNotificationsData) {
        body.pushAddress = push->deviceToken;
        body.osType = push->deviceType;
    }
    body.deviceName = registration.deviceName;
    body.publicKey = registration.publicKey;

    Request request(Endpoint(on, path), Method::post);
    setJsonBody(request, body);
    return request;
}

/// Registers under a new transport key, which opens the keys in the reply and then goes.
Future<SigvoUser> agreeOnKeys(Registration registration,
                              const std::function<Future<SigvoDevice>(const Registration&)>& registerDevice) {
    // Each registration gets a key of its own. It is made before `owning` starts, because `owning`
    // needs the handle that it will release.
    const KeyDataHandle transportKey{libsigvo::importTransportKey()};
    return owning(transportKey, [&] {
        // `registration` was taken by value, so the public key is written to this copy and the
        // caller's stays as it was.
        registration.publicKey = Cryptor::getPublicKeyInfo(transportKey.handle);
        return registerDevice(registration)
            .transformed([transportKey, externalId = registration.externalId](const SigvoDevice& device) {
                return makeUser(device, transportKey.handle, externalId);
            });
    });
}

}  // namespace

Future<SigvoDevice> APIInteractor::registerDeviceWithoutApproval(const URL& on, const Registration& registration) {
    log(OSLog::network, "Registering device");
    // `attempt` is enough here, as this call has no key handle to release.
    return attempt([&] {
        return decodeRecord<SigvoDevice>(send(registrationRequest(on, {"v1", "devices"}, registration)));
    });
}

Future<SigvoDevice> APIInteractor::registerDeviceWithApproval(const URL& on, const Registration& registration,
                                                              const std::string& uid) {
    log(OSLog::network, "Registering device with approval");
    return attempt([&] {
        return decodeRecord<SigvoDevice>(send(registrationRequest(on, {"v1", "devices", "add"}, registration, uid)));
    });
}

Future<SigvoDevice> APIInteractor::registerDeviceWithKInit(const URL& on, const Registration& registration,
                                                           const std::string& kid,
                                                           std::optional<KeyDataHandle> kInitHandle) {
    log(OSLog::network, "Registering device with kInit");
    return attempt([&] {
        Request request = registrationRequest(on, {"v1", "devices", "kinit"}, registration);
        if (kInitHandle) {
            // Must follow the building of the request, because the header is calculated from the
            // finished body. `registrationRequest` always sets one, so the optional can be
            // dereferenced. Without a handle the request goes out with no "Authorization".
            request.setHeader(Cryptor::calculateAuthorizationHeaderWithKInit(*kInitHandle, *request.body(), kid),
                              Request::HeaderFieldKey::authorization);
        }
        return decodeRecord<SigvoDevice>(send(std::move(request)));
    });
}

Future<SigvoUser> APIInteractor::createSigvoUser(const URL& serviceURL,
                                                 const std::optional<PushNotificationsData>& pushNotificationsData,
                                                 const std::string& deviceName,
                                                 const std::optional<std::string>& externalId,
                                                 const std::optional<std::string>& alias,
                                                 const std::optional<std::string>& uid) {
    // The public key is left out on purpose of this list: it does not exist until `agreeOnKeys`
    // has made the transport key.
    const Registration registration{pushNotificationsData, deviceName, externalId, alias};
    // The check stands before the chained step, so a server that forbids self registration never
    // sees a device request. The lambda copies its values because it runs after this method has
    // returned.
    return checkSelfRegistration(getSigvoParams(serviceURL)).chained([=](const SigvoParams&) {
        return agreeOnKeys(registration, [&](const Registration& keyed) {
            // A `uid` selects the registration that needs approval, at "v1/devices/add". Without
            // one the device goes to "v1/devices".
            return uid ? registerDeviceWithApproval(serviceURL, keyed, *uid)
                       : registerDeviceWithoutApproval(serviceURL, keyed);
        });
    });
}

Future<SigvoUser> APIInteractor::createSigvoUserWithKInit(
    const SigvoQRCodeKinit& qrCode, const std::optional<PushNotificationsData>& pushNotificationsData,
    const std::string& deviceName, const std::optional<std::string>& externalId,
    const std::optional<std::string>& alias, KeyDataHandle kInitHandle) {
    const Registration registration{pushNotificationsData, deviceName, externalId, alias};
    // Address and key id are copied out of the code now, so that the later step does not refer to
    // the caller's object.
    const URL serviceURL = internal(qrCode).serviceURL;
    const std::string kid = internal(qrCode).kid;
    // The policy is fetched but `checkSelfRegistration` is not applied, so this way stays open
    // when self registration is off. A failure to fetch it still ends the call. `kInitHandle` is
    // merely passed along: `owning` covers the transport key alone.
    return getSigvoParams(serviceURL).chained([=](const SigvoParams&) {
        return agreeOnKeys(registration, [&](const Registration& keyed) {
            return registerDeviceWithKInit(serviceURL, keyed, kid, kInitHandle);
        });
    });
}

}  // namespace penvale
