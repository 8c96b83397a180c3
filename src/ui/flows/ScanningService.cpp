#include "ui/flows/ScanningService.h"

#include <penvale/SigvoError.h>

#include "core/Catching.h"
#include "core/Localization.h"
#include "ui/flows/Presentation.h"
#include "ui/screens/QRScannerViewController.h"
#include "ui/theme/Styling.h"

namespace penvale {

template <SigvoQRCode Payload>
void ScanningService::scanQR(ViewController& presenter, Callback<Payload> callback) {
    later(presenter, [&presenter, callback = std::move(callback)] {
        auto scanner = std::make_unique<QRScannerViewController>();
        scanner->setNormalMessage(localized("scaner_show_qr"));
        scanner->setCancelActionHandler(
            [&vc = *scanner, callback] { dismissAndReport(vc, callback, SigvoError::canceled()); });
        scanner->setRecognizeActionHandler([callback](QRScannerViewController& vc, const std::string& text) {
            const Result<Payload> payload = catching([&] { return Penvale::analyzeQR<Payload>(text); });
            dismissAndReport(vc, callback, payload ? payload : SigvoError::wrongQR(text));
            return true;
        });
        presentInNavigationController(std::move(scanner), presenter,
                                      Penvale::appearance().navigationControllers.camera);
    });
}

template void ScanningService::scanQR(ViewController&, Callback<SigvoQRCodeKinit>);
template void ScanningService::scanQR(ViewController&, Callback<SigvoQRCodeVerification>);
template void ScanningService::scanQR(ViewController&, Callback<SigvoQRCodeNewDevice>);

}  // namespace penvale
