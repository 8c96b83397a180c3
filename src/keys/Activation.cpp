/*
 * Makes usable key handles from key data and releases them again. For a user, `makeUser` checks
 * the device, copies its fields and has `openKeyPair` decrypt the two key blobs and activate them
 * under the host's default password. For a QR code, the content is a variant that holds bytes
 * until a password turns them into a key handle. Missing data is thrown as `SigvoError`, so no
 * half-filled user is returned.
 */
#include "keys/Activation.h"

#include <penvale/JSON.h>
#include <penvale/SigvoError.h>
#include <penvale/bridge/ProtectedKeyBlob.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Ownership.h"
#include "core/Secrets.h"
#include "keys/Cryptor.h"
#include "model/DeviceSchemas.h"
#include "platform/HostConfiguration.h"
#include "platform/Identifiers.h"
#include "platform/TimeManager.h"

namespace penvale {
namespace {

// Unwraps a value that the activation cannot do without, so that absence and, around
// `base64Decoded`, undecodable text end in the same error.
template <class T>
T required(std::optional<T> value) {
    if (!value) throw SigvoError::missingRequiredData();
    return *std::move(value);
}

ActivatedKeys openKeyPair(const SigvoDevice& device, std::optional<std::int64_t> transportKeyHandle) {
    const auto& reply = internal(device);
    const Bytes publicKey = required(base64Decoded(required(reply.publicKey)));
    const Bytes encryptedBlobs = required(base64Decoded(required(reply.encryptedBlobs)));
    const std::int64_t transportKey = required(transportKeyHandle);

    if (reply.seed) libsigvo::addEntropy(*reply.seed);
    // The reply must carry exactly two blobs' worth of bytes, for the authentication and the
    // confirmation key.
    if (encryptedBlobs.size() != 2 * protectedKeyBlobSize) throw SigvoError::decryptionError();
    auto blobs = libsigvo::decryptEncryptedBlob(encryptedBlobs, transportKey, publicKey);
    if (!blobs) throw SigvoError::decryptionError();
    // Under the default password the keys are as good as in the clear.
    const ScopeGuard wipeBlobs([&] {
        for (Bytes* blob : {&blobs->authKeyBlob, &blobs->confirmKeyBlob}) wipe(blob->data(), blob->size());
    });
    return Cryptor::activate(blobs->authKeyBlob, blobs->confirmKeyBlob, device.penvaleKeyId,
                             hostConfiguration().defaultPassword);
}

}  // namespace

SigvoUser makeUser(const SigvoDevice& device, std::optional<std::int64_t> transportKeyHandle,
                   std::optional<std::string> externalId) {
    const bool isCurrent = device.notAfter >= TimeManager::main().timeIntervalNow();
    // Tested before any key is touched; a device whose `notAfter` is this very moment still
    // passes.
    if (device.state != SigvoDevice::State::created || !isCurrent) throw SigvoError::keyStatusInvalid();

    auto user = blankRecord<SigvoUser>();
    internal(user).storageId = randomUUID();
    user.sigvoUserId = device.sigvoUserId;
    user.penvaleKeyId = device.penvaleKeyId;
    user.notBefore = device.notBefore;
    user.notAfter = device.notAfter;
    user.codeExpirationInterval = standardCodeExpirationInterval;
    user.serviceURL = required(internal(device).serviceURL);
    user.state = device.state;
    user.externalId = std::move(externalId);
    user.alias = device.alias;
    user.userName = device.userName;
    user.profile = device.profile;
    user.qrCode = internal(device).qrCode;
    user.qrCodeContent = internal(device).qrCodeContent;

    // Follows the checks of the state and the service URL, so a device that fails them leaves no
    // activated keys behind.
    const ActivatedKeys keys = openKeyPair(device, transportKeyHandle);
    internal(user).keys = keys;
    user.keyFlags = keys.confirmKey.flags;
    return user;
}

SigvoQRCodeKinit activated(SigvoQRCodeKinit code, std::string_view password) {
    auto& content = internal(code).content;
    // A code that already holds a key handle is returned unchanged and the password is ignored.
    // The bytes must still be there otherwise, or `std::get` throws.
    if (!code.isActivated()) content = Cryptor::importKey(std::get<Bytes>(content), internal(code).kid, password);
    return code;
}

SigvoQRCodeKinit Coding<SigvoQRCodeKinit>::decode(JsonValue data) {
    const KinitData kinit = KinitData::decode(data);
    // A code that requires activation keeps its bytes until `activated` is called with a password.
    return kinit.activationRequired ? kinit.code : activated(kinit.code, hostConfiguration().defaultPassword);
}

template <>
SigvoQRCodeKinit fromJSON<SigvoQRCodeKinit>(std::string_view text) {
    return decodeJson<SigvoQRCodeKinit>(text);
}

void freeKeys(const SigvoQRCodeKinit& code) {
    // A code that was not activated holds bytes and no handle, so there is nothing to release.
    if (const auto* key = std::get_if<KeyDataHandle>(&internal(code).content)) release(*key);
}

void freeKeys(const SigvoUser& user) {
    if (const auto* keys = std::get_if<ActivatedKeys>(&internal(user).keys)) {
        Cryptor::freeHandles({keys->authKey, keys->confirmKey});
    }
}

}  // namespace penvale
