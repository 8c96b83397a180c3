/*
 * Runs the account and device flows as a person would go through them: a test starts a manager's
 * member, acts on the screens by their texts, and then checks the reported result and what the
 * server recorded. The fixture registers a user whose key starts closed, and a PIN typed in one
 * flow leaves it open for the next. The order of flows within a test therefore decides which of
 * them shows a keypad, and `user.reset()` closes the key again.
 */
#include "flows/FlowFixture.h"
#include "support/FakeCamera.h"
#include "ui/screens/QRScannerViewController.h"

namespace penvale::test {
namespace {

using namespace testing;
using Users = SigvoUsersManager;

// Must differ from the fixture's `pin`, or the checks that the old one no longer opens the key
// could not hold.
constexpr std::string_view newPin = "975310";

/// Waits for the screen that shows `text`, and presses its `button`.
void tapAt(std::string_view text, std::string_view button) {
    // Several screens have a "Close" button, so pressing it before `text` is there could hit the
    // screen that came before.
    waitFor(text);
    tap(button);
}

class AccountFlow : public FlowFixture {
protected:
    bool opensWith(std::string_view password) const {
        // A right password also opens the key, so a flow started after a successful check meets no
        // keypad for the current PIN.
        return catching([&] { SigvoUsersManagerNonQual::submitPassword(user, password); }).isSuccess();
    }

    SigvoUser changeAccount(bool needsQRCode) {
        // Both changes must be on the server before the status is fetched, because the returned
        // copy is what carries them. `user` itself stays as registered.
        server.setProfile(user.sigvoUserId, {{"Surname", "Liddell"}});
        server.requireVerification(user.penvaleKeyId, needsQRCode);
        return await(Users::updateStatus, user).value();
    }

    /// Gives the key identifier of a device whose QR code the camera sees.
    std::string showDevice(const std::string& state = "ApproveRequired") {
        std::string kid = server.addDevice(user.sigvoUserId, "Tablet", state).kid;
        // The latest code replaces the one before, so a flow that scans next meets this device and
        // not an earlier one.
        camera.showQRCode(server.newDeviceQR(kid));
        return kid;
    }

    FakeCamera camera;
    const SigvoUser user = registerUser();
};

TEST_F(AccountFlow, AsksForThePinOnlyWhileTheKeyIsClosed) {
    const auto forgotten = start(Users::submitPassword, user);
    tap("Forgot your PIN?");
    EXPECT_THAT(forgotten.wait(), FailsWith(SigvoError::forgotPIN()));
    EXPECT_FALSE(user.isReadyToSign());

    const auto submitted = start(Users::submitPassword, user);
    // The wrong PIN leaves the keypad up and reports nothing; the right one that follows ends the
    // same flow.
    typePin(newPin);
    typePin();
    EXPECT_THAT(submitted.wait(), Succeeds());

    const auto again = start(Users::submitPassword, user);
    // Checked before `wait()`: with an open key the answer comes without any screen.
    EXPECT_TRUE(again.isReported());
    EXPECT_THAT(again.wait(), Succeeds());
}

TEST_F(AccountFlow, ChangesThePinOnlyOnceBothAreGiven) {
    const auto atCurrent = start(Users::changePassword, user);
    tapAt("Enter your PIN", "Close");
    EXPECT_THAT(atCurrent.wait(), FailsWith(SigvoError::canceled()));

    const auto atNew = start(Users::changePassword, user);
    typePin();
    tapAt("Choose a PIN", "Close");
    EXPECT_THAT(atNew.wait(), FailsWith(SigvoError::canceled()));
    // The current PIN had been accepted when the flow was left, yet nothing was replaced. This
    // check leaves the key open, so the next flow begins at "Choose a PIN".
    EXPECT_TRUE(opensWith(pin));

    const auto withOpenKey = start(Users::changePassword, user);
    choosePin(newPin);
    EXPECT_THAT(withOpenKey.wait(), Succeeds());
    EXPECT_FALSE(opensWith(pin));
    EXPECT_TRUE(opensWith(newPin));
}

TEST_F(AccountFlow, KeepsThePinIfTheKeyClosesBeforeTheNewOneIsChosen) {
    const auto outcome = start(Users::changePassword, user);
    typePin();
    waitFor("Choose a PIN");
    // Closes the key after the current PIN has been accepted. The flow still takes the new PIN,
    // and then fails because it has no open key to change.
    user.reset();
    choosePin(newPin);
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::handleInvalid()));
    EXPECT_TRUE(opensWith(pin));
}

TEST_F(AccountFlow, RevokesOnlyWithThePinAndTheServersConsent) {
    const auto left = start(Users::revoke, user);
    tap("Close");
    EXPECT_THAT(left.wait(), FailsWith(SigvoError::canceled()));
    EXPECT_THAT(requestsTo("delete"), IsEmpty());

    // The refusal answers one request. The PIN typed here opens the key, which is why the last
    // attempt needs no keypad and gets through.
    server.script(sandbox::Fault::refusal(403, "device_blocked"), "delete");
    const auto refused = start(Users::revoke, user);
    typePin();
    EXPECT_THAT(refused.wait(), FailsWithA<SigvoNetworkError>());

    EXPECT_THAT(start(Users::revoke, user).wait(), Succeeds());
    EXPECT_THAT(server.devices(), IsEmpty());
}

TEST_F(AccountFlow, AcceptsChangesWithThePinAndWhereNeededAQRCode) {
    // Nothing has changed on the account yet, so the flow fails at once without showing a screen.
    const auto unchanged = start(Users::acceptAccountChanges, user);
    EXPECT_TRUE(unchanged.isReported());
    EXPECT_THAT(unchanged.wait(), FailsWith(SigvoError::keyStatusInvalid()));

    for (const bool needsQRCode : {false, true}) {
        // The previous pass left the key open; closing it makes each pass ask for the PIN.
        user.reset();
        const auto outcome = start(Users::acceptAccountChanges, changeAccount(needsQRCode));
        if (needsQRCode) camera.showQRCode(server.verificationQR(user.penvaleKeyId));
        waitFor("Liddell");
        // Three presses arrive before the flow can react. The first must win: a second "Confirm"
        // would add a request to the count below, and "Decline" would end the flow.
        clickInOneBurst({&waitFor("Confirm"), &waitFor("Confirm"), &waitFor("Decline")});
        typePin();
        EXPECT_EQ(outcome.wait().value().state, SigvoDevice::State::active);
        EXPECT_EQ(Users::users().at(0).verification, SigvoUser::VerificationType::notRequired);
    }
    EXPECT_THAT(requestsTo("verify"), SizeIs(2));
}

TEST_F(AccountFlow, AcceptsNothingWhenItIsLeftAtAScreen) {
    const SigvoUser changed = changeAccount(true);
    // Every call begins a new flow from its first screen, so the steps given must lead all the way
    // to the point of leaving.
    const auto leave = [&](const std::function<void()>& steps) {
        const auto outcome = start(Users::acceptAccountChanges, changed);
        steps();
        return outcome.wait();
    };
    EXPECT_THAT(leave([] { tap("Close"); }), FailsWith(SigvoError::canceled()));
    EXPECT_THAT(leave([] { tap("Decline"); }), FailsWith(SigvoError::verificationDeclined()));
    // The camera has no code to show yet, so the scanner stays open until it is closed.
    EXPECT_THAT(leave([] { tap("Confirm"), waitFor<QRScannerViewController>(), tap("Close"); }),
                FailsWith(SigvoError::canceled()));

    // A code that does not belong to the verification ends the flow, and the error carries the
    // scanned text.
    camera.showQRCode("Lunch menu");
    EXPECT_THAT(leave([] { tap("Confirm"); }), FailsWith(SigvoError::wrongQR("Lunch menu")));
    camera.showQRCode(server.verificationQR(user.penvaleKeyId));
    EXPECT_THAT(leave([] { tap("Confirm"), tapAt("Enter your PIN", "Close"); }), FailsWith(SigvoError::canceled()));
    EXPECT_THAT(requestsTo("verify"), IsEmpty());
}

TEST_F(AccountFlow, ApprovesOrRejectsTheScannedDeviceWithThePin) {
    using enum SigvoApprovingResult;
    // Also awaits approval but is not the device scanned later. It shows that a decision reaches
    // the scanned device alone.
    const std::string bystander = showDevice();
    for (const auto& [button, result, state] :
         {std::tuple("Confirm", approved, "Active"), {"Decline", declined, "Rejected"}}) {
        user.reset();
        const std::string kid = showDevice();
        const auto outcome = start(SigvoDevicesManager::processAwaitingDevice, user);
        tapAt(kid, button);
        typePin();
        EXPECT_EQ(outcome.wait().value(), result);
        EXPECT_EQ(server.device(kid).state, state);
    }
    EXPECT_EQ(server.device(bystander).state, "ApproveRequired");
}

TEST_F(AccountFlow, DecidesNothingForADeviceWhenItIsLeftOrFails) {
    const auto leave = [&](const std::function<void()>& steps) {
        const auto outcome = start(SigvoDevicesManager::processAwaitingDevice, user);
        steps();
        return outcome.wait();
    };
    EXPECT_THAT(leave([] { tap("Close"); }), FailsWith(SigvoError::canceled()));
    // A device that has already been decided on is no longer awaiting, so the scan itself ends the
    // flow and no steps are needed.
    showDevice("Rejected");
    EXPECT_THAT(leave([] {}), FailsWith(SigvoError::deviceNotFound()));

    const std::string kid = showDevice();
    EXPECT_THAT(leave([] { tapAt("Tablet", "Close"); }), FailsWith(SigvoError::canceled()));
    EXPECT_THAT(leave([] { tap("Confirm"), tap("Forgot your PIN?"); }), FailsWith(SigvoError::forgotPIN()));
    // Even a confirmed and signed decision leaves the device waiting if the server refuses it.
    server.script(sandbox::Fault::refusal(400, "wrong_operation"), "approve");
    EXPECT_THAT(leave([] { tap("Confirm"), typePin(); }), FailsWithA<SigvoNetworkError>());
    EXPECT_EQ(server.device(kid).state, "ApproveRequired");
}

TEST_F(AccountFlow, ShowsNoDialogForAnAnswerThatComesAfterTheHostsWindowHasGone) {
    server.setDeviceState(user.penvaleKeyId, "ApproveRequired");
    // Keeps the answer back until `release()`, so that the window can go while the request is
    // under way.
    server.script(sandbox::Fault::hold(), "check");
    const auto outcome = start(Users::checkApprovalStatus, user, false);
    waitForRequest("check");
    host.reset();
    runEventLoopOnce();
    // Losing the window does not end this check; its result still comes from the server's answer.
    EXPECT_FALSE(outcome.isReported());

    server.release();
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::approveRequired()));
}

}  // namespace
}  // namespace penvale::test
