/*
 * Covers a host window with an OverlayWindow and checks that the overlay takes the input, follows
 * the host, and goes when it is removed or the host closes. BusyHost counts what gets through to
 * it, while the fixture's cover() installs the overlay, counts the reports of its closing and
 * keeps a QPointer that becomes null with the overlay. Removal and closing are separate ends: a
 * removal runs its own completion and leaves the closing count at zero. The last tests turn to the
 * application itself, with its look, its main queue and its key window.
 */
#include <thread>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include "platform/Application.h"
#include "platform/NotificationCenter.h"
#include "support/ScreenTest.h"
#include "ui/TestScreen.h"
#include "ui/kit/AlertController.h"
#include "ui/screens/InfoViewController.h"

namespace penvale::test {
namespace {

/// A host with a text field, a button and shortcuts, which counts whatever reaches it.
class BusyHost : public HostWindow {
public:
    BusyHost() {
        auto* column = new QVBoxLayout(this);
        column->addWidget(field);
        column->addWidget(button);
        connect(button, &QPushButton::clicked, [this] { ++inputCount; });
        for (const char* keys : {"Ctrl+S", "Esc"}) {
            // An application shortcut fires whichever widget has the focus, so the overlay has to
            // hold it back itself.
            new QShortcut(
                QKeySequence(keys), this, [this] { ++inputCount; }, Qt::ApplicationShortcut);
        }
        runEventLoopOnce();
        field->setFocus();
    }

    // Made without a parent, like the button; the host's layout takes both over in the
    // constructor.
    QLineEdit* field = new QLineEdit;
    QPushButton* button = new QPushButton("Host");
    int inputCount = 0;
    std::function<bool()> agreesToClose = [] { return true; };

protected:
    // Qt hands an unaccepted event on to the parent, so input that the overlay lets pass is
    // counted here.
    void mousePressEvent(QMouseEvent*) override { ++inputCount; }
    void wheelEvent(QWheelEvent*) override { ++inputCount; }
    void keyPressEvent(QKeyEvent*) override { ++inputCount; }
    void closeEvent(QCloseEvent* event) override { event->setAccepted(agreesToClose()); }
};

class OverlayWindowTest : public testing::Test {
protected:
    /// The report of the host's end is posted, and needs the fixture.
    void TearDown() override {
        host.reset();
        runEventLoopOnce();
    }

    TestScreen& cover() {
        auto root = std::make_unique<TestScreen>();
        TestScreen& screen = *root;
        overlay = &OverlayWindow::cover(*host, std::move(root), [this] { ++closings; });
        return screen;
    }

    std::unique_ptr<BusyHost> host = std::make_unique<BusyHost>();
    QPointer<OverlayWindow> overlay;
    int closings = 0;
};

TEST_F(OverlayWindowTest, TakesAllInputAndGivesItBack) {
    const TestScreen& screen = cover();
    click(*host->button);
    turnWheel({5, 5}, 1);
    press(Qt::Key_S, Qt::ControlModifier);
    press(Qt::Key_Escape);
    press(Qt::Key_Tab);
    type("1");
    host->field->setFocus();
    type("2");
    EXPECT_EQ(host->inputCount, 0);
    EXPECT_EQ(host->field->text(), "");
    // Only the end is compared, as the keys pressed earlier may also have left text.
    EXPECT_TRUE(screen.typed.ends_with("12")) << screen.typed;

    bool isRemoved = false;
    overlay->remove(true, [&] { isRemoved = true; });
    waitUntil([&] { return isRemoved && !overlay; });
    type("3");
    EXPECT_EQ(host->field->text(), "3");
    click(*host->button);
    press(Qt::Key_Escape);
    // The click on the button and the Esc shortcut make two.
    EXPECT_EQ(host->inputCount, 2);
    EXPECT_EQ(closings, 0);
}

TEST_F(OverlayWindowTest, TabGoesRoundTheUsableButtonsOfTheScreenInFront) {
    std::string pressed;
    cover().addButton("covered", [&] { pressed += "covered"; });
    auto front = std::make_unique<TestScreen>();
    front->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    for (const char* title : {"a", "b", "c", "d"}) {
        front->addButton(title, [&, title] { pressed += title; }).setEnabled(*title != 'b');
    }
    overlay->rootViewController().present(std::move(front), false);

    // Nothing has the focus yet, so this presses nothing. The four tabs then reach a, c, d and a
    // again, passing over the disabled b, and the step back from a goes round to d.
    press(Qt::Key_Return);
    for (int turn = 0; turn < 4; ++turn) {
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
    }
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Return);
    EXPECT_EQ(pressed, "acdad");

    findWidget("d")->hide();
    press(Qt::Key_Space);
    EXPECT_EQ(pressed, "acdad") << "No button inherits the focus";
}

TEST_F(OverlayWindowTest, FollowsTheHostAndStaysAboveItsNewWidgets) {
    const TestScreen& screen = cover();
    host->resize(desktopSize);
    // A child made later is stacked on top and lies at the origin, so it would cover the point (5,
    // 5) if the overlay did not come to the front again.
    auto* late = new QPushButton(host.get());
    late->show();
    waitUntil([&] { return screen.size() == desktopSize && host->childAt(5, 5) == &screen; });
}

TEST(OverlayWindow, DoesNotBecomeAPaneOfASplitter) {
    QSplitter host;
    host.addWidget(new QWidget);
    host.resize(phoneSize);
    activate(host);
    // A splitter turns a child widget into a pane by itself, which would raise the count to 2 and
    // squeeze the overlay.
    const OverlayWindow& overlay = OverlayWindow::cover(host, std::make_unique<TestScreen>());
    settle();
    EXPECT_EQ(host.count(), 1);
    EXPECT_EQ(overlay.geometry(), host.rect());
}

TEST_F(OverlayWindowTest, GoesOnlyWhenTheHostAgreesToClose) {
    cover();
    host->agreesToClose = [] { return false; };
    host->close();
    runEventLoopOnce();
    host->hide();
    host->show();
    ASSERT_TRUE(overlay && overlay->isVisible());

    // Agrees only after a nested event loop has run, as a host does that asks in a dialog; quit()
    // makes exec() return 0. Events handled meanwhile must not add a second report.
    host->agreesToClose = [] {
        QEventLoop dialog;
        QTimer::singleShot(1, &dialog, &QEventLoop::quit);
        return dialog.exec() == 0;
    };
    QTimer::singleShot(0, host.get(), &QWidget::close);
    waitUntil([&] { return !overlay && closings > 0; });
    EXPECT_EQ(closings, 1);
}

TEST_F(OverlayWindowTest, ReportsAHostThatIsDestroyedDuringATransition) {
    cover().present(std::make_unique<TestScreen>(), true, [] { ADD_FAILURE() << "The presentation completed"; });
    host.reset();
    waitUntil([&] { return closings == 1; });
    EXPECT_FALSE(overlay);
}

TEST_F(OverlayWindowTest, ARemovalCompletesOnceEvenIfTheHostGoesFirst) {
    cover();
    int completions = 0;
    overlay->remove(true, [&] { ++completions; });
    overlay->remove(true, [&] { ++completions; });
    host.reset();
    waitUntil([&] { return completions > 0; });
    settle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(closings, 0);
}

TEST_F(OverlayWindowTest, ANoticeOutlastsTheWindowBeneathIt) {
    cover();
    Application::shared()->present({"Title", "<b>Message</b>", "OK"});
    waitFor("<b>Message</b>");
    overlay->remove(false);
    // The notice is still up and has to keep this key from the host; the field later holds only
    // the 2.
    type("1");

    tap("OK");
    waitUntil([] { return findAll<OverlayWindow>().empty(); });
    type("2");
    EXPECT_EQ(host->field->text(), "2");
}

TEST(OverlayWindow, LooksTheSameWhateverTheHostsStyle) {
    const auto picture = [] {
        // A stage of its own for each picture, so that the widgets are built under the settings in
        // force at that moment.
        Stage stage;
        stage.presentInNavigation(std::make_unique<InfoViewController>("Heading", KeyValueRows(20, {"Key", "Value"})));
        stage.present(std::make_unique<AlertController>("Title", "Message", AlertController::Style::alert,
                                                        std::vector<AlertAction>{{"OK"}}));
        return stage.host.grab().toImage();
    };
    const QImage plain = picture();

    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setPalette(QPalette(Qt::darkGray, Qt::black));
    QApplication::setFont(QFont("DejaVu Serif", 20, QFont::Black, true));
    EXPECT_TRUE(picture() == plain);

    qApp->setStyleSheet("QWidget { background: #202020; color: red; border: 3px solid red; padding: 9px; font: 30px }");
    EXPECT_TRUE(picture() == plain);
    // A style sheet on the application reaches widgets made later too, so it must not stay for the
    // following tests.
    qApp->setStyleSheet({});
}

/// Set by a task that is posted while the program is still being loaded.
bool hasEarlyTaskRun = false;
// Runs during static initialisation, before main() starts; the comma expression posts the task and
// yields true for the constant. The flag becomes true only if the task is held until qApp exists.
[[maybe_unused]] const bool isEarlyTaskPosted = (onMainQueue([] { hasEarlyTaskRun = qApp != nullptr; }), true);

TEST(QtApplication, RunsTasksInOrderOnTheEventLoopAlsoThoseFromBeforeIt) {
    EXPECT_TRUE(hasEarlyTaskRun);

    std::vector<int> order;
    const auto post = [&](int number) {
        onMainQueue([&order, number, main = qApp->thread()] {
            EXPECT_EQ(QThread::currentThread(), main);
            order.push_back(number);
        });
    };
    post(1);
    // The join completes this post before the check below, and the first post is already made, so
    // 1 has to run before 2.
    std::thread(post, 2).join();
    EXPECT_TRUE(order.empty());
    waitUntil([&] { return order == std::vector{1, 2}; });
}

TEST(QtApplication, FollowsTheKeyWindowAndTheLifeCycle) {
    std::vector<Notification> posted;
    std::vector<NotificationCenter::Token> tokens;
    for (const auto each :
         {Notification::windowDidBecomeKey, Notification::didEnterBackground, Notification::willEnterForeground}) {
        tokens.push_back(NotificationCenter::default_().addObserver(each, [&, each] { posted.push_back(each); }));
    }
    const auto waitForNotification = [&](Notification wanted) {
        waitUntil([&] { return std::ranges::count(posted, wanted) > 0; });
        // Forgets what has come so far, so that the next wait is not met by an old notification.
        posted.clear();
    };
    EXPECT_FALSE(Application::shared()->hasKeyWindow());

    HostWindow first;
    waitForNotification(Notification::windowDidBecomeKey);
    HostWindow second;
    EXPECT_EQ(keyWindow(), &second);

    posted.clear();
    second.hide();
    waitForNotification(Notification::didEnterBackground);
    EXPECT_EQ(keyWindow(), &first);
    activate(first);
    waitForNotification(Notification::willEnterForeground);
}

}  // namespace
}  // namespace penvale::test
