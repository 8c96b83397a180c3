/*
 * Builds users from the recorded registration keys, without a server. Each key handle comes from a
 * fresh import of a key blob, and `makeStoredUser` passes such a user on to the storage. Since a
 * handle shows nothing of its key, handles are checked and compared by the HMAC that they produce.
 */
#include "support/Users.h"

#include "core/Bytes.h"
#include "core/RecordAccess.h"
#include "keys/Cryptor.h"
#include "keys/SecureEnclave.h"
#include "model/KeyFlags.h"
#include "platform/HostConfiguration.h"
#include "platform/Identifiers.h"
#include "storage/StorageManager.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

std::string kid() {
    return textAt(keyVectors("registration"), "kidText");
}

// Takes the default password of a fresh `Configuration`, so the import does not depend on what a
// test has set for the host.
KeyDataHandle openKey(std::string_view blobName, KeyFlags flags) {
    const Bytes blob = bytesAt(keyVectors("registration"), blobName);
    return {Cryptor::importKey(blob, kid(), Configuration().defaultPassword).handle, flags};
}

// Equal results for this fixed text stand for equal keys, and no result for a handle that no
// longer names one.
std::optional<Bytes> checkValue(KeyDataHandle key) {
    return Cryptor::hmac(key, asBytes("abc"));
}

}  // namespace

KeyDataHandle openAuthKey(KeyFlags flags) {
    return openKey("authKeyBlob", flags);
}

KeyDataHandle openConfirmKey(KeyFlags flags) {
    return openKey("confirmKeyBlob", flags);
}

bool isOpen(KeyDataHandle key) {
    return checkValue(key).has_value();
}

bool isSameKey(KeyDataHandle a, KeyDataHandle b) {
    // Two closed handles would both give nothing and compare equal, so the first must be open.
    return isOpen(a) && checkValue(a) == checkValue(b);
}

SigvoUser makeActivatedUser(KeyFlags flags) {
    constexpr KeyFlags passwordPolicy = keyFlag::passwordPolicyFirstFlag | keyFlag::passwordPolicySecondFlag;
    auto user = blankRecord<SigvoUser>();
    internal(user).storageId = randomUUID();
    // The authentication key goes without the two password policy flags, while the confirmation
    // key and the user's `keyFlags` keep them.
    internal(user).keys = ActivatedKeys{openAuthKey(flags - passwordPolicy), openConfirmKey(flags)};
    user.sigvoUserId = "user-1";
    user.penvaleKeyId = kid();
    user.notBefore = 1'700'000'000;
    user.notAfter = 4'100'000'000;
    user.codeExpirationInterval = standardCodeExpirationInterval;
    user.serviceURL = *URL::parse("https://127.0.0.1:1/sigvo");
    user.state = SigvoDevice::State::active;
    user.keyFlags = flags;
    return user;
}

SigvoUser makeStoredUser(std::string_view password, KeyFlags flags) {
    SecureEnclave::local().createLocalKeyPairIfNeeded();
    const std::string defaultPassword = hostConfiguration().defaultPassword;
    return StorageManager::store(makeActivatedUser(flags), "Test user", password.empty() ? defaultPassword : password);
}

}  // namespace penvale::test
