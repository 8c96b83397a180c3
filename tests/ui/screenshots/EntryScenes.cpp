/*
 * Registers the pictures of code entry, biometry and QR codes. Fakes play the camera and the
 * fingerprint service, so no hardware is needed. The keypad scenes share showKeypad, and the
 * biometry scenes first run a keypad scene to have it underneath. Those that depend on outside
 * events wait for a visible or reported result before they return.
 */
#include <penvale/SigvoError.h>

#include "core/Localization.h"
#include "support/FakeCamera.h"
#include "support/FakeFingerprintService.h"
#include "ui/kit/Button.h"
#include "ui/kit/VideoPreviewView.h"
#include "ui/screens/ApprovingQRViewController.h"
#include "ui/screens/BiometrySuggestionViewController.h"
#include "ui/screens/PasswordViewController.h"
#include "ui/screens/QRScannerViewController.h"
#include "ui/screenshots/Scene.h"

namespace penvale::test {
namespace {

using Keypad = PasswordViewController;

constexpr auto newDeviceCode = R"({"type":"NewDev","data":{"keys":{"kid":"Device"},"values":{"kid":"64474817"}}})";

void showKeypad(Stage& stage, const Keypad::Options& options, std::string_view digits) {
    const Keypad& keypad = presentThemed(stage, std::make_unique<Keypad>(options, nullptr));
    // The keyboard may have no such button, hence the check; where it has one, it is shown
    // whatever state the controller left it in.
    if (Button* key = keypad.keyboardView().buttonBiometry()) key->show();
    type(digits);
    letTimePass(Seconds(1));
}

// Two digits against a length of 6 leave the entry unfinished in the picture.
void showPassword(Stage& stage) {
    showKeypad(stage,
               {.prompt = localized("enter_password_title"),
                .substring = localized("enter_password_length"),
                .length = 6,
                .biometryType = BiometryType::touchID,
                .showForgotPin = true},
               "25");
}

// Nine digits against a length of 6: one whole code, 258013, then the first three digits of the
// same code, 258.
void showNewPassword(Stage& stage) {
    showKeypad(stage,
               {.prompt = localized("enter_new_password_title"),
                .substring = localized("enter_password_length"),
                .mode = Keypad::Mode::creation,
                .length = 6},
               "258013258");
}

const Scene password("password", showPassword);

const Scene newPassword("password-new", showNewPassword);

const Scene activationCode("password-activation", [](Stage& stage) {
    showKeypad(stage, {.prompt = localized("activation_enter_code_title"), .length = Keypad::maximumLength},
               "31415926535897");
});

const Scene biometryOffer("biometry-offer", [](Stage& stage) {
    showNewPassword(stage);
    stage.present(std::make_unique<BiometrySuggestionViewController>(BiometryType::touchID, nullptr));
});

const Scene fingerprintPrompt("biometry-prompt", [](Stage& stage) {
    showPassword(stage);
    // The prompt stays only as long as the service does, which therefore goes with the window.
    const auto service = std::make_shared<FakeFingerprintService>();
    // The slot does nothing; its capture holds a reference to the service. Qt drops the
    // connection, and the capture with it, when the host is destroyed, which is after main has
    // taken the picture.
    QObject::connect(&stage.host, &QObject::destroyed, [service] {});
    BiometricAuthenticator::shared()->evaluate(localized("access_to_pin"), [](bool, const auto&) {});
    // The fake was created before evaluate was called, and the scene ends only when it reports
    // that verifying has begun.
    service->waitUntilVerifying();
});

const Scene scanner("qr-scanner", [](Stage& stage) {
    FakeCamera camera;
    camera.showQRCode(newDeviceCode);
    auto screen = std::make_unique<QRScannerViewController>();
    screen->setNormalMessage(localized("scaner_show_qr"));
    presentThemed(stage, std::move(screen));
    // The preview must be fully opaque and the code readable from the window's own pixels. Opacity
    // is tested first, so the costly grab and recognition start only after that.
    waitUntil([&] { return alpha(waitFor<VideoPreviewView>()) >= 1 && recognizeQRCode(stage.host.grab().toImage()); });
});

const Scene approval("qr-approval", [](Stage& stage) {
    // The same localized text is set as the failure message and then waited for on screen, so the
    // two cannot differ in any language.
    const std::string waiting = Error(SigvoError::approveRequired()).localizedDescription();
    presentThemed(stage, std::make_unique<ApprovingQRViewController>(qrImageData(newDeviceCode)))
        .setState(ApprovingQRViewController::Failed{waiting});
    waitFor(waiting);
});

}  // namespace
}  // namespace penvale::test
