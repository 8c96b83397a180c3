/*
 * Tests the managers against a sandbox server. SignedMembers keeps a table of calls, with the path
 * each should request and what it needs from the user; its tests take one of these things away and
 * expect the calls that need it to fail before sending, and the others to reach the server. There
 * the server is scripted to refuse, so no call needs a meaningful answer. The Managers tests cover
 * what the table cannot: callback threads, storing users, failed registrations and a damaged
 * store.
 */
#include <thread>

#include "api/SigvoDevicesManagerNonQual.h"
#include "platform/Files.h"
#include "provider/KeyTable.h"
#include "support/Environment.h"
#include "support/HostFixture.h"
#include "support/LogCapture.h"

namespace penvale::test {
namespace {

using namespace testing;
using sandbox::Fault;
using Certificates = SigvoCertificatesManager;
using Operations = SigvoOperationsManager;
using OperationsNonQual = SigvoOperationsManagerNonQual;
using Users = SigvoUsersManager;
using UsersNonQual = SigvoUsersManagerNonQual;

/// A callback for any member, which keeps the outcome without the value.
struct Done {
    // Members receive a copy of Done, yet the tests wait on the original, so copies have to share
    // one outcome.
    Outcome<void> outcome;

    void operator()(const auto& result) const {
        const Callback<void> report = outcome;
        report(result ? Result<void>() : result.error());
    }
};

// Single bits, so that a member can combine several needs and a test can select by any of them
// with &.
enum Needs { authKey = 1, confirmKey = 2, activeState = 4 };

// The path is compared with the last request and also labels failures, and needs is a combination
// of Needs bits.
struct Member {
    std::string path;
    int needs;
    std::function<void(const SigvoUser&, Done)> call;
};

/// Every member that makes one signed call.
class SignedMembers : public HostFixture {
protected:
    /// The failure has to be there when the member returns, and nothing may have been sent.
    void expectToFailAtOnce(Needs lacking, const SigvoError& error) {
        const auto sent = server.requests().size();
        for (const Member& member : members) {
            // A member is called if it needs the thing that is lacking, even when it has other
            // needs besides.
            if (!(member.needs & lacking)) continue;
            const Done done;
            member.call(user, done);
            // Asked before wait, which would also be content with a failure that arrives later.
            EXPECT_TRUE(done.outcome.isReported()) << member.path;
            EXPECT_THAT(done.outcome.wait(), FailsWith(error)) << member.path;
        }
        EXPECT_THAT(server.requests(), SizeIs(sent));
    }

    /// A refusal has to arrive as it is, and to leave exactly the keys open that were.
    void expectToReachTheServer(int lacking = 0) {
        const auto openKeys = KeyTable::count();
        const SigvoNetworkError refusal(403, SigvoNetworkError::ErrorType::userBlocked,
                                        "sandbox: user_blocked. Scripted");
        for (const Member& member : members) {
            // Members that need what is lacking are left out, as they would send nothing and leave
            // the scripted refusal to the next one.
            if (member.needs & lacking) continue;
            server.script(Fault::refusal(403, "user_blocked"));
            const Done done;
            member.call(user, done);
            EXPECT_THAT(done.outcome.wait(), FailsWith(refusal)) << member.path;
            EXPECT_EQ(server.lastRequest().path(), member.path);
            // Compared after each call, so that a key left open is blamed on the member that
            // opened it.
            EXPECT_EQ(KeyTable::count(), openKeys) << member.path;
        }
    }

    // Members are initialised in the order of their declaration: the device and the approval need
    // this signer, and the table below uses all three.
    SigvoUser user = [this] {
        SigvoUser signer = registerSigner();
        signer.verification = SigvoUser::VerificationType::required;
        return signer;
    }();
    const SigvoDevice device = await(SigvoDevicesManager::listDevices, user).value().at(0);
    // Signed in advance, while the user still has the password, so the two calls that send it
    // below need no confirmation key.
    const SigvoApproveRequest approval = OperationsNonQual::signDocumentsOffline({}, {}, user, {});

    // clang-format off
    const std::vector<Member> members = {
        {"/v1/devices/" + user.penvaleKeyId, authKey, Users::updateStatus},
        {"/v1/history", authKey, [](auto& u, Done d) { Users::getOperationsHistory(u, 1, {}, {}, d); }},
        {"/v1/devices/check", authKey, UsersNonQual::checkApprovalStatus},
        {"/v1/devices/verify", authKey | confirmKey, [](auto& u, Done d) { UsersNonQual::acceptAccountChanges(u, {}, d); }},
        {"/v1/devices/delete", confirmKey, UsersNonQual::revoke},
        {"/v1/devices", authKey, SigvoDevicesManager::listDevices},
        {"/v1/devices/delete", confirmKey, [&](auto& u, Done d) { SigvoDevicesManager::revoke(device, u, d); }},
        {"/v1/devices/approve", confirmKey, [&](auto& u, Done d) { SigvoDevicesManagerNonQual::approve(device, u, d); }},
        {"/v1/devices/reject", confirmKey, [&](auto& u, Done d) { SigvoDevicesManagerNonQual::reject(device, u, d); }},
        {"/v1/policy/signserver", authKey, [](auto& u, Done d) { SigvoPolicyManager::getSigvoSignServerParams(u, false, d); }},
        {"/v1/operations", authKey | activeState, [](auto& u, Done d) { Operations::getOperationsList(u, {}, {}, d); }},
        {"/v1.1/operations/info", authKey, [](auto& u, Done d) { Operations::getOperationsInfo(u, {}, {}, d); }},
        {"/v1/data", authKey | activeState, [](auto& u, Done d) { Operations::uploadDocument({1}, "T", {}, {}, u, d); }},
        {"/v1/data/D/content", authKey, [](auto& u, Done d) { Operations::getDocumentBinaryData("D", u, d); }},
        {"/v1/operations/confirm", authKey, [&](auto&, Done d) { Operations::confirmOperation(approval, d); }},
        {"/v1/operations/sign", authKey, [&](auto&, Done d) { Operations::signDocuments(approval, d); }},
        {"/v1/operations/sign", authKey | confirmKey | activeState, [](auto& u, Done d) { OperationsNonQual::signDocuments({}, {}, u, {}, d); }},
        {"/v1/data/D", authKey, [](auto& u, Done d) { OperationsNonQual::getDocumentDescription("D", u, d); }},
        {"/v1/data/D/preview", authKey, [](auto& u, Done d) { OperationsNonQual::getDocumentPreview("D", u, d); }},
        {"/v1/data/D/preview", authKey, [](auto& u, Done d) { OperationsNonQual::getDocumentRawPDF("D", {}, {}, u, d); }},
        {"/v1/certificates/create", confirmKey, [](auto& u, Done d) { Certificates::createCertificate(u, {}, "T", 1, d); }},
        {"/v1/certificates/get", authKey, Certificates::listCertificates},
        {"/v1/certificates/delete", confirmKey, [](auto& u, Done d) { Certificates::deleteCertificate(u, {}, {}, d); }},
        {"/v1/certificates/install", confirmKey, [](auto& u, Done d) { Certificates::setCertificate(u, "C", d); }},
        {"/v1/certificates/friendlyname", authKey, [](auto& u, Done d) { Certificates::setCertificateFriendlyName(u, "C", "N", d); }},
        {"/v1/certificates/default", authKey, [](auto& u, Done d) { Certificates::setDefaultCertificate(u, "C", d); }},
        {"/v1/certificates/revoke", confirmKey, [](auto& u, Done d) { Certificates::revokeCertificate(u, "C", {}, {}, d); }},
        {"/v1/certificates/hold", confirmKey, [](auto& u, Done d) { Certificates::suspendCertificate(u, "C", {}, 1, d); }},
        {"/v1/certificates/unhold", confirmKey, [](auto& u, Done d) { Certificates::unSuspendCertificate(u, "C", d); }},
    };
    // clang-format on
};

TEST_F(SignedMembers, PassARefusalOnAndKeepOnlyTheCachedKey) {
    expectToReachTheServer();
    // The helper merely compares counts before and after, so the absolute number is checked here.
    EXPECT_EQ(KeyTable::count(), 1);
}

TEST_F(SignedMembers, NeedThePasswordOnlyForTheConfirmationKey) {
    // Takes away the password but leaves the stored record, so calls that need the authentication
    // key alone still go through.
    user.reset();
    expectToFailAtOnce(confirmKey, SigvoError::handleInvalid());
    expectToReachTheServer(confirmKey);
}

TEST_F(SignedMembers, NeedTheStoredRecordOnlyForTheAuthenticationKey) {
    // The opposite case: the record is gone, but the user object in the test still holds what the
    // confirmation key needs.
    Users::delete_(user);
    expectToFailAtOnce(authKey, SigvoError::userDoesNotExist());
    expectToReachTheServer(authKey);
}

TEST_F(SignedMembers, CheckTheStateOnlyWhereTheyListUploadOrSign) {
    // Changes this copy of the user, and members that do not look at the state must not mind.
    user.state = SigvoDevice::State::approveRequired;
    expectToReachTheServer(activeState);

    // Password and record are now missing too. The error must still be the one about the state,
    // which proves that the state is checked before the keys.
    user.reset();
    Users::delete_(user);
    expectToFailAtOnce(activeState, SigvoError::userIsNotActivated());
    // This member has no callback and throws its error, so it cannot stand in the table.
    EXPECT_THAT(catching([&] { OperationsNonQual::confirmOperation({}, {}, {}, user); }),
                FailsWith(SigvoError::userIsNotActivated()));
}

using Managers = HostFixture;

TEST_F(Managers, CallBackOnTheRequestQueueFromWhereTheNextCallMayStart) {
    const SigvoUser user = registerUser();
    const Outcome<std::vector<SigvoCertificate>> next;
    const auto caller = std::this_thread::get_id();
    // The first answer is held back until release, so the request is still open when listDevices
    // returns.
    server.script(Fault::hold());

    SigvoDevicesManager::listDevices(user, [&](const auto&) {
        EXPECT_NE(std::this_thread::get_id(), caller);
        // Starts a second call from inside the first one's callback. If the callback blocked the
        // queue that the next call needs, the wait below would not succeed.
        Certificates::listCertificates(user, next);
    });
    server.release();

    // The callback refers to local variables, so the test must not end before the inner call has
    // reported.
    EXPECT_THAT(next.wait(), Succeeds());
}

TEST_F(Managers, StoreAUserOnlyOnce) {
    const SigvoUser created = createUser(server.url());
    const SigvoUser stored = storeUser(created);
    const auto sent = server.requests().size();

    // Storing a user again succeeds and returns that user, but neither the new name nor the other
    // arguments lead to a second record or a request.
    EXPECT_EQ(await(UsersNonQual::store, created, "Again", "000000").value(), created);
    EXPECT_THAT(Users::users(), ElementsAre(stored));

    Users::delete_(stored);
    // After deletion the old object cannot be used to bring the user back, and this too is decided
    // without asking the server.
    EXPECT_THAT(await(UsersNonQual::store, stored, "Again", pin), FailsWith(SigvoError::userIsNotActivated()));
    EXPECT_THAT(server.requests(), SizeIs(sent));
}

// Registration fails once by the server's verdict and once with the confirmation request scripted
// to be dropped. Neither attempt may leave a user record or an open key behind.
TEST_F(Managers, KeepNoUserWhoseRegistrationIsNotConfirmed) {
    server.setEnrolment({.state = "Rejected"});
    EXPECT_THAT(await(UsersNonQual::store, createUser(server.url()), "Work", pin),
                FailsWith(SigvoError::userIsRejected()));

    server.script(Fault::drop(), "/confirm");
    EXPECT_THAT(await(UsersNonQual::store, createUser(server.url()), "Work", pin), FailsWithA<SigvoError>());

    EXPECT_THAT(Users::users(), IsEmpty());
    EXPECT_EQ(KeyTable::count(), 0);
}

TEST_F(Managers, RenameAndDeleteOnlyLogTheirFailures) {
    const SigvoUser user = registerUser();
    Users::rename(user, "Home");
    EXPECT_THAT(Users::users(), ElementsAre(Field(&SigvoUser::name, "Home")));
    Users::delete_(user);

    // Capturing starts after the successful calls, so the lines come from the failing ones.
    const LogCapture log;
    // rename reports nothing to its caller, so the log is the one place where its failure shows.
    Users::rename(user, "Gone");
    EXPECT_THAT(log.lines(),
                Contains(LogCapture::Line{OSLog::unmanaged, LogType::error, SigvoError::userDoesNotExist().what()}));
    EXPECT_THAT(catching([&] { UsersNonQual::submitPassword(user, pin); }), FailsWith(SigvoError::userDoesNotExist()));
    // submitPassword throws for the missing user before it logs that it is submitting.
    EXPECT_THAT(log.texts(), Not(Contains("Submitting password")));
}

TEST_F(Managers, ListNoUsersOfADamagedStore) {
    // 4096 bytes of "x" are no valid database. Listing then gives an empty result, while storing a
    // user reports the error.
    writeFile(dataFolder() / "PenvaleStorage.sqlite", std::string(4096, 'x'));
    EXPECT_THAT(Users::users(), IsEmpty());
    EXPECT_THAT(await(UsersNonQual::store, createUser(server.url()), "Work", pin),
                FailsWith(SigvoError::storingError()));
}

}  // namespace
}  // namespace penvale::test
