#pragma once

#include <penvale/Result.h>
#include <penvale/SigvoUser.h>

namespace penvale {

class ViewController;

class ApprovingService {
public:
    ApprovingService() = delete;

    /// Shows the QR code of a device that waits for approval over `presenter`, and asks the server whenever the person
    /// says that it has been scanned. Succeeds with the active, stored user. Fails with `canceled` if the person puts
    /// it off, and with any error of a check but `approveRequired`, which is shown in the dialog.
    ///
    /// Returns at once. Calls back once, on the main queue, when the dialog has gone; never if the window of
    /// `presenter` goes first.
    static void showApprovingDialog(const SigvoUser& unapprovedUser, ViewController& presenter,
                                    Callback<SigvoUser> callback);
};

}  // namespace penvale
