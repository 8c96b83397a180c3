/*
 * Takes users through registration, confirmation, approval and verification against a sandbox
 * server, and compares what the calls return with what the server received and what StorageManager
 * holds. A test creates a user, stores it and then confirms the stored one, so confirmation works
 * on an entry that already exists and has to go if it fails. Verification builds on Registration:
 * it makes the server demand a verification and refreshes the fixture's user before it calls
 * verify(). Failures come from faults, policies and enrolment settings that are set on the server
 * before the call.
 */
#include "core/Ownership.h"
#include "keys/Activation.h"
#include "keys/Cryptor.h"
#include "model/Schemas.h"
#include "network/CallFixture.h"

namespace penvale::test {
namespace {

using sandbox::Fault;
using State = SigvoDevice::State;
using testing::ElementsAre;

// The payload sits under "data" in the JSON text of the code. The caller names the type to decode,
// and nothing here checks that it fits the kind of code.
template <SigvoQRCode Payload>
Payload payloadOf(const std::string& qrText) {
    const JsonDocument document(qrText);
    return decode<Payload>(document.root().member("data").value());
}

// Looks the user up again, so that a test sees what a call has saved and not the copy it already
// holds.
SigvoUser asStored(const SigvoUser& user) {
    return StorageManager::entity(user).value().user();
}

class Registration : public CallFixture {
protected:
    DeviceRequestBody sentBody() const { return decodeJson<DeviceRequestBody>(server.lastRequest().body); }
};

TEST_F(Registration, DescribesTheDeviceAndGivesAUserWhoseKeysWork) {
    const PushNotificationsData push{.deviceToken = "token", .deviceType = 2};
    const SigvoUser stored =
        store(APIInteractor::createSigvoUser(server.url(), push, "Desk", "login", "work", std::nullopt));

    EXPECT_EQ(sent(), "POST /v1/devices?");
    const auto body = sentBody();
    EXPECT_EQ(std::tie(body.deviceName, body.userName, body.alias), std::tuple("Desk", "login", "work"));
    EXPECT_EQ(std::tie(body.pushAddress, body.osType), std::tuple("token", 2));
    EXPECT_EQ(body.uid, std::nullopt);
    EXPECT_EQ(stored.externalId, "login");
    EXPECT_EQ(confirm(stored).value().state, State::active);
}

TEST_F(Registration, StopsAtAPolicyThatForbidsItUnlessThereIsAnActivationKey) {
    server.setPolicy({.selfRegistrationEnabled = false});
    EXPECT_THAT(await(create()), FailsWith(SigvoError::selfRegistrationIsForbidden()));
    EXPECT_THAT(await(create(user.sigvoUserId)), FailsWith(SigvoError::selfRegistrationIsForbidden()));
    // A registration that got past the policy would give POST /v1/devices here, as in the test
    // above.
    EXPECT_EQ(sent(), "GET /v1/policy?");

    const std::string uid = server.addAccount();
    const auto code = activated(payloadOf<SigvoQRCodeKinit>(server.kinitQR(uid, "123456")), "123456");
    const auto key = std::get<KeyDataHandle>(internal(code).content);
    // The test owns the key, so the guard releases it even if a value() below throws. The check
    // with isOpen at the end shows that creating the user did not release it as well.
    const ScopeGuard freeKey([&] { release(key); });

    const auto created =
        APIInteractor::createSigvoUserWithKInit(code, std::nullopt, "Desk", std::nullopt, std::nullopt, key);
    EXPECT_EQ(confirm(store(created)).value().sigvoUserId, uid);
    EXPECT_TRUE(isOpen(key));
}

TEST_F(Registration, FailsForAnUnusableReply) {
    EXPECT_THAT(await(create("nobody")), FailsWithA<SigvoNetworkError>());

    server.script(Fault::body("<html>"), "/v1/devices");
    EXPECT_THAT(await(create()), FailsWithA<DecodingError>());

    // A negative lifetime gives keys that have run out on arrival. The reply decodes, so the
    // failure is one of key status.
    server.setEnrolment({.keyLifetime = -60});
    EXPECT_THAT(await(create()), FailsWith(SigvoError::keyStatusInvalid()));
}

TEST_F(Registration, ThatIsNotConfirmedLeavesNoUser) {
    // The fault is bound to the confirm path, so creating the user still succeeds and the failure
    // falls on the confirmation.
    server.script(Fault::drop(), "/confirm");
    EXPECT_THAT(confirm(store(create())), FailsWithA<SigvoError>());

    server.setEnrolment({.state = "Rejected"});
    EXPECT_THAT(confirm(store(create())), FailsWith(SigvoError::userIsRejected()));
    // Both new users were stored before they were confirmed. Finding the fixture's user alone
    // shows that each failed confirmation removed its own.
    EXPECT_THAT(StorageManager::users(), ElementsAre(user));
}

TEST_F(Registration, OfAFurtherDeviceWaitsForItsApproval) {
    // The account needs a device beforehand: it is the second one, registered under the same uid,
    // that has to wait.
    const sandbox::Device first = server.addDevice(server.addAccount(), "Phone");
    const SigvoUser waiting = confirm(store(create(first.uid))).value();
    const auto check = [&] { return await(APIInteractor::checkApprovalStatus(waiting, getAuthKeyHandle(waiting))); };
    EXPECT_THAT(check(), FailsWith(SigvoError::approveRequired()));
    EXPECT_EQ(asStored(waiting).state, State::approveRequired);

    server.setDeviceState(waiting.penvaleKeyId, "Active");
    EXPECT_EQ(check().value().state, State::active);
    EXPECT_EQ(asStored(waiting).state, State::active);

    // The handle is taken while the user is still stored. The check then has to work from its
    // arguments and still report the state, although there is no entry left to update.
    const KeyDataHandle key = getAuthKeyHandle(waiting);
    StorageManager::delete_(waiting);
    EXPECT_EQ(await(APIInteractor::checkApprovalStatus(waiting, key)).value().state, State::active);
}

class Verification : public Registration {
protected:
    // The demand is made on the server first, and updateStatus then brings it to the client.
    // Without the update, verify() would still see the old state and fail with keyStatusInvalid,
    // as in the first step of the next test.
    void require(bool needsQRCode) {
        server.requireVerification(user.penvaleKeyId, needsQRCode);
        user = await(APIInteractor::updateStatus(user, authKey())).value();
        EXPECT_EQ(asStored(user).state, State::notVerified);
    }

    Result<SigvoUser> verify(const std::optional<SigvoQRCodeVerification>& code = std::nullopt) {
        return await(APIInteractor::verify(user, code, authKey(), confirmKey));
    }
};

TEST_F(Verification, SendsNothingWhenNoneIsDueOrTheCodeIsMissing) {
    EXPECT_THAT(verify(), FailsWith(SigvoError::keyStatusInvalid()));
    EXPECT_EQ(sent(), "POST /v1/devices/confirm?");

    require(true);
    EXPECT_THAT(verify(), FailsWith(SigvoError::verificationQRValueRequired()));
    // This is the request that require() made, so the missing code was noticed before anything was
    // sent.
    EXPECT_EQ(sent(), "GET /v1/devices/" + user.penvaleKeyId + '?');
}

TEST_F(Verification, ProvesTheProfileAndTheCodeWhereThereAreAny) {
    require(false);
    EXPECT_THAT(verify(), Succeeds());
    EXPECT_EQ(server.lastRequest().body, "{}");

    // Name and value are Cyrillic, so the proof of the profile has to agree with the server on
    // text beyond ASCII.
    server.setProfile(user.sigvoUserId, {{"Имя", "Алиса"}});
    require(true);
    const auto code = payloadOf<SigvoQRCodeVerification>(server.verificationQR(user.penvaleKeyId));
    EXPECT_EQ(verify(code).value().state, State::active);
    EXPECT_EQ(asStored(user).state, State::active);
}

}  // namespace
}  // namespace penvale::test
