/*
 * Supplies the shared steps and the closing checks of the flow tests. The host's window is filled
 * by a button that counts its clicks, so a click that raises the count proves that nothing lies
 * over the window. Teardown first makes sure that the flows have reported, then lets late replies
 * in, and last looks for leftovers.
 */
#include "flows/FlowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>

#include "keys/HandlesManager.h"
#include "provider/KeyTable.h"
#include "ui/flows/MainCoordinator.h"
#include "ui/kit/OverlayWindow.h"
#include "ui/screens/PasswordViewController.h"

namespace penvale::test {

void typePin(std::string_view digits) {
    const KeyboardView& keys = waitFor<PasswordViewController>().keyboardView();
    // The keypad ignores the mouse for a while after it appears, and digits typed then would be
    // lost.
    waitUntil([&] { return !keys.testAttribute(Qt::WA_TransparentForMouseEvents); });
    type(digits);
}

void choosePin(std::string_view digits) {
    waitFor("Choose a PIN");
    type(digits);
    type(digits);
}

FlowFixture::FlowFixture() : host(std::make_unique<HostWindow>()) {
    auto* button = new QPushButton("The host's button", host.get());
    button->setGeometry(host->rect());
    button->show();
    QObject::connect(button, &QPushButton::clicked, [this] { ++hostClicks_; });
}

void FlowFixture::TearDown() {
    // A failed assertion leaves `TearDown` here, so the checks below run only after every flow has
    // reported.
    for (const auto& hasReported : flowsHaveReported_) ASSERT_TRUE(hasReported()) << "A flow has not reported";

    // A reply that comes after the end must free its keys, and must not be reported.
    server.release();
    HandlesManager::main().clear();
    EXPECT_NO_THROW(waitUntil([] { return KeyTable::count() == 0; })) << "A key handle is left";
    runEventLoopOnce();

    EXPECT_EQ(MainCoordinator::child(), nullptr);
    // A test may have destroyed the window, and then there is nothing left to click.
    if (!host) return;
    host->show();
    EXPECT_FALSE(isCovered());
    EXPECT_TRUE(isHostUsable());
}

bool FlowFixture::isCovered() const {
    return !findAll<OverlayWindow>(host.get()).empty();
}

bool FlowFixture::isHostUsable() {
    const int before = hostClicks_;
    click(QPoint(10, host->height() / 2));
    return hostClicks_ > before;
}

void FlowFixture::waitForRequest(std::string_view targetPart) const {
    waitUntil([&] { return !requestsTo(targetPart).empty(); });
}

std::vector<sandbox::Exchange> FlowFixture::requestsTo(std::string_view targetPart) const {
    auto requests = server.requests();
    std::erase_if(requests, [&](const auto& each) { return each.target.find(targetPart) == std::string::npos; });
    return requests;
}

void FlowFixture::expectMainQueue() {
    EXPECT_EQ(QThread::currentThread(), QApplication::instance()->thread());
}

}  // namespace penvale::test
