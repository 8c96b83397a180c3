#pragma once

#include <penvale/SigvoDevice.h>
#include <penvale/SigvoNetworkError.h>
#include <penvale/SigvoParams.h>
#include <penvale/SigvoQRCode.h>

#include "core/Coding.h"
#include "model/DeviceState.h"
#include "model/RequestBodies.h"

namespace penvale {

template <>
struct Fields<SigvoDevice> {
    static void of(auto& device, auto& field) {
        field("kid", device.penvaleKeyId);
        field("uid", device.sigvoUserId);
        field("serviceUrl", internal(device).serviceURL);
        field("notBefore", device.notBefore);
        field("notAfter", device.notAfter);
        field("state", device.state);
        field("userName", device.userName);
        field("deviceName", device.deviceName);
        field("profile", device.profile);
        field("activationRequired", internal(device).activationRequired);
        field("alias", device.alias);
        field("publicKey", internal(device).publicKey);
        field("encryptedBlobs", internal(device).encryptedBlobs);
        field("seed", internal(device).seed);
        field("nonceRequired", internal(device).nonceRequired);
        field("qrCode", internal(device).qrCode);
        field("qrCodeData", internal(device).qrCodeContent);
    }
};

template <>
struct Fields<DeviceStateResponse> {
    static void of(auto& response, auto& field) { field("state", response.state); }
};

template <>
struct Fields<DeviceRequestBody> {
    static void of(auto& body, auto& field) {
        field("deviceFingerprint", body.deviceFingerprint);
        field("userName", body.userName);
        field("alias", body.alias);
        field("uid", body.uid);
        field("kid", body.kid);
        field("pushAddress", body.pushAddress);
        field("osType", body.osType);
        field("osVersion", body.osVersion);
        field("deviceModel", body.deviceModel);
        field("deviceName", body.deviceName);
        field("locale", body.locale);
        field("timeZoneUTCOffset", body.timeZoneUTCOffset);
        field("appVersion", body.appVersion);
        field("publicKey", body.publicKey);
        field("nonce", body.nonce);
        field("profileHmac", body.profileHmac);
    }
};

template <>
struct Fields<SigvoParams> {
    static void of(auto& params, auto& field) {
        field("selfRegistrationEnabled", params.selfRegistrationEnabled);
        field("externalLoginRequired", params.externalLoginRequired);
        field("keyActivationRequired", params.keyActivationRequired);
        field("activationCodeLength", params.activationCodeLength);
    }
};

template <>
struct Fields<SigvoNetworkError> {
    static void of(auto& error, auto& field) {
        field("httpCode", error.httpCode);
        field("type", error.type);
        field("response", error.response);
    }
};

template <>
struct Fields<SigvoQRCodeVerification> {
    static void of(auto& code, auto& field) {
        field("kid", internal(code).kid);
        field("uid", internal(code).uid);
        field("service_url", internal(code).serviceURL);
        field("seed", internal(code).seed);
        field("nonce", internal(code).nonce);
    }
};

template <>
struct Coding<SigvoQRCodeNewDevice> {
    /// Also throws `qrTypeInvalid`, when the code names no device.
    static SigvoQRCodeNewDevice decode(JsonValue data);
};

template <>
struct Coding<SigvoQRCodeKinit> {
    /// Opens a key that needs no activation code, so it is defined with the keys and also throws `wrongPassword`.
    static SigvoQRCodeKinit decode(JsonValue data);
};

/// An activation QR code as it is written, its key still closed.
struct KinitData {
    SigvoQRCodeKinit code;
    bool activationRequired = false;

    /// Throws `DecodingError`.
    static KinitData decode(JsonValue data);
};

}  // namespace penvale
