/*
 * Takes operations through their whole flow: the server is given an operation, the host fetches
 * it, the screens confirm or decline it, and the server's record of approvals is compared with
 * `ids`. What appears first depends on the documents: the information when there are none, the raw
 * pages of a single one if snippets are skipped, and otherwise a list of cards. Opening the key
 * beforehand removes the keypad, which lets a test show that a press alone signs nothing. The last
 * tests cover the parsing of the rows that the information screen shows.
 */
#include <chrono>
#include <thread>

#include <QAbstractButton>

#include "flows/FlowFixture.h"
#include "keys/HandlesManager.h"
#include "support/LogCapture.h"
#include "ui/flows/InfoRows.h"
#include "ui/flows/MainCoordinator.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/OperationInfoViewController.h"
#include "ui/screens/PasswordViewController.h"
#include "ui/views/DocumentPreviewView.h"

namespace penvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Lets a test name just the options it changes. The defaults are online signing, snippets shown
// and no selection.
struct FlowOptions {
    SigvoSignMode signMode = SigvoSignMode::online;
    bool skipSnippet = false;
    bool isSelectionEnabled = false;
};

class OperationFlow : public FlowFixture {
protected:
    /// A new operation as the host gets it from the server. Its documents' identifiers are then in `ids`.
    SigvoOperation addOperation(const std::vector<sandbox::Document>& documents = {}) {
        // Starts afresh, so that `ids` belongs to the latest operation alone even when a test adds
        // several.
        ids.clear();
        for (const auto& document : documents) ids.push_back(server.addDocument(document));
        const auto id = server.addOperation(user.sigvoUserId, {.caption = {{"Payee", "Acme"}}, .documentIds = ids});
        // Fetches the operation back from the server, so a test holds the same copy that a host
        // would.
        return await(SigvoOperationsManager::getOperationsList, user, std::nullopt, id).value().at(0);
    }

    Outcome<SigvoApproveRequest> show(const SigvoOperation& operation, const FlowOptions& options = {}) {
        // `confirmOperation` also has an overload that sends a finished request, so the member
        // cannot be named to `start` directly.
        return start<SigvoApproveRequest>([&](auto done) {
            SigvoOperationsManager::confirmOperation(operation, user, options.signMode, options.skipSnippet,
                                                     options.isSelectionEnabled, done);
        });
    }

    sandbox::Approval onlyApproval() const {
        // Counts the requests of the whole test, refused ones included, so it suits tests that
        // send exactly one.
        EXPECT_THAT(requestsTo("/operations/confirm"), SizeIs(1));
        return server.approvals().at(0);
    }

    SigvoUser user = registerUser();
    std::vector<std::string> ids;
};

// `card` counts from zero in the order shown: `toggle(1)` acts on the second document. The
// checkbox is found by its accessible name among the card's buttons.
void toggle(std::size_t card) {
    for (const QWidget* each : findAll<QAbstractButton>(findAll<DocumentPreviewView>().at(card))) {
        if (each->accessibleName() == "Select the document") click(*each);
    }
}

void waitForBarToGo() {
    waitUntil([] { return findAll<ActionBarViewController>().empty(); });
}

void declineAndAgree() {
    tap("Decline");
    // The alert's button has the same title as the bar's. Without this wait the second press could
    // land on the bar again.
    waitFor<AlertController>();
    tap("Decline");
}

TEST_F(OperationFlow, ConfirmsAnOperationWithoutDocumentsFromItsInformation) {
    const SigvoOperation operation = addOperation();
    const auto outcome = show(operation);
    waitFor("About the operation");
    EXPECT_TRUE(isShown("Payee") && isShown("Acme"));
    // The information is requested by both type and identifier, and it is the last request before
    // the screen appears.
    EXPECT_EQ(server.lastRequest().query("type"), operation.description.type);
    EXPECT_EQ(server.lastRequest().query("opid"), operation.transactionId);

    tap("Confirm");
    typePin();

    EXPECT_EQ(outcome.wait().value().approvedOperation.id, operation.transactionId);
    EXPECT_EQ(onlyApproval().operationId, operation.transactionId);
    EXPECT_THAT(onlyApproval().confirmedDocumentIds, IsEmpty());
}

TEST_F(OperationFlow, ShowsAndApprovesTheServersDocumentsRatherThanTheHosts) {
    SigvoOperation stale = addOperation({{}, {}});
    // Makes the host's copy differ from the server's: one document fewer and no caption. The flow
    // must fetch the operation anew to show two cards and the payee.
    stale.documents.pop_back();
    stale.description.caption = "{}";
    const auto outcome = show(stale, {.skipSnippet = true});
    waitFor("Operation");
    EXPECT_THAT(findAll<DocumentPreviewView>(), SizeIs(2));
    // Selection was not asked for, so there are neither checkboxes nor a count.
    EXPECT_FALSE(isShown("Select the document") || isShown("2 of 2 selected"));

    tap("About the operation");
    waitFor("Acme");
    // Closes the information and returns to the list, where the operation is confirmed.
    press(Qt::Key_Escape);
    tap("Confirm");
    typePin();

    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_EQ(onlyApproval().confirmedDocumentIds, ids);
}

TEST_F(OperationFlow, ShowsASingleDocumentAsItsRawPagesEvenWithoutASnippet) {
    // A single document opens as its raw pages when snippets are skipped, so the missing snippet
    // does no harm here. Asking for a selection changes nothing for one document.
    const auto outcome = show(addOperation({{.pageCount = 2, .hasSnippetView = false}}),
                              {.skipSnippet = true, .isSelectionEnabled = true});
    waitFor("Page 2");
    EXPECT_TRUE(isShown("Operation"));

    tap("Confirm");
    typePin();

    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_EQ(onlyApproval().confirmedDocumentIds, ids);
}

TEST_F(OperationFlow, ConfirmsOnlyTheSelectedDocuments) {
    const auto outcome = show(addOperation({{}, {}, {}}), {.isSelectionEnabled = true});
    // Everything is selected at the start, so a toggle takes a document out: three become two.
    waitFor("3 of 3 selected");
    toggle(1);
    waitFor("2 of 3 selected");

    tap("Confirm");
    typePin();

    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_THAT(onlyApproval().confirmedDocumentIds, ElementsAre(ids[0], ids[2]));
    // The document taken out is neither confirmed nor declined; the approval does not mention it.
    EXPECT_THAT(onlyApproval().declinedDocumentIds, IsEmpty());
}

TEST_F(OperationFlow, DeclinesTheSelectedDocumentsAfterAWarning) {
    const auto outcome = show(addOperation({{}, {}}), {.isSelectionEnabled = true});
    tap("Decline");
    // Backing out of the warning returns to the list. `settle()` gives a keypad the time to
    // appear, so that its absence means something.
    tap("Cancel");
    settle();
    EXPECT_THAT(findAll<PasswordViewController>(), IsEmpty());

    // Takes out the first document, which leaves `ids[1]` as the one to be declined.
    toggle(0);
    declineAndAgree();
    typePin();

    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_THAT(onlyApproval().declinedDocumentIds, ElementsAre(ids[1]));
    EXPECT_THAT(onlyApproval().confirmedDocumentIds, IsEmpty());
}

TEST_F(OperationFlow, SignsNothingWhenAnOperationWithoutDocumentsIsDeclined) {
    const SigvoOperation operation = addOperation();
    for (const bool isKeyOpen : {false, true}) {
        // The second pass has an open key, with which an approval could be signed without a
        // keypad. Declining must end as canceled there too, in both modes.
        if (isKeyOpen) SigvoUsersManagerNonQual::submitPassword(user, pin);
        for (const auto signMode : {SigvoSignMode::online, SigvoSignMode::offline}) {
            const auto outcome = show(operation, {.signMode = signMode});
            declineAndAgree();
            EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
        }
    }
    EXPECT_THAT(requestsTo("/operations/confirm"), IsEmpty());
}

TEST_F(OperationFlow, HidesTheBarOverOneDocumentOfASelectionAndWhileNothingIsSelected) {
    // With an open key a press on "Confirm" would sign at once, so nothing but the selection holds
    // it back below.
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    // The first document has both views and offers "More", so "Show details" belongs to the second
    // card alone.
    const auto outcome = show(addOperation({{}, {.hasRawView = false}}), {.isSelectionEnabled = true});
    const auto readOne = [] {
        tap("Show details");
        waitFor("Page 1");
        waitForBarToGo();
        tap("Back");
        settle();
    };
    readOne();
    // Kept from while the bar is shown, so that it can still be pressed right after the selection
    // has become empty.
    const QWidget& confirm = waitFor("Confirm");

    toggle(0);
    toggle(1);
    // Nothing is selected now, so this press must not confirm anything, even if the bar has not
    // finished leaving.
    click(confirm);
    readOne();
    // With an empty selection the bar stays away after the document is left, unlike after the
    // first reading.
    EXPECT_THAT(findAll<ActionBarViewController>(), IsEmpty());

    toggle(1);
    tap("Confirm");
    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_THAT(onlyApproval().confirmedDocumentIds, ElementsAre(ids[1]));
}

TEST_F(OperationFlow, OffersNoSelectionAmongOneDocument) {
    // Without a raw view there are no pages to open directly, so the single document appears as a
    // card in spite of `skipSnippet`.
    const auto outcome = show(addOperation({{.hasRawView = false}}), {.skipSnippet = true, .isSelectionEnabled = true});
    waitFor("Confirm");
    EXPECT_FALSE(isShown("Select the document") || isShown("1 of 1 selected"));

    tap("Show details");
    waitFor("Page 1");
    // Pressed while the document is open: without a selection the bar stays over it.
    tap("Confirm");
    typePin();
    EXPECT_THAT(outcome.wait(), Succeeds());
}

TEST_F(OperationFlow, OfflineSendsNothingAndGivesAnApprovalThatTheServerAccepts) {
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    for (const bool isConfirmed : {true, false}) {
        const auto outcome = show(addOperation({{}}), {.signMode = SigvoSignMode::offline});
        // Each pass sends its approval at the end, so the count differs: none before the first
        // pass, one before the second. The flow itself must not raise it.
        const auto sentBefore = requestsTo("/operations/confirm").size();
        if (isConfirmed) {
            tap("Confirm");
        } else {
            declineAndAgree();
        }
        const SigvoApproveRequest request = outcome.wait().value();
        EXPECT_THAT(requestsTo("/operations/confirm"), SizeIs(sentBefore));

        ASSERT_THAT(await<void>([&](auto done) { SigvoOperationsManager::confirmOperation(request, done); }),
                    Succeeds());
        const sandbox::Approval approval = server.approvals().back();
        // The single document lands in the confirmed list or in the declined one, depending on the
        // button.
        EXPECT_EQ(isConfirmed ? approval.confirmedDocumentIds : approval.declinedDocumentIds, ids);
    }
}

TEST_F(OperationFlow, StaysAfterAClosedKeypadAndAWrongPin) {
    const auto outcome = show(addOperation());
    tap("Confirm");
    waitFor<PasswordViewController>();
    // Closes the keypad alone; the operation stays and can be confirmed again.
    tap("Close");
    tap("Confirm");
    typePin("000000");
    // Gives the wrong PIN time to be handled. The keypad must then still be there, and nothing may
    // have been sent.
    settle();
    EXPECT_TRUE(isShown("Enter your PIN"));
    EXPECT_THAT(server.approvals(), IsEmpty());

    typePin();
    EXPECT_THAT(outcome.wait(), Succeeds());
    // Called for the check inside it: the wrong PIN and the closed keypad caused no request of
    // their own.
    onlyApproval();
}

TEST_F(OperationFlow, EndsWhenThePinIsForgotten) {
    const auto outcome = show(addOperation({{}}));
    declineAndAgree();
    tap("Forgot your PIN?");
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::forgotPIN()));
    EXPECT_THAT(server.approvals(), IsEmpty());
}

TEST_F(OperationFlow, CanBeClosedAtEachOfItsScreens) {
    // Number of documents and `skipSnippet`, chosen to reach three different screens: the
    // information, the raw pages and the list of cards.
    for (const auto& [documents, skipSnippet] : {std::pair(0, false), {1, true}, {2, false}}) {
        const auto outcome =
            show(addOperation(std::vector<sandbox::Document>(documents)), {.skipSnippet = skipSnippet});
        // The first "Close" decides. The second must not report again, and "Confirm" must not open
        // a keypad.
        clickInOneBurst({&waitFor("Close"), &waitFor("Close"), &waitFor("Confirm")});
        EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
    }
    EXPECT_THAT(server.approvals(), IsEmpty());
}

TEST_F(OperationFlow, ActsOnlyOnTheFirstOfSeveralQuickPresses) {
    const auto outcome = show(addOperation({{}}));
    clickInOneBurst({&waitFor("Confirm"), &waitFor("Confirm"), &waitFor("Decline")});
    waitFor<PasswordViewController>();
    // Searches the host's whole widget tree, which includes hidden children, so a second keypad
    // beneath the first would be found as well.
    EXPECT_THAT(host->findChildren<QWidget*>(),
                Contains(testing::WhenDynamicCastTo<PasswordViewController*>(testing::NotNull())).Times(1));
    typePin();

    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_EQ(onlyApproval().confirmedDocumentIds, ids);
}

TEST_F(OperationFlow, SendsNothingIfItIsClosedInTheMomentOfConfirming) {
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    const auto outcome = show(addOperation());
    // No PIN is needed, so "Confirm" could lead straight to sending. The "Close" in the same burst
    // still comes in time, and the flow ends without a request.
    clickInOneBurst({&waitFor("Confirm"), &waitFor("Close")});
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
    EXPECT_THAT(requestsTo("/operations/confirm"), IsEmpty());
}

TEST_F(OperationFlow, FailsBeforeAnyScreenWhenTheOperationCannotBeShown) {
    const SigvoError noSnippet = SigvoError::invalidDocument("This document cannot be shown.");
    // Skipping snippets helps a single document with raw pages. A list of two needs a snippet for
    // each, and the next case has neither a snippet nor raw pages.
    EXPECT_THAT(show(addOperation({{}, {.hasSnippetView = false}}), {.skipSnippet = true}).wait(),
                FailsWith(noSnippet));
    EXPECT_THAT(show(addOperation({{.hasSnippetView = false, .hasRawView = false}}), {.skipSnippet = true}).wait(),
                FailsWith(noSnippet));

    SigvoOperation operation = addOperation();
    // Names no target, so it meets the next request, which is the one that loads the operation.
    server.script(sandbox::Fault::refusal(500, "internal_error"));
    EXPECT_THAT(show(operation).wait(), FailsWithA<SigvoNetworkError>());

    operation.transactionId = "gone";
    EXPECT_THAT(show(operation).wait(), FailsWith(SigvoError::operationNotFound()));

    // The identifier is still the unknown one, yet the error is about the user: the state is
    // checked before the server's answer counts.
    user.state = SigvoDevice::State::notVerified;
    EXPECT_THAT(show(operation).wait(), FailsWith(SigvoError::userIsNotActivated()));
}

TEST_F(OperationFlow, HandsBackAnApprovalThatCouldNotBeSent) {
    const auto outcome = show(addOperation({{}}));
    // Set after the flow has started and limited to the confirmation, so loading is left alone. It
    // refuses one request, and the same approval is accepted when it is sent again below.
    server.script(sandbox::Fault::refusal(503, "busy", "Try later"), "/operations/confirm");
    tap("Confirm");
    typePin();

    const Error error = outcome.wait().error();
    ASSERT_EQ(error.as<SigvoError>()->kind(), SigvoError::Kind::confirmationError);
    const auto& failure = std::get<SigvoError::ApprovalFailure>(error.as<SigvoError>()->payload());
    EXPECT_THAT(failure.reason, testing::HasSubstr("Try later"));
    // The approval inside the error is already signed, so sending it again needs no screen and no
    // PIN.
    EXPECT_THAT(await<void>([&](auto done) { SigvoOperationsManager::confirmOperation(failure.approveRequest, done); }),
                Succeeds());
}

TEST_F(OperationFlow, ReportsTheServersAnswerToAnApprovalThatOutlivesTheHostsWindow) {
    sandbox::Fault refusal = sandbox::Fault::refusal(503, "busy", "Try later");
    // Holds the refusal back like the plain `hold()`, so that in both passes the window closes
    // before the answer comes.
    refusal.isHeld = true;
    for (const auto& [fault, isTaken] : {std::pair{sandbox::Fault::hold(), true}, std::pair{refusal, false}}) {
        SCOPED_TRACE(isTaken ? "taken" : "refused");
        // Closes the key that the previous pass opened; otherwise no keypad would appear for
        // `typePin()`.
        HandlesManager::main().clear();
        // The previous pass closed this window, and the next flow needs it in use.
        activate(*host);
        const SigvoOperation operation = addOperation();
        const auto outcome = show(operation);
        // The server keeps the records of both passes, so the checks compare with these counts
        // rather than with fixed numbers.
        const auto earlierRequests = requestsTo("/operations/confirm").size();
        const auto earlierApprovals = server.approvals().size();
        server.script(fault, "/operations/confirm");
        tap("Confirm");
        typePin();
        // `waitForRequest` would be content with the request of the previous pass. Closing the
        // window before the new one has been read would be a different case, that of a flow with
        // nothing sent.
        waitUntil([&] { return requestsTo("/operations/confirm").size() > earlierRequests; });

        host->close();
        waitUntil([&] { return !isCovered(); });
        runEventLoopOnce();
        // The screens are gone but the flow is not over: once an approval has been sent, only the
        // server can tell how it ended.
        EXPECT_FALSE(outcome.isReported());
        {
            const HostWindow another;
            // The waiting flow still holds its place, so another one is refused even from a
            // different window.
            EXPECT_THAT(start(SigvoOperationsManager::signDocumentsOffline, ids, user, SigvoSignParams()).wait(),
                        FailsWith(SigvoError::internalError()))
                << "The flow is still running";
        }

        server.release();
        const Result<SigvoApproveRequest> answer = outcome.wait();
        // An accepted approval adds one record and a refused one adds none.
        EXPECT_EQ(server.approvals().size(), earlierApprovals + (isTaken ? 1 : 0));
        if (isTaken) {
            EXPECT_EQ(answer.value().approvedOperation.id, operation.transactionId);
            EXPECT_EQ(server.approvals().back().operationId, operation.transactionId);
        } else {
            ASSERT_FALSE(answer);
            const auto* error = answer.error().as<SigvoError>();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->kind(), SigvoError::Kind::confirmationError);
            EXPECT_THAT(std::get<SigvoError::ApprovalFailure>(error->payload()).reason,
                        testing::HasSubstr("Try later"));
        }
        EXPECT_EQ(MainCoordinator::child(), nullptr);
    }
}

TEST_F(OperationFlow, ReportsAnApprovalWhoseAnswerComesJustAsTheHostsWindowCloses) {
    // The answer may run before or after the SDK learns that its window has gone: either way it is the result.
    const SigvoOperation operation = addOperation();
    const auto outcome = show(operation);
    // Keeps the answer back until the test has stopped running the main queue.
    server.script(sandbox::Fault::hold(), "/operations/confirm");
    tap("Confirm");
    typePin();
    waitForRequest("/operations/confirm");

    // Without running the main queue, so that the answer may be queued before the news of the window.
    server.release();
    // Bounds the loop below, which ends as soon as the server has answered. If no answer came, the
    // test would go on after ten seconds instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (server.lastRequest().status == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // By now the answer may already be queued, so closing the window competes with it for the main
    // queue.
    host->close();
    EXPECT_EQ(outcome.wait().value().approvedOperation.id, operation.transactionId);
}

TEST(InfoRows, PairEachTitleWithItsValueInTheServersOrder) {
    // Titles and values are joined by their keys. "z" gives Sum and 5, "a" gives Payee and Acme;
    // "b" has no value and "c" has no title, so both are dropped. The rows follow the order of
    // "keys", in which "z" comes before "a".
    const KeyValueRows rows = parseCaption(
        R"({"keys": {"z": "Sum", "b": "Bank", "a": "Payee"}, "values": {"a": "Acme", "c": "?", "z": "5"}})");
    EXPECT_EQ(rows, (KeyValueRows{{"Sum", "5"}, {"Payee", "Acme"}}));
}

TEST(InfoRows, AreEmptyForATextThatCannotBeUsed) {
    // One unusable entry spoils the whole text: in the last two, "a" has both a title and a value,
    // but the number given for "b" or its null title leaves no rows at all.
    const std::vector<std::optional<std::string>> texts{
        std::nullopt,
        "{",
        "[]",
        "{}",
        R"({"keys": {"a": "A"}})",
        R"({"keys": {"a": "A", "b": "B"}, "values": {"a": "1", "b": 2}})",
        R"({"keys": {"a": "A", "b": null}, "values": {"a": "1"}})"};
    for (const auto& text : texts) {
        const LogCapture log;
        EXPECT_THAT(parseProfile(text), IsEmpty());
        // The log must hold exactly these two entries in this order: the text as it was received,
        // and then the complaint.
        EXPECT_THAT(log.texts(), ElementsAre("Profile: " + text.value_or(""), "Missing required values"));
    }
}

}  // namespace
}  // namespace penvale::test
