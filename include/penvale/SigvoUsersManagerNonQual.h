#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <penvale/PushNotificationsData.h>
#include <penvale/Result.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>
#include <penvale/URL.h>

namespace penvale {

/// Registers and manages users for a host that scans QR codes and asks for passwords itself. A registration takes two
/// calls: a creating member gives a user whose keys are only in memory, and `store` keeps it. PenvaleSDK.h explains
/// threads and errors.
class SigvoUsersManagerNonQual {
public:
    SigvoUsersManagerNonQual() = delete;

    /// Registers the device with the key of an activation QR code. Fails at once with `activationRequired` when the
    /// code still needs `Penvale::activate`; otherwise calls back on the request queue, where it may fail with
    /// `keyStatusInvalid` or a request error.
    static void createSigvoUserWithInitQR(const SigvoQRCodeKinit& qrCode,
                                          const std::optional<PushNotificationsData>& pushNotificationsData,
                                          const std::string& deviceName, const std::optional<std::string>& externalId,
                                          const std::optional<std::string>& alias, Callback<SigvoUser> callback);

    /// Registers a new account. Calls back on the request queue, where it may fail with `selfRegistrationIsForbidden`,
    /// `keyStatusInvalid` or a request error.
    static void createSigvoUser(const URL& serviceURL,
                                const std::optional<PushNotificationsData>& pushNotificationsData,
                                const std::string& deviceName, const std::optional<std::string>& externalId,
                                const std::optional<std::string>& alias, Callback<SigvoUser> callback);

    /// As `createSigvoUser`, for a further device of the account `uid`, which one of its devices has to approve.
    static void createSigvoUserWithApproval(const URL& serviceURL, const std::string& uid,
                                            const std::optional<PushNotificationsData>& pushNotificationsData,
                                            const std::string& deviceName, const std::optional<std::string>& externalId,
                                            const std::optional<std::string>& alias, Callback<SigvoUser> callback);

    /// Stores a user who was just created and confirms the registration to the server. Go on with the user that it
    /// gives. Any password is taken; for none, pass the configuration's default password.
    ///
    /// Answers at once with `user` when that is stored already, and with `userIsNotActivated`, `encryptionError`,
    /// `storingError` or a key error. Otherwise calls back on the request queue, where it may fail with a request error
    /// or the error named after the device's state; the user is then no longer stored.
    static void store(const SigvoUser& user, const std::string& name, std::string_view password,
                      Callback<SigvoUser> callback);

    /// Opens the confirmation key for the calls that need it. Throws `wrongPassword` or a key error, and then leaves an
    /// open key open.
    static void submitPassword(const SigvoUser& user, std::string_view password);

    /// Needs the current password submitted, and closes the confirmation key. Throws `userDoesNotExist`,
    /// `handleInvalid`, `encryptionError` or `storingError`, and the current password then still holds.
    static void changePassword(const SigvoUser& user, std::string_view newPassword);

    /// Accepts the account's changed profile, and gives the updated user. Fails at once with `handleInvalid`, a key
    /// error, `keyStatusInvalid` when there is nothing to accept, or `verificationQRValueRequired`; otherwise calls
    /// back on the request queue, where it may fail with a request error.
    static void acceptAccountChanges(const SigvoUser& user,
                                     const std::optional<SigvoQRCodeVerification>& verificationQRCode,
                                     Callback<SigvoUser> callback);

    /// Gives the user, now active, once this device is approved. Fails at once with a key error; otherwise calls back
    /// on the request queue, where it may fail with a request error or the error named after the device's state, such
    /// as `approveRequired` or `userIsRejected`.
    static void checkApprovalStatus(const SigvoUser& user, Callback<SigvoUser> callback);

    /// Revokes this device's key at the server. The user stays stored. Fails at once with `handleInvalid`; otherwise
    /// calls back on the request queue, where it may fail with a request error.
    static void revoke(const SigvoUser& user, Callback<void> callback);
};

}  // namespace penvale
