#include "flows/FlowFixture.h"
#include "provider/KeyTable.h"
#include "support/FakeCamera.h"
#include "support/FakeFingerprintService.h"
#include "ui/screens/ApprovingQRViewController.h"
#include "ui/screens/QRScannerViewController.h"

namespace penvale::test {
namespace {

using namespace testing;
using Users = SigvoUsersManager;

constexpr auto activationCode = "4711";
const PushNotificationsData push{.deviceToken = "push-token", .deviceType = 2};

class RegistrationFlow : public FlowFixture {
protected:
    RegistrationFlow() { server.setPolicy({.activationCodeLength = 4}); }

    Outcome<SigvoUser> startOnServer(bool requirePassword) {
        return start(Users::createSigvoUser, server.url(), "Work", push, "Laptop", "employee-7", "Desk",
                     requirePassword);
    }

    Outcome<SigvoUser> startWithQR(const std::optional<std::string>& code, bool requirePassword) {
        camera.showQRCode(server.kinitQR(uid, code));
        return start(Users::createSigvoUserWithInitQR, "Work", push, "Laptop", "employee-7", "Desk", requirePassword);
    }

    Outcome<SigvoUser> startAsFurtherDevice() {
        return start(Users::createSigvoUserWithApproval, server.url(), uid, "Work", push, "Laptop", "employee-7",
                     "Desk", false);
    }

    /// Checks what the host said against what the store and the server have.
    SigvoUser expectRegistered(const Outcome<SigvoUser>& outcome) {
        SigvoUser user = outcome.wait().value();
        EXPECT_THAT(Users::users(), Contains(user));
        EXPECT_EQ(user.state, SigvoDevice::State::active);
        EXPECT_EQ(user.name, "Work");
        EXPECT_EQ(user.externalId, "employee-7");
        EXPECT_EQ(server.device(user.penvaleKeyId).name, "Laptop");
        EXPECT_EQ(server.device(user.penvaleKeyId).alias, "Desk");
        EXPECT_THAT(server.requests(), Contains(Field(&sandbox::Exchange::body, HasSubstr("push-token"))));
        return user;
    }

    FakeCamera camera;
    const std::string uid = server.addAccount();
};

TEST_F(RegistrationFlow, AsksForAPinOnlyIfTheHostOrTheKeyDemandsOne) {
    EXPECT_TRUE(expectRegistered(startOnServer(false)).isReadyToSign());

    for (const auto& [isRequired, keyFlags] : {std::pair(true, 0U), {false, 0x20U}, {false, 0x40U}}) {
        server.setEnrolment({.keyFlags = keyFlags});
        const auto outcome = startOnServer(isRequired);
        choosePin();
        const SigvoUser user = expectRegistered(outcome);
        EXPECT_FALSE(user.isReadyToSign());
        EXPECT_NO_THROW(SigvoUsersManagerNonQual::submitPassword(user, pin));
    }
}

TEST_F(RegistrationFlow, KeepsThePinForAFingerThatLaterFillsItIn) {
    FakeFingerprintService reader;
    const auto outcome = startOnServer(true);
    choosePin();
    tap("Enable");
    const SigvoUser user = expectRegistered(outcome);

    const auto submission = start(Users::submitPassword, user);
    reader.touch();
    EXPECT_THAT(submission.wait(), Succeeds());
    EXPECT_TRUE(user.isReadyToSign());
}

TEST_F(RegistrationFlow, TakesAnActivationQRCodeEvenWhereSelfRegistrationIsOff) {
    server.setPolicy({.selfRegistrationEnabled = false, .activationCodeLength = 4});
    EXPECT_THAT(startOnServer(true).wait(), FailsWith(SigvoError::selfRegistrationIsForbidden()));
    EXPECT_THAT(startAsFurtherDevice().wait(), FailsWith(SigvoError::selfRegistrationIsForbidden()));
    EXPECT_THAT(server.devices(), IsEmpty());

    EXPECT_EQ(expectRegistered(startWithQR(std::nullopt, false)).sigvoUserId, uid);

    const auto outcome = startWithQR(activationCode, true);
    waitFor("Enter the activation code");
    typePin("1111");
    typePin(activationCode);
    choosePin();
    EXPECT_EQ(expectRegistered(outcome).sigvoUserId, uid);
}

TEST_F(RegistrationFlow, ShowsAFurtherDevicesQRCodeUntilItIsApproved) {
    const auto outcome = startAsFurtherDevice();
    tap("Done");
    waitFor(SigvoError::approveRequired().what());

    const std::string kid = server.devices().back().kid;
    EXPECT_EQ(Users::users().at(0).qrCodeContent, server.newDeviceQR(kid));
    server.setDeviceState(kid, "Active");
    tap("Done");
    EXPECT_EQ(expectRegistered(outcome).sigvoUserId, uid);
}

TEST_F(RegistrationFlow, LeavesAFurtherDeviceStoredForItsApprovalToBeCheckedLater) {
    const auto outcome = startAsFurtherDevice();
    waitFor<ApprovingQRViewController>();
    press(Qt::Key_Escape);
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
    const SigvoUser user = Users::users().at(0);
    EXPECT_THAT(await(Users::checkApprovalStatus, user, true), FailsWith(SigvoError::approveRequired()));

    const auto check = start(Users::checkApprovalStatus, user, false);
    waitFor<ApprovingQRViewController>();
    server.setDeviceState(user.penvaleKeyId, "Rejected");
    tap("Done");
    EXPECT_THAT(check.wait(), FailsWith(SigvoError::userIsRejected()));
    EXPECT_THAT(start(Users::checkApprovalStatus, user, false).wait(), FailsWith(SigvoError::userIsRejected()));

    server.setDeviceState(user.penvaleKeyId, "Active");
    expectRegistered(start(Users::checkApprovalStatus, user, false));
}

TEST_F(RegistrationFlow, StoresNobodyWhenItIsLeftAtAScreen) {
    const auto atScanner = start(Users::createSigvoUserWithInitQR, "Work", push, "Laptop", "", "", true);
    waitFor<QRScannerViewController>();
    tap("Close");
    EXPECT_THAT(atScanner.wait(), FailsWith(SigvoError::canceled()));

    const auto atCode = startWithQR(activationCode, true);
    waitFor("Enter the activation code");
    tap("Close");
    EXPECT_THAT(atCode.wait(), FailsWith(SigvoError::canceled()));

    for (const bool isHostClosed : {false, true}) {
        const auto atPin = startWithQR(std::nullopt, true);
        waitFor("Choose a PIN");
        if (isHostClosed) {
            host->close();
        } else {
            tap("Close");
        }
        EXPECT_THAT(atPin.wait(), FailsWith(SigvoError::canceled()));
    }
    EXPECT_THAT(Users::users(), IsEmpty());
}

TEST_F(RegistrationFlow, StoresNobodyWhenTheServerRefusesAStep) {
    for (const auto* step : {"policy", "kinit", "confirm"}) {
        server.script(sandbox::Fault::refusal(400, "wrong_operation"), step);
        EXPECT_THAT(startWithQR(std::nullopt, false).wait(), FailsWithA<SigvoNetworkError>()) << step;
    }
    EXPECT_THAT(Users::users(), IsEmpty());
}

TEST_F(RegistrationFlow, FreesTheKeysOfAReplyThatComesAfterTheHostsWindowHasGone) {
    for (const auto* step : {"policy", "kinit"}) {
        SCOPED_TRACE(step);
        activate(*host);
        const auto earlierRequests = requestsTo(step).size();
        server.script(sandbox::Fault::hold(), step);
        const auto outcome = startWithQR(std::nullopt, false);
        waitUntil([&] { return requestsTo(step).size() > earlierRequests; });
        host->close();

        server.release();
        EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
        waitUntil([] { return KeyTable::count() == 0; });
        EXPECT_EQ(server.lastRequest().status, 200) << "The activation key has to outlive the flow";
    }
    EXPECT_THAT(Users::users(), IsEmpty());
}

TEST_F(RegistrationFlow, ReportsAUserWhomTheServerConfirmsAfterTheHostsWindowHasGone) {
    server.script(sandbox::Fault::hold(), "confirm");
    const auto outcome = startAsFurtherDevice();
    waitForRequest("confirm");
    host->close();
    waitUntil([&] { return !isCovered(); });
    runEventLoopOnce();
    EXPECT_FALSE(outcome.isReported());

    server.release();
    const SigvoUser user = outcome.wait().value();
    EXPECT_EQ(user.state, SigvoDevice::State::approveRequired) << "It is reported rather than shown";
    EXPECT_THAT(Users::users(), Contains(user));
}

}  // namespace
}  // namespace penvale::test
