/*
 * Runs the life of an account against the fixture's server: further devices, profile changes,
 * revocation, certificates, policies and history. Each test starts with one registered signer, and
 * asynchronous calls go through await, which turns their callbacks into results to match. The
 * signer is const and never updated in place, so a test goes on with the user that a call returns
 * when its state matters. Checks look at the returned value, the stored users and the server.
 */
#include <algorithm>

#include "api/SigvoDevicesManagerNonQual.h"
#include "provider/KeyTable.h"
#include "support/HostFixture.h"

namespace penvale::test {
namespace {

using namespace testing;
using Certificates = SigvoCertificatesManager;
using Users = SigvoUsersManagerNonQual;
using State = SigvoDevice::State;

class Account : public HostFixture {
protected:
    /// The cached confirmation key is the only one that may stay open.
    void TearDown() override { EXPECT_EQ(KeyTable::count(), 1); }

    // Requests another device for the signer's own account, which stays unusable until the signer
    // approves it.
    SigvoUser addWaitingDevice() {
        return storeUser(await(Users::createSigvoUserWithApproval, server.url(), user.sigvoUserId, std::nullopt,
                               "Tablet", std::nullopt, std::nullopt)
                             .value());
    }

    std::vector<SigvoDevice> devices() { return await(SigvoDevicesManager::listDevices, user).value(); }

    SigvoDevice scan(const SigvoUser& waiting) {
        // Throws if the user has no QR content or the text is of another kind, so a wrong setup
        // ends the test here.
        const auto code = Penvale::analyzeQR<SigvoQRCodeNewDevice>(waiting.qrCodeContent.value());
        const auto all = devices();
        // For an unlisted key id, find gives the end and at throws, instead of reading past the
        // vector.
        return all.at(std::ranges::find(all, code.penvaleKeyId, &SigvoDevice::penvaleKeyId) - all.begin());
    }

    // Changes the server first and then asks for the status, since that request is what brings the
    // change to the client. The returned user carries the new profile and state.
    SigvoUser changeProfile(bool needsQRCode) {
        server.setProfile(user.sigvoUserId, {{"Фамилия", "Иванова"}});
        server.requireVerification(user.penvaleKeyId, needsQRCode);
        return await(SigvoUsersManager::updateStatus, user).value();
    }

    // Initialized after the base class, so server already exists when the signer registers. A new
    // fixture is built for each test, so no test sees another's signer object.
    const SigvoUser user = registerSigner();
};

TEST_F(Account, AFurtherDeviceWaitsUntilItIsApprovedOrRejected) {
    // Two devices wait at once, to show that the decision on one leaves the other alone.
    const SigvoUser welcome = addWaitingDevice();
    const SigvoUser unwelcome = addWaitingDevice();
    EXPECT_EQ(welcome.state, State::approveRequired);
    EXPECT_THAT(await(Users::checkApprovalStatus, welcome), FailsWith(SigvoError::approveRequired()));

    EXPECT_THAT(await(SigvoDevicesManagerNonQual::approve, scan(welcome), user), Succeeds());
    EXPECT_THAT(await(SigvoDevicesManagerNonQual::reject, scan(unwelcome), user), Succeeds());

    // The waiting side learns of the decision only by asking again. Approval yields an active
    // user, which the call also stores; rejection yields an error.
    const SigvoUser approved = await(Users::checkApprovalStatus, welcome).value();
    EXPECT_EQ(approved.state, State::active);
    EXPECT_THAT(SigvoUsersManager::users(), Contains(approved));
    EXPECT_THAT(await(Users::checkApprovalStatus, unwelcome), FailsWith(SigvoError::userIsRejected()));
}

TEST_F(Account, ChangesAreAcceptedWithThePasswordAlone) {
    // No change is pending yet, so there is nothing to accept and the call fails.
    EXPECT_THAT(await(Users::acceptAccountChanges, user, std::nullopt), FailsWith(SigvoError::keyStatusInvalid()));

    const SigvoUser changed = changeProfile(false);
    EXPECT_EQ(changed.state, State::notVerified);
    EXPECT_THAT(changed.profile, Optional(HasSubstr("Иванова")));
    // The changed user replaces the stored entry and is not added beside it.
    EXPECT_THAT(SigvoUsersManager::users(), ElementsAre(changed));

    // Passes changed, not user, which still has the state from before the change.
    const SigvoUser accepted = await(Users::acceptAccountChanges, changed, std::nullopt).value();
    EXPECT_EQ(accepted.state, State::active);
    EXPECT_THAT(SigvoUsersManager::users(), ElementsAre(accepted));
}

TEST_F(Account, ChangesMayNeedAQRCodeToo) {
    const SigvoUser changed = changeProfile(true);
    // The missing QR has an error of its own, so a caller can fetch the code and repeat the call
    // with the same user, as below.
    EXPECT_THAT(await(Users::acceptAccountChanges, changed, std::nullopt),
                FailsWith(SigvoError::verificationQRValueRequired()));

    const auto code = Penvale::analyzeQR<SigvoQRCodeVerification>(server.verificationQR(user.penvaleKeyId));
    EXPECT_EQ(await(Users::acceptAccountChanges, changed, code).value().state, State::active);
}

TEST_F(Account, RevokingADeviceChangesOnlyTheServer) {
    server.addDevice(user.sigvoUserId, "Lost phone");
    // The signer's device is listed first, so index 1 is the one just added.
    EXPECT_THAT(await(SigvoDevicesManager::revoke, devices().at(1), user), Succeeds());
    EXPECT_THAT(devices(), ElementsAre(Field(&SigvoDevice::penvaleKeyId, user.penvaleKeyId)));

    EXPECT_THAT(await(Users::revoke, user), Succeeds());
    EXPECT_THAT(server.devices(), IsEmpty());
    EXPECT_THAT(await(SigvoUsersManager::updateStatus, user), FailsWithA<SigvoNetworkError>());
    // The server no longer knows the device, yet the stored user stays as it was: neither the
    // revocation nor the failed status request removes it.
    EXPECT_THAT(SigvoUsersManager::users(), ElementsAre(user));
}

TEST_F(Account, ACertificateGoesFromRequestToDeletion) {
    using enum SigvoCertificate::CertificateState;
    // Fetches the list anew on each call, so a check sees the server's state after the step before
    // it.
    const auto list = [&] { return await(Certificates::listCertificates, user).value(); };
    const std::map<std::string, std::string> dn = {{"2.5.4.3", "Анна"}};

    EXPECT_EQ(await(Certificates::createCertificate, user, dn, "personal", 1).value().dn, dn);
    EXPECT_THAT(await(Certificates::setCertificate, user, "MIIB"), Succeeds());
    // The later calls address the certificate by this id, which is read back from the list once
    // the content is set.
    const std::string id = list().at(0).sigvoCertificateId.value();
    EXPECT_THAT(await(Certificates::setCertificateFriendlyName, user, id, "Main"), Succeeds());
    EXPECT_THAT(await(Certificates::setDefaultCertificate, user, id), Succeeds());
    EXPECT_THAT(list(), ElementsAre(AllOf(Field(&SigvoCertificate::content, "MIIB"),
                                          Field(&SigvoCertificate::friendlyName, "Main"),
                                          Field(&SigvoCertificate::isDefault, true))));

    // Times are sent as whole numbers, rounded to the nearest: 2.5 becomes 3 and 10.4 becomes 10.
    // The request body has to be checked before list runs, since that sends a request of its own.
    EXPECT_THAT(await(Certificates::suspendCertificate, user, id, 2.5, 10.4), Succeeds());
    EXPECT_THAT(server.lastRequest().body, AllOf(HasSubstr(R"("holdDate":3)"), HasSubstr(R"("unholdDate":10)")));
    EXPECT_EQ(list().at(0).state, hold);
    EXPECT_THAT(await(Certificates::unSuspendCertificate, user, id), Succeeds());
    EXPECT_EQ(list().at(0).state, active);
    EXPECT_THAT(await(Certificates::revokeCertificate, user, id, 77.0, CertificateRevokingReason::superseded),
                Succeeds());
    // The reason travels as a number, 4 for superseded.
    EXPECT_THAT(server.lastRequest().body, AllOf(HasSubstr(R"("date":77)"), HasSubstr(R"("reason":4)")));
    EXPECT_EQ(list().at(0).state, revoked);

    EXPECT_THAT(await(Certificates::deleteCertificate, user, id, std::nullopt), Succeeds());
    EXPECT_THAT(list(), IsEmpty());
}

TEST_F(Account, TheServerTellsItsPoliciesAndVersions) {
    server.setPolicy({.selfRegistrationEnabled = false, .activationCodeLength = 9});
    // A generic lambda does not reveal the type of the result, so it has to be named here.
    const auto policy = await<SigvoParams>([&](auto done) { SigvoPolicyManager::getSigvoParams(user, done); });
    // FieldsAre compares by position, so adding or moving a field of SigvoParams breaks this line.
    EXPECT_THAT(policy.value(), FieldsAre(false, false, false, 9));

    EXPECT_THAT(await(SigvoPolicyManager::getSigvoSignServerParams, user, true).value().caPolicies, SizeIs(1));
    EXPECT_EQ(server.lastRequest().path(), "/v1/policy/signserverex");

    EXPECT_THAT(await(Penvale::getAvailableAPIVersions, server.url(), SigvoEndpoint::operations).value(),
                ElementsAre("1.0", "1.1"));
}

TEST_F(Account, TheHistoryComesInPagesAndByKind) {
    using Codes = std::vector<std::int64_t>;
    // Without a bookmark the history starts at its first page, and an empty list of codes filters
    // nothing.
    const auto history = [&](std::int64_t count, std::optional<std::int64_t> bookmark, const Codes& codes = {}) {
        return await(SigvoUsersManager::getOperationsHistory, user, count, bookmark, codes).value();
    };
    // Revoking an added device leaves a record with a known text for the last check.
    server.addDevice(user.sigvoUserId, "Lost phone");
    ASSERT_THAT(await(SigvoDevicesManager::revoke, devices().at(1), user), Succeeds());

    const auto first = history(1, {});
    EXPECT_THAT(first.records, SizeIs(1));
    // The bookmark skips the one record already read, so the rest must count totalCount - 1. This
    // holds only while the rest fits into a page of 10.
    const auto rest = history(10, first.bookmark);
    ASSERT_THAT(rest.records, SizeIs(first.totalCount - 1));
    // The last record is that of the revocation, so filtering by its code must give that single
    // record.
    EXPECT_THAT(history(10, {}, {rest.records.back().operationCode}).records,
                ElementsAre(Field(&SigvoOperationsHistory::AuditRecord::text, HasSubstr("Revoked"))));
}

}  // namespace
}  // namespace penvale::test
