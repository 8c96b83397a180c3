#pragma once

#include <penvale/Result.h>
#include <penvale/SigvoQRCode.h>

namespace penvale {

class ViewController;

class ScanningService {
public:
    ScanningService() = delete;

    /// Shows the scanner over `presenter` until it has read one QR code. Fails with `wrongQR` if that is no `Payload`,
    /// and with `canceled` if the person closes the scanner. The caller has to free a key that the payload holds open.
    ///
    /// Returns at once. Calls back once, on the main queue, when the scanner has gone; never if the window of
    /// `presenter` goes first.
    template <SigvoQRCode Payload>
    static void scanQR(ViewController& presenter, Callback<Payload> callback);
};

}  // namespace penvale
