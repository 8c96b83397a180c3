#include <ranges>
#include <thread>

#include "core/Bytes.h"
#include "keys/HandlesManager.h"
#include "platform/Files.h"
#include "provider/KeyTable.h"
#include "support/HostFixture.h"

namespace penvale::test {
namespace {

using namespace testing;
using Operations = SigvoOperationsManager;
using NonQual = SigvoOperationsManagerNonQual;
using SignResults = std::vector<SigvoSignResult>;

class Signing : public HostFixture {
protected:
    std::string addOperation(const std::string& type = "SignDocument") {
        return server.addOperation(user.sigvoUserId,
                                   {.type = type, .caption = {{"Сумма", "40 €"}}, .documentIds = {contract, invoice}});
    }

    std::vector<SigvoOperation> operations(const std::optional<std::string>& type = {},
                                           const std::optional<std::string>& id = {}) {
        return await(Operations::getOperationsList, user, type, id).value();
    }

    Result<void> send(const SigvoApproveRequest& approval) {
        return await<void>([&](auto done) { Operations::confirmOperation(approval, done); });
    }

    SigvoDocument describe(const std::string& id) { return await(NonQual::getDocumentDescription, id, user).value(); }

    const SigvoUser user = registerSigner();
    const std::string contract = server.addDocument({.title = "Contract", .pageCount = 5});
    const std::string invoice = server.addDocument({.title = "Invoice"});
    const SigvoSignParams signParams{.signTemplateId = "1", .certId = "7", .pinCode = "0000"};
};

TEST_F(Signing, OperationsAreListedConfirmedDeclinedAndReportedOn) {
    const auto confirmed = addOperation();
    const auto declined = addOperation("SignIn");
    EXPECT_THAT(operations(), SizeIs(2));
    const auto first = operations({}, confirmed).at(0);
    const auto second = operations("SignIn").at(0);

    EXPECT_THAT(send(NonQual::confirmOperation(first, {first.documents[1]}, {first.documents[0]}, user)), Succeeds());
    EXPECT_THAT(send(NonQual::confirmOperation(second, {}, second.documents, user)), Succeeds());

    EXPECT_THAT(server.approvals(),
                ElementsAre(FieldsAre(user.penvaleKeyId, confirmed, ElementsAre(invoice), ElementsAre(contract), _),
                            FieldsAre(user.penvaleKeyId, declined, IsEmpty(), ElementsAre(contract, invoice), _)));
    EXPECT_THAT(operations(), IsEmpty());
    EXPECT_THAT(await(Operations::getOperationsInfo, user, 3600.0, declined).value(),
                ElementsAre(Field(&SigvoOperationInfo::state, SigvoOperationInfo::State::declined)));
    EXPECT_EQ(server.lastRequest().query("interval"), "3600");
}

TEST_F(Signing, DocumentsAreSignedInOneCall) {
    const auto results = await<SignResults>(
        [&](auto done) { NonQual::signDocuments({describe(contract)}, {describe(invoice)}, user, signParams, done); });

    EXPECT_THAT(results.value(), ElementsAre(Field(&SigvoSignResult::originalRefId, contract)));
    EXPECT_THAT(server.approvals(), ElementsAre(FieldsAre(_, std::nullopt, ElementsAre(contract), ElementsAre(invoice),
                                                          HasSubstr(toJSON(signParams)))));
}

TEST_F(Signing, AnOfflineApprovalIsSentLaterWithoutThePasswordAndOnlyUnchanged) {
    addOperation();
    const auto operation = operations().at(0);
    const auto sent = server.requests().size();
    const auto ofOperation = NonQual::confirmOperation(operation, {}, operation.documents, user);
    const auto ofDocuments = NonQual::signDocumentsOffline(operation.documents, {}, user, signParams);
    EXPECT_THAT(server.requests(), SizeIs(sent));
    user.reset();
    EXPECT_THAT(catching([&] { NonQual::confirmOperation(operation, {}, {}, user); }),
                FailsWith(SigvoError::handleInvalid()));

    auto forged = ofOperation;
    std::swap(forged.approvedOperation.confirmedDocuments, forged.approvedOperation.declinedDocuments);
    EXPECT_THAT(send(forged), FailsWithA<SigvoNetworkError>());
    EXPECT_THAT(send(ofOperation), Succeeds());
    EXPECT_THAT(await<SignResults>([&](auto done) { Operations::signDocuments(ofDocuments, done); }).value(),
                SizeIs(2));
}

TEST_F(Signing, DocumentsCanBeReadFirst) {
    const Bytes printable = await(NonQual::getDocumentPreview, contract, user).value();
    EXPECT_THAT(asText(printable), StartsWith("%PDF"));

    EXPECT_EQ(await(NonQual::getDocumentRawPDF, contract, 3, 1, user).value().totalPageCount, 5);
    EXPECT_EQ(server.lastRequest().query("pageOffset"), "3");
    EXPECT_EQ(server.lastRequest().query("pageCount"), "1");
}

TEST_F(Signing, AnUploadIsDownloadedOnceForEachUserUntilTheCacheIsCleared) {
    const Bytes content = {0x00, 0xff, '\r', '\n', 0x80};
    const auto id = await(Operations::uploadDocument, content, "Договор", "<b>Snippet</b>", std::nullopt, user).value();
    EXPECT_EQ(describe(id).documentInfo, "Договор");
    EXPECT_EQ(describe(id).snippet, "<b>Snippet</b>");
    const auto download = [&](const SigvoUser& reader) { return await(Operations::getDocumentBinaryData, id, reader); };

    const auto file = download(user).value();
    EXPECT_EQ(readFile(file), content);
    EXPECT_EQ(file, cacheFolder() / hexadecimal(sha256(asBytes(id + user.sigvoUserId))));
    const SigvoUser other = registerUser();
    EXPECT_NE(download(other).value(), file);

    // A user who is not stored can download nothing, so this comes from the cache.
    SigvoUsersManager::delete_(other);
    EXPECT_THAT(download(other), Succeeds());

    Penvale::clearCache();
    EXPECT_THAT(download(other), FailsWith(SigvoError::userDoesNotExist()));
    EXPECT_EQ(readFile(download(user).value()), content);
}

TEST_F(Signing, ManyThreadsGetOneAnswerForEachCallWhileTheKeyComesAndGoes) {
    constexpr int threadCount = 8;
    constexpr int rounds = 10;
    struct Round {
        Outcome<SignResults> signing;
        Outcome<SigvoCertificate> certificate;
        Outcome<SigvoUser> status;
    };
    std::vector<std::array<Round, rounds>> outcomes(threadCount);
    const auto document = describe(contract);
    {
        const std::jthread clearer([](std::stop_token stop) {
            while (!stop.stop_requested()) {
                HandlesManager::main().clear();
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
        std::vector<std::jthread> callers;
        for (const auto& ownRounds : outcomes) {
            callers.emplace_back([&] {
                for (const Round& round : ownRounds) {
                    SigvoUsersManagerNonQual::submitPassword(user, pin);
                    NonQual::signDocuments({document}, {}, user, signParams, round.signing);
                    SigvoUsersManagerNonQual::submitPassword(user, pin);
                    SigvoCertificatesManager::createCertificate(user, {}, "personal", 1, round.certificate);
                    SigvoUsersManager::updateStatus(user, round.status);
                }
            });
        }
    }

    // A key that was freed under a call would show as the server's refusal.
    const auto isSignedOrNeverSent = AnyOf(Succeeds(), FailsWith(SigvoError::handleInvalid()));
    std::size_t signatures = 0;
    for (const Round& round : outcomes | std::views::join) {
        EXPECT_THAT(round.signing.wait(), isSignedOrNeverSent);
        EXPECT_THAT(round.certificate.wait(), isSignedOrNeverSent);
        EXPECT_THAT(round.status.wait(), Succeeds());
        if (round.signing.wait()) ++signatures;
    }
    EXPECT_GT(signatures, 0);
    EXPECT_THAT(server.approvals(), SizeIs(signatures));
    user.reset();
    EXPECT_EQ(KeyTable::count(), 0);
}

}  // namespace
}  // namespace penvale::test
