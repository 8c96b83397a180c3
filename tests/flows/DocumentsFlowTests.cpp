/*
 * Signs lists of documents, online and offline, and opens single documents in the viewer. Most
 * tests take the same path: documents are added to the server, a flow is started with their
 * identifiers, "Sign" and the PIN approve them, and the approvals kept by the server are compared
 * with those identifiers. Scripted faults refuse or hold requests, and must be set before the step
 * that sends the request. The viewer tests reach their screens through the same signing flow and
 * end it by closing the list.
 */
#include "flows/FlowFixture.h"
#include "support/LogCapture.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/PDFViewController.h"
#include "ui/screens/PasswordViewController.h"
#include "ui/views/DocumentPreviewView.h"

namespace penvale::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

using SignResults = std::vector<SigvoSignResult>;

class DocumentsFlow : public FlowFixture {
protected:
    Outcome<SignResults> sign(const std::vector<std::string>& ids) {
        // `signDocuments` is overloaded, so its address cannot be passed to `start` as other
        // members' can; the lambda picks the overload.
        return start<SignResults>([&](auto done) { SigvoOperationsManager::signDocuments(ids, user, params, done); });
    }

    // Not const, because a test changes its state to one that may not sign.
    SigvoUser user = registerUser();
    const SigvoSignParams params{.signTemplateId = "7", .certId = "12", .pinCode = "4321"};
};

TEST_F(DocumentsFlow, SignsEveryDocumentInTheOrderGiven) {
    const std::vector ids{server.addDocument({}), server.addDocument({}), server.addDocument({})};
    // An order unlike that of creation, so that a result sorted by the server's order would be
    // noticed.
    const auto outcome = sign({ids[2], ids[0], ids[1]});
    const QWidget& button = waitFor("Sign");
    EXPECT_TRUE(isShown("Documents"));
    EXPECT_FALSE(isShown("Decline") || isShown("Select the document"));

    // The second press must not make a second approval, which the count below would show.
    clickInOneBurst({&button, &button});
    typePin();

    const auto of = [](const std::string& id) { return Field(&SigvoSignResult::originalRefId, id); };
    EXPECT_THAT(outcome.wait().value(), ElementsAre(of(ids[2]), of(ids[0]), of(ids[1])));
    ASSERT_THAT(server.approvals(), SizeIs(1));
    EXPECT_THAT(server.approvals()[0].declinedDocumentIds, IsEmpty());
}

TEST_F(DocumentsFlow, OfflineSendsNothingAndGivesAnApprovalThatTheServerAccepts) {
    const std::vector ids{server.addDocument({})};
    const auto outcome = start(SigvoOperationsManager::signDocumentsOffline, ids, user, params);
    tap("Sign");
    typePin();
    const SigvoApproveRequest request = outcome.wait().value();
    EXPECT_EQ(request.approvedOperation.parameters, params);
    EXPECT_THAT(requestsTo("/operations/sign"), IsEmpty());

    // The request made offline is complete: sending it later needs neither a screen nor the PIN.
    EXPECT_THAT(await<SignResults>([&](auto done) { SigvoOperationsManager::signDocuments(request, done); }),
                Succeeds());
    EXPECT_EQ(server.approvals().at(0).confirmedDocumentIds, ids);
}

TEST_F(DocumentsFlow, LeavesOutADocumentThatCannotBeLoaded) {
    const LogCapture log;
    const std::string id = server.addDocument({});
    // One document that fails to load is logged and left out, and the flow goes on with the rest.
    const auto outcome = sign({"unknown", id});
    waitFor("Sign");
    EXPECT_THAT(findAll<DocumentPreviewView>(), SizeIs(1));
    EXPECT_THAT(log.texts(), Contains(testing::StartsWith("Не удалось загрузить документ unknown. Ошибка: ")));

    tap("Sign");
    typePin();
    EXPECT_THAT(outcome.wait(), Succeeds());
    EXPECT_THAT(server.approvals().at(0).confirmedDocumentIds, ElementsAre(id));
}

TEST_F(DocumentsFlow, FailsBeforeAnyScreenWhenTheDocumentsCannotBeShown) {
    // The refusal meets the first document and the server does not know the second. With nothing
    // left to show the flow fails, and it reports the earlier error rather than the later one.
    server.script(sandbox::Fault::refusal(503, "busy", "The first error"));
    EXPECT_THAT(sign({server.addDocument({}), "unknown"}).wait().error().localizedDescription(),
                testing::HasSubstr("The first error"));

    // Unlike a document that fails to load, one that loads but has no snippet ends the whole flow.
    EXPECT_THAT(sign({server.addDocument({}), server.addDocument({.hasSnippetView = false})}).wait(),
                FailsWith(SigvoError::invalidDocument("This document cannot be shown.")));
}

TEST_F(DocumentsFlow, StaysAfterAClosedKeypadAndEndsWhenThePinIsForgotten) {
    const auto outcome = sign({server.addDocument({})});
    tap("Sign");
    waitFor<PasswordViewController>();
    // Escape closes the keypad and leaves the list, so "Sign" can be pressed again.
    press(Qt::Key_Escape);
    tap("Sign");
    tap("Forgot your PIN?");

    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::forgotPIN()));
    EXPECT_THAT(server.approvals(), IsEmpty());
}

TEST_F(DocumentsFlow, TellsAnApprovalThatWasNotSentFromOneThatWasNotMade) {
    // With the key open, "Sign" leads straight to sending and no PIN is typed in this test.
    SigvoUsersManagerNonQual::submitPassword(user, pin);
    const std::string id = server.addDocument({});
    server.script(sandbox::Fault::refusal(503, "busy", "Try later"), "/operations/sign");
    const auto unsent = sign({id});
    tap("Sign");

    const Error error = unsent.wait().error();
    ASSERT_EQ(error.as<SigvoError>()->kind(), SigvoError::Kind::signingError);
    // The approval was made before the sending failed, so the error hands it over with the
    // server's reason.
    const auto& failure = std::get<SigvoError::ApprovalFailure>(error.as<SigvoError>()->payload());
    EXPECT_THAT(failure.reason, testing::HasSubstr("Try later"));
    EXPECT_EQ(failure.approveRequest.approvedOperation.confirmedDocuments->at(0).id, id);

    user.state = SigvoDevice::State::notVerified;
    const auto unmade = sign({id});
    tap("Sign");
    // Here no approval came about, and the error is a plain one without a request.
    EXPECT_THAT(unmade.wait(), FailsWith(SigvoError::userIsNotActivated()));
}

/// The operation flow shows its documents through the same viewer.
class DocumentViewing : public DocumentsFlow {
protected:
    void show(const sandbox::Document& document) { outcome = sign({server.addDocument(document)}); }

    void closeList() {
        waitFor("Documents");
        tap("Close");
        EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
    }

    Outcome<SignResults> outcome;
};

TEST_F(DocumentViewing, OffersBothViewsAndLoadsTheRawOnePageByPage) {
    show({.title = "Contract", .pageCount = 3});
    // A document with both views has a "More" menu; one with a single view has "Show details"
    // instead.
    tap("More");
    tap("Cancel");
    tap("More");
    tap("Printable form");
    waitFor("Page 1");
    EXPECT_TRUE(isShown("Contract") && isShown("Sign"));
    EXPECT_THAT(requestsTo("type=printable"), SizeIs(1));
    tap("Back");

    tap("More");
    tap("Original document");
    // Pages are fetched as they come into view, so End is pressed again until the last one has
    // arrived.
    waitUntil([] { return press(Qt::Key_End), isShown("Page 3"); });
    std::vector<std::string> pages;
    for (const auto& each : requestsTo("type=raw")) {
        pages.push_back(each.query("pageOffset").value() + '+' + each.query("pageCount").value());
    }
    // Offset and count of each request: three pages give three requests for one page each.
    EXPECT_THAT(pages, ElementsAre("0+1", "1+1", "2+1"));
    tap("Back");
    closeList();
}

TEST_F(DocumentViewing, TellsOfAFailedFetchOnceAndGoesOn) {
    for (const bool isRaw : {true, false}) {
        show({.pageCount = 2, .hasPrintableView = !isRaw, .hasRawView = isRaw});
        const std::string view = isRaw ? "type=raw" : "type=printable";
        server.script(sandbox::Fault::refusal(503, "busy"), view);
        tap("Show details");
        waitFor<AlertController>();
        tap("Close");
        tap("Back");
        closeList();
        // After the failure on page one the viewer asks for nothing more, although the document
        // has two pages. Each view is used in one pass, so the count covers that pass alone.
        EXPECT_THAT(requestsTo(view), SizeIs(1));
    }
}

TEST_F(DocumentViewing, DropsAPageThatComesAfterItsViewerHasGone) {
    show({.hasPrintableView = false});
    server.script(sandbox::Fault::hold(), "type=raw");
    tap("Show details");
    waitForRequest("type=raw");
    tap("Back");
    // Lets the viewer go completely before the held page is released.
    settle();

    server.release();
    tap("Show details");
    waitFor("Page 1");
    // The second viewer fetches its own page, and the late one must not be added to it.
    EXPECT_FALSE(isShown("Page 2"));
    tap("Back");
    closeList();
}

}  // namespace
}  // namespace penvale::test
