#pragma once

#include <penvale/Result.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>

#include "core/Secrets.h"

namespace penvale {

class ViewController;

/// Asks the person for a secret number, on a keypad over `presenter`.
///
/// Each member returns at once. It calls back once, on the main queue, when its screens have gone: with `canceled` if
/// the person closes them. It never calls back if the window of `presenter` goes first.
class PasswordsService {
public:
    PasswordsService() = delete;

    /// Makes sure that the user's confirmation key is open, and shows no screen if that takes no password. A wrong
    /// password may be corrected any number of times. May also fail with `forgotPIN`.
    static void requestPassword(const SigvoUser& user, ViewController& presenter, Callback<void> callback);

    /// Lets the person choose a password, and offers to keep it for biometry. Storing the keys is left to the caller.
    static void requestNewPassword(const SigvoUser& user, ViewController& presenter, Callback<SecureString> callback);

    /// Opens the key of `qrCode` with its activation code; the caller has to free that key. Fails with
    /// `missingRequiredData`, and shows nothing, unless `codeLength` is from 1 to 32.
    static void activate(const SigvoQRCodeKinit& qrCode, std::int64_t codeLength, ViewController& presenter,
                         Callback<SigvoQRCodeKinit> callback);
};

}  // namespace penvale
