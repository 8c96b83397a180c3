#include "model/ConnectionErrors.h"
#include "provider/KeyTable.h"
#include "support/HostFixture.h"
#include "support/PrivateKeyring.h"

namespace penvale::test {
namespace {

using namespace testing;
using Users = SigvoUsersManagerNonQual;

const PushNotificationsData push{.deviceToken = "push-token", .deviceType = 2};

Result<SigvoUser> createWithQR(const SigvoQRCodeKinit& code) {
    return await(Users::createSigvoUserWithInitQR, code, push, "Laptop", "employee-7", "Desk");
}

SigvoUser registerByItself(TrustedSandbox& server) {
    return storeUser(await(Users::createSigvoUser, server.url(), push, "Laptop", "employee-7", "Desk").value());
}

SigvoUser registerWithQR(TrustedSandbox& server) {
    return storeUser(createWithQR(Penvale::analyzeQR<SigvoQRCodeKinit>(server.kinitQR(server.addAccount()))).value());
}

SigvoUser registerWithQRAndCode(TrustedSandbox& server) {
    const auto code = Penvale::analyzeQR<SigvoQRCodeKinit>(server.kinitQR(server.addAccount(), "246810"));
    EXPECT_THAT(createWithQR(code), FailsWith(SigvoError::activationRequired()));
    return storeUser(createWithQR(Penvale::activate(code, "246810")).value());
}

SigvoUser registerAsFurtherDevice(TrustedSandbox& server) {
    const auto waiting = storeUser(await(Users::createSigvoUserWithApproval, server.url(), server.addAccount(), push,
                                         "Laptop", "employee-7", "Desk")
                                       .value());
    server.setDeviceState(waiting.penvaleKeyId, "Active");
    return await(Users::checkApprovalStatus, waiting).value();
}

constexpr std::array registrations = {registerByItself, registerWithQR, registerWithQRAndCode, registerAsFurtherDevice};

void changePasswordAndSign(const SigvoUser& user) {
    const auto changePassword = [&] { return catching([&] { Users::changePassword(user, newPin); }); };
    EXPECT_FALSE(user.isReadyToSign());
    EXPECT_THAT(changePassword(), FailsWith(SigvoError::handleInvalid()));

    EXPECT_THAT(submit(user, pin), Succeeds());
    EXPECT_THAT(submit(user, newPin), FailsWith(SigvoError::wrongPassword()));
    EXPECT_THAT(sign(user), Succeeds());

    EXPECT_THAT(changePassword(), Succeeds());
    EXPECT_THAT(sign(user), FailsWith(SigvoError::handleInvalid()));
    EXPECT_THAT(submit(user, pin), FailsWith(SigvoError::wrongPassword()));
    EXPECT_THAT(submit(user, newPin), Succeeds());
    EXPECT_THAT(sign(user), Succeeds());
}

using Registration = HostFixture;

TEST_F(Registration, OfEachKindGivesAStoredUserWhoCanSign) {
    for (const auto registration : registrations) {
        const SigvoUser user = registration(server);

        EXPECT_THAT(SigvoUsersManager::users(), Contains(user));
        EXPECT_EQ(user.state, SigvoDevice::State::active);
        EXPECT_EQ(user.name, "Work");
        EXPECT_EQ(user.externalId, "employee-7");
        const auto device = server.device(user.penvaleKeyId);
        EXPECT_EQ(device.uid, user.sigvoUserId);
        EXPECT_EQ(device.name, "Laptop");
        EXPECT_EQ(device.alias, "Desk");
        changePasswordAndSign(user);
    }
    EXPECT_THAT(server.requests(),
                Contains(Field(&sandbox::Exchange::body, HasSubstr("push-token"))).Times(registrations.size()));
}

TEST_F(Registration, NeedsAQRCodeWhereDevicesMayNotRegisterByThemselves) {
    server.setPolicy({.selfRegistrationEnabled = false});
    const auto forbidden = FailsWith(SigvoError::selfRegistrationIsForbidden());

    EXPECT_THAT(catching([&] { registerByItself(server); }), forbidden);
    EXPECT_THAT(catching([&] { registerAsFurtherDevice(server); }), forbidden);
    EXPECT_EQ(KeyTable::count(), 0);
    EXPECT_THAT(catching([&] { registerWithQR(server); }), Succeeds());
}

TEST_F(Registration, UnderTheDefaultPasswordAsksForNone) {
    const auto user =
        await(Users::store, createUser(server.url()), "Work", Penvale::configuration().defaultPassword).value();
    EXPECT_TRUE(user.isReadyToSign());
    EXPECT_THAT(sign(user), Succeeds());
}

TEST_F(Registration, TakesAnyPassword) {
    for (const std::string_view password : {std::string_view(), std::string_view("не только цифры")}) {
        const auto user = await(Users::store, createUser(server.url()), "Work", password).value();
        EXPECT_THAT(submit(user, pin), FailsWith(SigvoError::wrongPassword()));
        EXPECT_THAT(submit(user, password), Succeeds());
    }
}

TEST_F(Registration, ThatLosesItsConnectionAtAnyStepFailsAndCostsNoStoredUser) {
    using sandbox::Fault;
    constexpr std::uint32_t connectionAborted = 12030;
    const Fault lostReply{.delivery = sandbox::Delivery::dropped};
    const SigvoUser earlier = registerUser();

    for (const auto registration : registrations) {
        const std::size_t start = server.requests().size();
        SigvoUsersManager::delete_(registration(server));
        const auto requests = server.requests();

        for (const sandbox::Exchange& step : std::span(requests).subspan(start)) {
            for (const Fault& fault : {Fault::drop(), lostReply, Fault::cutOff()}) {
                SCOPED_TRACE(step.target);
                server.script(fault, step.path());
                EXPECT_THAT(catching([&] { registration(server); }), FailsWith(*errorFromWinCode(connectionAborted)));

                // A device that only waits for its approval is registered, and can ask again.
                if (step.path().ends_with("/check")) {
                    const SigvoUser waiting = SigvoUsersManager::users().back();
                    SigvoUsersManager::delete_(await(Users::checkApprovalStatus, waiting).value());
                }
                EXPECT_THAT(SigvoUsersManager::users(), ElementsAre(earlier));
            }
        }
    }
    changePasswordAndSign(earlier);
}

const Launch secondLaunch("changePasswords", [] {
    Penvale::initialize(RootCertificateType::production);
    for (const SigvoUser& user : SigvoUsersManager::users()) changePasswordAndSign(user);
});

const Launch thirdLaunch("signWithNewPasswords", [] {
    Penvale::initialize(RootCertificateType::production);
    for (const SigvoUser& user : SigvoUsersManager::users()) {
        EXPECT_THAT(submit(user, newPin), Succeeds());
        EXPECT_THAT(sign(user), Succeeds());
    }
});

using Restart = KeyringTest;

TEST_F(Restart, KeepsEveryKindOfUserAndTheirChangedPasswords) {
    TrustedSandbox server;
    Penvale::initialize(RootCertificateType::production);
    for (const auto registration : registrations) registration(server);

    EXPECT_TRUE(secondLaunch.start().succeeds());
    EXPECT_TRUE(thirdLaunch.start().succeeds());

    EXPECT_THAT(server.approvals(), SizeIs(3 * registrations.size()));
}

}  // namespace
}  // namespace penvale::test
