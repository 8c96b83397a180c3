#include "flows/FlowFixture.h"
#include "support/FakeCamera.h"

namespace penvale::test {
namespace {

using namespace testing;

using JourneyWithScreens = FlowFixture;

TEST_F(JourneyWithScreens, LeadsFromAQRCodeThroughAConfirmationToRevoking) {
    const std::string uid = server.addAccount();
    const std::string document = server.addDocument({});
    const std::string operationId = server.addOperation(uid, {.documentIds = {document}});
    const auto pending = [](const SigvoUser& user) {
        return await(SigvoOperationsManager::getOperationsList, user, std::nullopt, std::nullopt);
    };

    FakeCamera camera;
    camera.showQRCode(server.kinitQR(uid, "246810"));
    const auto registration = start(SigvoUsersManager::createSigvoUserWithInitQR, "Work", std::nullopt, "Laptop",
                                    std::nullopt, std::nullopt, true);
    typePin("246810");
    choosePin();
    ASSERT_THAT(registration.wait(), Succeeds());
    const SigvoUser user = SigvoUsersManager::users().at(0);

    const auto confirmation = start<SigvoApproveRequest>([&](const auto& done) {
        SigvoOperationsManager::confirmOperation(pending(user).value().at(0), user, SigvoSignMode::online, false, false,
                                                 done);
    });
    tap("Confirm");
    typePin();
    ASSERT_THAT(confirmation.wait(), Succeeds());
    EXPECT_EQ(server.approvals().at(0).operationId, operationId);
    EXPECT_THAT(server.approvals().at(0).confirmedDocumentIds, ElementsAre(document));
    EXPECT_THAT(pending(user).value(), IsEmpty());

    // The key is still open, so this asks for nothing.
    EXPECT_THAT(start(SigvoUsersManager::revoke, user).wait(), Succeeds());
    EXPECT_THAT(pending(user), FailsWithA<SigvoNetworkError>());
}

}  // namespace
}  // namespace penvale::test
