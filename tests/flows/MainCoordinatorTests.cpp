/*
 * Checks what all flows have in common: they cover the host's window, run one at a time, report on
 * the main queue, and end as canceled when their window goes. Signing an empty list offline serves
 * as the flow, since it reaches a screen without loading anything. Some tests pass a document to
 * add a loading phase or a failure.
 */
#include <thread>

#include <QDialog>

#include "flows/FlowFixture.h"
#include "ui/flows/MainCoordinator.h"
#include "ui/kit/OverlayWindow.h"
#include "ui/screens/PasswordViewController.h"

namespace penvale::test {
namespace {

/// Any flow will do. This one signs a list without documents.
class Flows : public FlowFixture {
protected:
    Outcome<SigvoApproveRequest> startFlow(const std::vector<std::string>& documentsIDs = {}) {
        return start(SigvoOperationsManager::signDocumentsOffline, documentsIDs, user, SigvoSignParams());
    }

    const SigvoUser user = registerUser();
};

TEST_F(Flows, CoverTheHostUntilTheyReportOnTheMainQueue) {
    Outcome<SigvoApproveRequest> outcome;
    // Starts the flow from another thread. Joining it first makes `outcome` readable here, and
    // since the main queue has not run yet, nothing covers the host.
    std::jthread([&] { outcome = startFlow(); }).join();
    EXPECT_FALSE(isCovered());

    waitFor("Sign");
    EXPECT_FALSE(isHostUsable());
    EXPECT_NE(MainCoordinator::child(), nullptr);

    tap("Close");
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
}

TEST_F(Flows, FailWithoutAWindow) {
    host->hide();
    EXPECT_THAT(startFlow().wait(), FailsWith(SigvoError::internalError()));
}

TEST_F(Flows, RefuseASecondFlowAndLeaveTheFirstAlone) {
    const auto first = startFlow();
    // The first flow is refused no competitor later either: it holds its place from the start,
    // before its screen can be used.
    EXPECT_THAT(startFlow().wait(), FailsWith(SigvoError::internalError())) << "while it fades in";

    waitFor("Sign");
    {
        const HostWindow another;
        EXPECT_THAT(startFlow().wait(), FailsWith(SigvoError::internalError())) << "from another window";
    }
    // The other window was the active one, so the host must be brought back before input can reach
    // the first flow.
    activate(*host);
    tap("Sign");
    typePin();
    EXPECT_THAT(first.wait(), Succeeds());
}

TEST_F(Flows, MayBeStartedFromACallbackEvenIfThatRunsAnEventLoop) {
    std::optional<Outcome<SigvoApproveRequest>> second;
    SigvoOperationsManager::signDocumentsOffline({}, user, {}, [&](const auto&) {
        EXPECT_FALSE(isCovered());
        const auto started = startFlow();
        waitFor("Sign");
        // Set only after the inner event loop has shown the second flow's screen, while the first
        // flow's callback is still running. The wait below relies on that order.
        second = started;
    });
    tap("Close");
    waitUntil([&] { return second.has_value(); });

    tap("Sign");
    typePin();
    EXPECT_THAT(second->wait(), Succeeds());
}

TEST_F(Flows, EndAsCanceledWheneverTheHostsWindowGoes) {
    const std::string document = server.addDocument({});
    // Each entry takes a new flow to one moment of its life, from the fade-in to the open keypad,
    // and returns while it is there.
    const std::vector<std::pair<std::string, std::function<void()>>> moments{
        {"while fading in", [&] { waitUntil([&] { return isCovered(); }); }},
        {"while loading", [] { waitUntil([] { return MainCoordinator::child() != nullptr; }); }},
        {"at a screen", [] { waitFor("Sign"); }},
        {"just after a press", [] { clickInOneBurst({&waitFor("Sign")}); }},
        {"while a screen leaves", [] { clickInOneBurst({&waitFor("Close")}); }},
        {"at the keypad", [] { tap("Sign"), waitFor<PasswordViewController>(); }},
    };
    for (const bool isDestroyed : {false, true}) {
        for (const auto& [moment, reach] : moments) {
            SCOPED_TRACE((isDestroyed ? "destroyed " : "closed ") + moment);
            auto window = std::make_unique<HostWindow>();
            // Puts the temporary window in the host's place so that the flow and the helpers use
            // it. The second swap takes it out again, and the fixture's own host survives for the
            // next pass and for teardown.
            host.swap(window);
            const auto outcome = startFlow({document});
            reach();
            host.swap(window);

            if (isDestroyed) {
                window.reset();
            } else {
                window->close();
            }
            EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
            EXPECT_EQ(MainCoordinator::child(), nullptr);
        }
    }
}

TEST_F(Flows, EndAsCanceledWhenTheHostEndsTheDialogBeneathThem) {
    // The flow lies over the active dialog, not over the host's main window, so ending the dialog
    // takes its window away.
    QDialog dialog(host.get());
    dialog.resize(phoneSize);
    activate(dialog);
    const auto outcome = startFlow();
    waitFor("Sign");

    dialog.accept();
    EXPECT_THAT(outcome.wait(), FailsWith(SigvoError::canceled()));
}

TEST_F(Flows, KeepTheirResultIfTheHostsWindowGoesWhileTheyFadeOut) {
    // The only document cannot be loaded, so the flow has a failure of its own before the window
    // goes.
    const auto outcome = startFlow({"unknown"});
    waitUntil([] { return MainCoordinator::child() != nullptr; });
    // Stretches the fade-out, so that the window surely goes in the middle of it. The result was
    // settled by then and must not turn into a cancellation.
    setAnimationSpeed(0.001);
    waitUntil([] { return findAll<OverlayWindow>().front()->isTransitioning(); });

    host.reset();
    EXPECT_THAT(outcome.wait(), FailsWithA<SigvoNetworkError>());
}

}  // namespace
}  // namespace penvale::test
