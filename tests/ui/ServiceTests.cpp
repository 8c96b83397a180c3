/*
 * Runs whole service flows, from the call through the screens to the final result, against a test
 * server, a fake camera and a fake fingerprint reader. A test starts a service on the root screen,
 * works the screens like a user and then waits for the outcome. Waiting also checks that the
 * service has left the root screen in front. Several tests look at what remains afterwards, such
 * as stored passwords, open keys or a running camera.
 */
#include "core/RecordAccess.h"
#include "keys/Biometry.h"
#include "model/KeyFlags.h"
#include "provider/KeyTable.h"
#include "support/FakeCamera.h"
#include "support/FakeFingerprintService.h"
#include "support/HostFixture.h"
#include "support/ScreenTest.h"
#include "ui/flows/ApprovingService.h"
#include "ui/flows/PasswordsService.h"
#include "ui/flows/ScanningService.h"
#include "ui/kit/ActivityIndicatorView.h"

namespace penvale::test {
namespace {

constexpr auto passwordTitle = "Enter your PIN";

class Services : public HostFixture, public Stage {
protected:
    // The type of the result is deduced from the service passed in. The outcome serves as the
    // service's callback and goes back to the test, which waits on it.
    template <class T>
    Outcome<T> start(void (*service)(const SigvoUser&, ViewController&, Callback<T>), const SigvoUser& user) {
        const Outcome<T> outcome;
        service(user, root, outcome);
        return outcome;
    }

    /// The result, which has to come after the service's screens have gone.
    template <class T>
    Result<T> end(const Outcome<T>& outcome) {
        Result<T> result = outcome.wait();
        EXPECT_EQ(&overlay.frontViewController(), &root);
        return result;
    }

    // The PIN is typed twice, as entry and repetition. An empty answer means that no biometry
    // offer is expected; if one came up, nothing here would close it.
    void choosePassword(const SigvoUser& user, std::string_view answerToOffer) {
        const auto choice = start(PasswordsService::requestNewPassword, user);
        waitFor("Choose a PIN");
        type(pin);
        type(pin);
        if (!answerToOffer.empty()) tap(answerToOffer);
        EXPECT_EQ(end(choice).value().view(), pin);
    }

    Outcome<SigvoQRCodeKinit> activate(std::int64_t codeLength) {
        const Outcome<SigvoQRCodeKinit> outcome;
        const auto qrCode = Penvale::analyzeQR<SigvoQRCodeKinit>(server.kinitQR(server.addAccount(), "4711"));
        PasswordsService::activate(qrCode, codeLength, root, outcome);
        return outcome;
    }

    // Base classes are built before members, so the overlay exists when this reference is bound.
    ViewController& root = overlay.rootViewController();
};

TEST_F(Services, KeepAPasswordForBiometryUntilTheOfferIsDeclined) {
    FakeFingerprintService reader;
    const SigvoUser user = registerUser();
    choosePassword(user, "Enable");

    const auto unlocking = start(PasswordsService::requestPassword, user);
    tap("Cancel");
    // The cancelled request must have let go of the reader before the button asks for it again.
    reader.waitUntilReleased();
    tap("Touch ID");
    reader.touch();
    EXPECT_THAT(end(unlocking), Succeeds());
    EXPECT_TRUE(user.isReadyToSign());

    choosePassword(user, "Not now");
    // Declining must also remove the password stored by the earlier Enable. The flag is read right
    // after the call, so the test relies on an answer that comes before the call returns.
    bool isMissing = false;
    Biometry::retrievePassword(internal(user).storageId, [&](const auto& result) {
        isMissing = std::holds_alternative<Biometry::Missing>(result);
    });
    EXPECT_TRUE(isMissing);
}

TEST_F(Services, NeitherOfferNorUseBiometryWhereTheKeyDeniesIt) {
    const FakeFingerprintService reader;
    SigvoUser user = registerUser();
    user.keyFlags = keyFlag::denyStoreWithOSProtection;
    choosePassword(user, {});

    // Stored by hand, past the service, so that a password is there and the key flag alone can
    // prevent its use.
    Biometry::store(pin, internal(user).storageId);
    const auto request = start(PasswordsService::requestPassword, user);
    waitFor(passwordTitle);
    // Gives a biometry prompt time to appear, so that its absence means something.
    letTimePass(Seconds(1));
    EXPECT_FALSE(isShown("Cancel"));
    tap("Forgot your PIN?");
    EXPECT_THAT(end(request), FailsWith(SigvoError::forgotPIN()));
}

TEST_F(Services, RefuseAnActivationCodeLengthThatNoKeypadCanTake) {
    // The last length is 4294967300. Cut to 32 bits it would become 4, a valid length, so the
    // check has to come before any narrowing.
    for (const std::int64_t length : {-1L, 0L, 33L, (1L << 32) + 4}) {
        EXPECT_THAT(end(activate(length)), FailsWith(SigvoError::missingRequiredData())) << length;
    }
}

TEST_F(Services, FreeAnActivatedKeyThatTheyCannotHandOver) {
    const auto activation = activate(4);
    waitFor("Enter the activation code");
    const auto openKeys = KeyTable::count();
    // The fourth digit completes the code and the key is opened, but with time stopped the screens
    // cannot finish closing, so the result is not handed over.
    withTimeStopped([] { type("4711"); });
    EXPECT_EQ(KeyTable::count(), openKeys + 1);
    host.close();
    // Nobody has received the key, so the service itself must release it once the window is gone.
    waitUntil([&] { return KeyTable::count() == openKeys; });
    EXPECT_FALSE(activation.isReported());
}

TEST_F(Services, EndAScanAtTheFirstCodeEvenIfItIsOfAnotherKind) {
    FakeCamera camera;
    const std::string text = server.kinitQR(server.addAccount());
    camera.showQRCode(text);
    const Outcome<SigvoQRCodeVerification> scan;
    ScanningService::scanQR<SigvoQRCodeVerification>(root, scan);
    EXPECT_THAT(end(scan), FailsWith(SigvoError::wrongQR(text)));
    EXPECT_FALSE(camera.isRunning());
}

TEST_F(Services, ReportOnceWhenTheApprovalIsPutOffDuringACheck) {
    const SigvoUser user = registerUser();
    const auto dialog = start(ApprovingService::showApprovingDialog, user);
    // The answer to the check is held back, so Escape surely comes while the check is running.
    // Once released, that answer must not produce a second report.
    server.script({.isHeld = true}, "check");
    tap("Done");
    waitFor<ActivityIndicatorView>();
    press(Qt::Key_Escape);
    server.release();
    EXPECT_THAT(end(dialog), FailsWith(SigvoError::canceled()));

    // Requests are answered in order, so the first answer has come and gone when this one is there.
    const auto again = start(ApprovingService::showApprovingDialog, user);
    tap("Done");
    EXPECT_THAT(end(again), Succeeds());
}

}  // namespace
}  // namespace penvale::test
