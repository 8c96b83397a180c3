/*
 * Feeds the QR scanner with pictures from fake cameras and checks which codes reach its handler,
 * when the camera runs and which message is shown. Most scanner tests put a FakeCamera in place
 * before the scanner is made; the one on timing installs its own source, which delivers a frame
 * only on request. The approval dialog is tested the other way round: its code is read back from a
 * grab of the window, and its buttons are pressed in different states.
 */
#include <gmock/gmock.h>

#include <QPointer>

#include "support/FakeCamera.h"
#include "support/ScreenTest.h"
#include "ui/kit/ActivityIndicatorView.h"
#include "ui/kit/Button.h"
#include "ui/screens/ApprovingQRViewController.h"
#include "ui/screens/QRScannerViewController.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;

constexpr auto normalMessage = "Show a code";

std::unique_ptr<QRScannerViewController> makeScanner() {
    auto scanner = std::make_unique<QRScannerViewController>();
    scanner->setNormalMessage(normalMessage);
    return scanner;
}

/// Hands the scanner a frame at each call, and nothing in between.
class FrameFeed final : public FrameSource {
public:
    Status status() override { return Status::available; }

    // The caller owns the returned stream, and its lifetime is the subscription: destroying it
    // ends the delivery. Only a guarded pointer is kept here.
    std::unique_ptr<QObject> open(Receiver receiver) override {
        receiver_ = std::move(receiver);
        auto stream = std::make_unique<QObject>();
        stream_ = stream.get();
        return stream;
    }

    void show(const QImage& frame) const {
        // The pointer turns null when the scanner drops its stream. Without the check, a late
        // frame would call a receiver whose scanner may be gone.
        if (stream_) receiver_.onFrame(frame);
    }

private:
    Receiver receiver_;
    QPointer<QObject> stream_;
};

using QRScanner = ScreenTest;

TEST_F(QRScanner, HandsOverCodesUntilItsHandlerStopsTheCamera) {
    // The Cyrillic letters check that text outside ASCII comes through the code unchanged.
    const std::string json = R"({"type": "NewDev", "data": {"name": "Телефон Ани"}})";
    FakeCamera camera;
    std::vector<std::string> texts;
    // The return value says whether scanning is over. "first" gives false, so the camera goes on
    // and finds the second code, which was put in view during the call; that one gives true and
    // stops the camera.
    presentInNavigation(makeScanner()).setRecognizeActionHandler([&](auto&, const std::string& text) {
        texts.push_back(text);
        camera.showQRCode(json);
        return text == json;
    });
    EXPECT_TRUE(isShown(normalMessage));

    camera.showQRCode("first");
    waitUntil([&] { return !camera.isRunning(); });
    EXPECT_THAT(texts, ElementsAre("first", json));
}

TEST_F(QRScanner, HoldsBackACodeThatIsInViewFromTheStart) {
    FakeCamera camera;
    camera.showQRCode("early");
    std::unique_ptr<QRScannerViewController> scanner;
    // Only the construction runs with time stopped. The code is in view throughout, yet the
    // handler must not hear of it, even ten seconds later.
    withTimeStopped([&] { scanner = makeScanner(); });
    scanner->setRecognizeActionHandler([](auto&, const std::string&) {
        ADD_FAILURE() << "The code came before its time";
        return true;
    });
    presentInNavigation(std::move(scanner));
    // Reading the code from the window proves that the scanner had the picture, so the silence of
    // the handler is not due to a missing frame.
    waitUntil([&] { return recognizeQRCode(host.grab().toImage()) == "early"; });
    letTimePass(Seconds(10));
}

TEST_F(QRScanner, WaitsAgainAfterACodeWithoutText) {
    constexpr int side = 300;
    const QImage bytes = qrPictureOfBytes({0x00, 0x9F, 0x81, 0xFF, 0x13}, side);
    const QImage text = qrPicture("read", side);
    // The test needs a code that is found but yields no text. If the bytes were readable as text,
    // the rest would prove nothing.
    ASSERT_TRUE(findQRCode(bytes) && !findQRCode(bytes)->text);
    const auto camera = std::make_shared<FrameFeed>();
    // The initializer installs the feed at once and keeps the previous source. The guard puts that
    // back on every way out, a failed assertion included.
    const ScopeGuard restore([previous = FrameSource::install(camera)] { FrameSource::install(previous); });
    // Slow enough that both frames are surely examined within one wait.
    setAnimationSpeed(Desktop::animationSpeed / 10);
    const ScopeGuard resume([] { setAnimationSpeed(Desktop::animationSpeed); });

    std::vector<std::string> texts;
    presentInNavigation(makeScanner()).setRecognizeActionHandler([&](auto&, const std::string& text) {
        texts.push_back(text);
        return false;
    });
    // Lets the scanner's opening wait pass, so that the textless code is looked at and starts a
    // new one.
    letTimePass(Seconds(2));
    camera->show(bytes);
    bool isWaitOver = false;
    // Marks a moment within the new wait. If the readable code were reported before it, the
    // textless code would not have caused a wait.
    after(Seconds(1.5), host, [&] { isWaitOver = true; });
    // The condition feeds the frame again at each poll, because one that arrives during the wait
    // is passed over and this source sends nothing by itself.
    waitUntil([&] {
        camera->show(text);
        return !texts.empty();
    });
    EXPECT_TRUE(isWaitOver);
    EXPECT_THAT(texts, ElementsAre("read"));
}

TEST_F(QRScanner, TakesANormalMessageThatComesLate) {
    const FakeCamera camera;
    auto& scanner = presentInNavigation(makeScanner());
    scanner.setNormalMessage("Hold the code still");
    EXPECT_TRUE(isShown("Hold the code still"));
}

TEST_F(QRScanner, RunsTheCameraOnlyWhileItIsInView) {
    const FakeCamera camera;
    auto& scanner = presentInNavigation(makeScanner());
    // The scanner leaves its dismissal to this handler; Close does no more than call it.
    scanner.setCancelActionHandler([&] { scanner.dismiss(); });
    ViewController& cover = present(std::make_unique<ViewController>());
    EXPECT_FALSE(camera.isRunning());
    cover.dismiss();
    settle();
    EXPECT_TRUE(camera.isRunning());
    tap("Close");
    EXPECT_FALSE(camera.isRunning());
}

TEST_F(QRScanner, KeepsTellingWhyThereIsNoPicture) {
    const std::vector<std::pair<FrameSource::Status, std::string>> cases{
        {FrameSource::Status::notAuthorized, "The app may not use the camera. Allow it in the system settings."},
        {FrameSource::Status::notFound, "No camera was found. Connect one and try again."}};
    for (const auto& [status, message] : cases) {
        const FakeCamera camera(status);
        QRScannerViewController& screen = present(makeScanner());
        // A message set later must not replace the reason why there is no picture.
        screen.setNormalMessage("Too late to hide the reason");
        letTimePass(Seconds(2));
        EXPECT_TRUE(isShown(message));
        EXPECT_FALSE(camera.isRunning());
        screen.dismiss(false);
    }

    // A camera that fails after it has started must end with a message too, and the scanner has to
    // let go of it.
    FakeCamera camera;
    presentInNavigation(makeScanner());
    camera.breakDown();
    waitUntil([&] { return !camera.isRunning(); });
    letTimePass(Seconds(2));
    EXPECT_TRUE(isShown("The camera cannot be started"));
}

using ApprovingQR = ScreenTest;

TEST_F(ApprovingQR, ShowsACodeThatScansAtAnySize) {
    presentInNavigation(std::make_unique<ApprovingQRViewController>(qrImageData("approve me")));
    // The last size is wider than high, so the height limits the code there.
    for (const QSize size : {phoneSize, desktopSize, QSize(700, 400)}) {
        resize(size);
        EXPECT_EQ(recognizeQRCode(host.grab().toImage()), "approve me");
    }
}

TEST_F(ApprovingQR, LeavesOnlyTheBarButtonDuringACheck) {
    using Dialog = ApprovingQRViewController;
    std::vector<Dialog::Action> actions;
    Dialog& dialog = presentInNavigation(std::make_unique<Dialog>(Bytes{1, 2, 3}));
    dialog.setActionHandler([&](Dialog::Action action) { actions.push_back(action); });
    // Clicks the buttons inside the dialog, then presses Escape, and returns the actions of this
    // round alone. After a failure the two buttons give check and later, and Escape adds a second
    // later; during a check Escape is the one source left.
    const auto pressAll = [&] {
        actions.clear();
        for (const auto* button : findAll<Button>(&dialog)) click(*button);
        press(Qt::Key_Escape);
        return actions;
    };

    dialog.setState(Dialog::Checking{});
    waitFor<ActivityIndicatorView>();
    EXPECT_THAT(pressAll(), ElementsAre(Dialog::Action::later));

    dialog.setState(Dialog::Failed{"Not yet"});
    waitFor("Not yet");
    EXPECT_THAT(findAll<ActivityIndicatorView>(), testing::IsEmpty());
    EXPECT_THAT(pressAll(), ElementsAre(Dialog::Action::check, Dialog::Action::later, Dialog::Action::later));

    dialog.setState(Dialog::New{});
    // The old message may stay visible for a moment after the state has changed, hence the wait.
    waitUntil([] { return !isShown("Not yet"); });
}

}  // namespace
}  // namespace penvale::test
