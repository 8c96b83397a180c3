#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <penvale/PushNotificationsData.h>
#include <penvale/Result.h>
#include <penvale/SigvoOperationsHistory.h>
#include <penvale/SigvoUser.h>
#include <penvale/URL.h>

namespace penvale {

/// The users of this device, with the SDK's screens wherever a person is needed. `SigvoUsersManagerNonQual` does the
/// same without screens. PenvaleSDK.h explains threads and errors.
class SigvoUsersManager {
public:
    SigvoUsersManager() = delete;

    /// The stored users, in no particular order. Empty when the store cannot be read.
    static std::vector<SigvoUser> users();

    /// A failure is only logged.
    static void rename(const SigvoUser& user, const std::string& newName);

    /// Removes the stored record and nothing else: the server is not told, and a submitted password holds until
    /// `SigvoUser::reset`. A failure is only logged.
    static void delete_(const SigvoUser& user);

    /// Stores what the server now says about the user, and gives the updated user. Fails at once with a key error;
    /// otherwise calls back on the request queue, where it may fail with `deviceNotFound` or a request error.
    static void updateStatus(const SigvoUser& user, Callback<SigvoUser> callback);

    /// Up to `count` records from the `bookmark` of the page before, of all kinds when `operationsCodes` is empty.
    /// Fails at once with a key error; otherwise calls back on the request queue, where it may fail with a request
    /// error.
    static void getOperationsHistory(const SigvoUser& user, std::int64_t count, std::optional<std::int64_t> bookmark,
                                     const std::vector<std::int64_t>& operationsCodes,
                                     Callback<SigvoOperationsHistory> callback);

    // The members below show screens and are defined in `Penvale::UI`.

    /// Scans an activation QR code, registers the device and stores the user as `name`. With `requirePassword` it asks
    /// for a password even when the key's policy does not. Calls back on the main queue, where it may fail with a flow
    /// error.
    static void createSigvoUserWithInitQR(const std::string& name,
                                          const std::optional<PushNotificationsData>& pushNotificationsData,
                                          const std::string& deviceName, const std::optional<std::string>& externalId,
                                          const std::optional<std::string>& alias, bool requirePassword,
                                          Callback<SigvoUser> callback);

    /// Registers a new account at the server and stores the user as `name`. Calls back on the main queue, where it may
    /// fail with `selfRegistrationIsForbidden` or a flow error.
    static void createSigvoUser(const URL& serviceURL, const std::string& name,
                                const std::optional<PushNotificationsData>& pushNotificationsData,
                                const std::string& deviceName, const std::optional<std::string>& externalId,
                                const std::optional<std::string>& alias, bool requirePassword,
                                Callback<SigvoUser> callback);

    /// As `createSigvoUser`, for a further device of the account `uid`, which one of its devices has to approve.
    static void createSigvoUserWithApproval(const URL& serviceURL, const std::string& uid, const std::string& name,
                                            const std::optional<PushNotificationsData>& pushNotificationsData,
                                            const std::string& deviceName, const std::optional<std::string>& externalId,
                                            const std::optional<std::string>& alias, bool requirePassword,
                                            Callback<SigvoUser> callback);

    /// Shows the account's changed profile for the person to accept. Fails at once with `keyStatusInvalid` when there
    /// is nothing to accept; otherwise calls back on the main queue, where it may fail with `verificationDeclined` or a
    /// flow error.
    static void acceptAccountChanges(const SigvoUser& user, Callback<SigvoUser> callback);

    /// Gives the user once this device is approved, and shows its approval QR code while it waits. Calls back on the
    /// main queue, where it may fail with `userIsRejected` or a flow error. With `checkOnly` it shows nothing and is
    /// `SigvoUsersManagerNonQual::checkApprovalStatus`.
    static void checkApprovalStatus(const SigvoUser& unapprovedUser, bool checkOnly, Callback<SigvoUser> callback);

    /// Asks for the password, which opens the confirmation key. Succeeds at once for a user who `isReadyToSign`;
    /// otherwise calls back on the main queue, where it may fail with a flow error.
    static void submitPassword(const SigvoUser& user, Callback<void> callback);

    /// Asks for the current password and a new one. Calls back on the main queue, where it may fail with a flow error.
    static void changePassword(const SigvoUser& user, Callback<void> callback);

    /// Asks for the password and revokes this device's key at the server. Calls back on the main queue, where it may
    /// fail with a flow error.
    static void revoke(const SigvoUser& user, Callback<void> callback);
};

}  // namespace penvale
