/*
 * Handles a device's life in the sandbox: registration, confirmation, verification, approval by
 * another device, listing and removal. The three ways to register differ in how they pick the
 * account and whether approval is needed, then share `enrol`, which creates the device and seals
 * its keys for it. Confirmation moves the new device from "Created" to the state it must wait in
 * or work in; `verify` or an approval then makes it "Active". Handlers that name a device by kid
 * go through `deviceOfAccount`, which keeps them within the caller's own account.
 */
#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "sandbox/Authorization.h"
#include "sandbox/Keys.h"
#include "sandbox/QRPicture.h"
#include "sandbox/QRTexts.h"
#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

// The check must come first, since indexing a constant object with a missing key is undefined in
// this JSON library. A member that is present but not a string, null included, makes `get` throw.
std::optional<std::string> optionalText(const Json& object, const char* key) {
    return object.contains(key) ? std::optional(object[key].get<std::string>()) : std::nullopt;
}

// `deviceRecord` sends this text and `verify` computes the expected MAC over it, so both must take
// it from here: a different spacing or key order would give another MAC.
std::optional<std::string> profileText(const Account& account) {
    return account.profile ? std::optional(keysAndValues(*account.profile).dump()) : std::nullopt;
}

Json deviceRecord(State& state, const Device& device) {
    const auto& account = state.account(device.uid);
    Json record{{"kid", device.kid},
                {"uid", device.uid},
                {"serviceUrl", state.serviceURL},
                {"notBefore", device.notBefore},
                {"notAfter", device.notAfter},
                {"state", device.state},
                {"deviceName", device.name},
                {"nonceRequired", device.verificationNonce.has_value()}};
    if (account.userName) record["userName"] = *account.userName;
    if (const auto profile = profileText(account)) record["profile"] = *profile;
    if (device.alias) record["alias"] = *device.alias;
    return record;
}

/// Reading it first means that a registration which is refused leaves nothing behind.
struct Registration {
    explicit Registration(const Json& body)
        : name(body.at("deviceName")),
          fingerprint(body.at("deviceFingerprint")),
          userName(optionalText(body, "userName")),
          alias(optionalText(body, "alias")),
          transportKey(base64Decoded(body.value("publicKey", "")).value_or(Bytes())) {
        // These members must be present, but their values are not kept.
        for (const auto* key : {"osVersion", "deviceModel", "locale", "timeZoneUTCOffset", "appVersion"}) {
            if (!body.contains(key)) throw Refusal(400, "invalid_device_params", std::string(key) + " is missing");
        }
        if (!isTransportKey(transportKey)) throw Refusal(400, "invalid_device_params", "The public key is unusable");
    }

    std::string name;
    std::string fingerprint;
    std::optional<std::string> userName;
    std::optional<std::string> alias;
    Bytes transportKey;
};

HttpReply enrol(State& state, const Registration& registration, const std::string& uid, bool needsApproval) {
    auto& device = state.addDevice(uid, registration.name);
    device.fingerprint = registration.fingerprint;
    device.alias = registration.alias;
    device.needsApproval = needsApproval;

    // The authentication key's blob comes first and the confirmation key's second, and the
    // receiving side splits the decrypted pair in the middle. So the order matters, and both blobs
    // must have the same length. The first leaves out the password policy flags; the second
    // carries all the device's flags.
    auto blobs = protectedKeyBlob(device.authKey, device.keyFlags & ~passwordPolicyFlags, device.kid, defaultPassword);
    append(blobs, protectedKeyBlob(device.confirmKey, device.keyFlags, device.kid, defaultPassword));
    // A new server key is made for each enrolment. Its public half goes into the reply, because
    // the device needs it to agree on the same key.
    const auto sealed = sealForDevice(blobs, registration.transportKey, GostCurve::generatePrivateKey());

    auto record = deviceRecord(state, device);
    record["publicKey"] = base64Encoded(sealed.serverPublicKey);
    record["encryptedBlobs"] = base64Encoded(sealed.encryptedBlobs);
    record["seed"] = base64Encoded(newSecret());
    if (needsApproval) {
        const auto text = newDeviceQR(device);
        record["qrCode"] = base64Encoded(qrPicture(text));
        record["qrCodeData"] = text;
    }
    return jsonReply(record);
}

Registration selfRegistration(const Call& call) {
    if (!call.state.policy.selfRegistrationEnabled) throw Refusal::wrongOperation("Self-registration is off");
    return Registration(call.json());
}

HttpReply registerFirstDevice(const Call& call) {
    // Built before the account is added: as one expression with `addAccount`, the order would not
    // be fixed, and a bad body could leave an empty account.
    const auto registration = selfRegistration(call);
    return enrol(call.state, registration, call.state.addAccount(registration.userName).uid, false);
}

HttpReply registerFurtherDevice(const Call& call) {
    return enrol(call.state, selfRegistration(call), call.json().at("uid"), true);
}

HttpReply registerWithKinit(const Call& call) {
    // The route asks for no key, as the device has none yet, so the handler does the authorization
    // itself. The kid in the header names an activation key, and the MAC covers that kid followed
    // by the body.
    const Authorization authorization(call.request);
    auto& keys = call.state.activationKeys;
    const auto found = keys.find(authorization.kid());
    if (found == keys.end()) throw Refusal(401, "invalid_kinit", "The activation key is unknown or used up");
    authorization.verify(call.state, found->second.key, authorization.kid() + call.request.body);

    auto reply = enrol(call.state, Registration(call.json()), found->second.uid, false);
    // Erased only after `enrol` has succeeded, so a registration refused for its body can be tried
    // again with the same activation key, though with a new nonce. It also has to follow `enrol`
    // because that call reads the uid from this entry.
    keys.erase(found);
    return reply;
}

HttpReply confirmRegistration(const Call& call) {
    auto& device = *call.device;
    if (device.state != "Created") throw Refusal(400, "key_already_confirmed", "The device is " + device.state);
    // Approval takes precedence over the configured state, which applies only to devices that need
    // none.
    device.state = device.needsApproval ? "ApproveRequired" : call.state.enrolment.state;
    return jsonReply(deviceRecord(call.state, device));
}

HttpReply verify(const Call& call) {
    auto& device = *call.device;
    const auto body = call.json();
    if (device.state != "NotVerified") throw Refusal::wrongOperation("No verification is due");
    // When a nonce is set, leaving it out of the body is refused as well, since an empty optional
    // differs from any text. Without one, whatever the body says is ignored.
    if (device.verificationNonce && optionalText(body, "nonce") != base64Encoded(*device.verificationNonce)) {
        throw Refusal(400, "invalid_grant", "The nonce is not that of the verification code");
    }
    const auto profile = profileText(call.account());
    const auto expectedMac = profile ? std::optional(macText(device.confirmKey, *profile)) : std::nullopt;
    // Compares two optionals, so presence has to agree too: an account with a profile needs the
    // right MAC, and one without a profile refuses a request that sends any.
    if (optionalText(body, "profileHmac") != expectedMac) throw Refusal::invalidHmac("The profile's MAC is wrong");

    device.state = "Active";
    // Cleared before the record is made, so the reply says that no nonce is required.
    device.verificationNonce.reset();
    return jsonReply(deviceRecord(call.state, device));
}

// Checks ownership by uid, so a device can name its sibling devices and itself, but not those of
// another user.
Device& deviceOfAccount(const Call& call, const std::string& kid) {
    auto& device = call.state.device(kid);
    if (device.uid != call.device->uid) throw Refusal(403, "invalid_key_id", "The key is another user's");
    return device;
}

HttpReply checkApproval(const Call& call) {
    const auto body = call.json();
    if (body.at("uid") != call.device->uid) throw Refusal::unknown("user");
    return jsonReply({{"state", deviceOfAccount(call, body.at("kid")).state}});
}

HttpReply listDevices(const Call& call) {
    auto records = Json::array();
    for (const auto& device : call.state.devices) {
        if (device.uid == call.device->uid) records.push_back(deviceRecord(call.state, device));
    }
    return jsonReply({{"devices", records}});
}

HttpReply showDevice(const Call& call) {
    return jsonReply({{"devices", Json::array({deviceRecord(call.state, deviceOfAccount(call, call.identifier))})}});
}

HttpReply revoke(const Call& call) {
    const auto& revoked = deviceOfAccount(call, call.json().at("kid"));
    // A device may remove itself in any state; only the removal of another one requires the caller
    // to be active.
    if (&revoked != call.device && call.device->state != "Active") {
        throw Refusal(403, "device_blocked", "Only an active device may revoke another");
    }
    // Must precede the removal, because `revoked` refers to the element that is about to go.
    call.account().record(Event::deviceRevoked, "Revoked the device " + revoked.name);
    // Matches by address, so exactly the element found above is removed. That can be the caller's
    // own device, after which `call.device` must not be used.
    call.state.devices.remove_if([&](const Device& device) { return &device == &revoked; });
    return {};
}

HttpReply endWaiting(const Call& call, std::string_view state) {
    auto& device = deviceOfAccount(call, call.json().at("kid"));
    if (device.state != "ApproveRequired") throw Refusal::wrongOperation("The device does not wait for approval");
    device.state = state;
    return {};
}

}  // namespace

std::vector<Route> deviceRoutes() {
    // Takes the route by value and returns the changed copy. Confirming and verifying need this,
    // since a device calls them before it is "Active".
    const auto inAnyState = [](Route route) {
        route.needsActiveDevice = false;
        return route;
    };
    return {
        {"POST", "/v1/devices", registerFirstDevice, Key::none},
        {"POST", "/v1/devices/add", registerFurtherDevice, Key::none},
        {"POST", "/v1/devices/kinit", registerWithKinit, Key::none},
        {"POST", "/v1/devices/approve", [](const Call& call) { return endWaiting(call, "Active"); }, Key::confirmation},
        {"POST", "/v1/devices/reject", [](const Call& call) { return endWaiting(call, "Rejected"); },
         Key::confirmation},
        inAnyState({"POST", "/v1/devices/confirm", confirmRegistration}),
        inAnyState({"POST", "/v1/devices/verify", verify}),
        inAnyState({.method = "POST", .path = "/v1/devices/check", .answer = checkApproval, .signsBody = false}),
        inAnyState({"POST", "/v1/devices/delete", revoke, Key::confirmation}),
        inAnyState({"GET", "/v1/devices", listDevices}),
        inAnyState({"GET", "/v1/devices/*", showDevice}),
    };
}

}  // namespace penvale::sandbox
