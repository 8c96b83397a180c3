/*
 * Checks how screens are presented, pushed, dismissed and scrolled, and how alerts, labels and
 * animations behave. Screens and completions of a test write into one journal, so a single
 * comparison covers the order of life cycle calls and callbacks. Reading the journal first lets
 * the transitions finish and then empties it, so each check sees just what came after the one
 * before. Guarded pointers show when a dismissed screen has really been deleted.
 */
#include <gmock/gmock.h>

#include <QScrollBar>

#include "support/ScreenTest.h"
#include "ui/TestScreen.h"
#include "ui/kit/AlertController.h"
#include "ui/kit/Label.h"
#include "ui/kit/ScrollView.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;

class ViewControllerTest : public ScreenTest {
protected:
    std::unique_ptr<TestScreen> screen(const std::string& name) { return std::make_unique<TestScreen>(name, &journal); }
    // The text is captured by value because the completion runs long after this call has returned.
    Completion note(const std::string& text) {
        return [=, this] { journal.push_back(text); };
    }

    /// What has been noted since the last call, once the transitions are over.
    Journal news() {
        settle();
        return std::exchange(journal, {});
    }

    Journal journal;
};

TEST_F(ViewControllerTest, OnlyAFullScreenPresentationMakesTheScreenBeneathDisappear) {
    TestScreen& first = present(screen("first"));
    EXPECT_THAT(news(), ElementsAre("first loaded", "first will appear", "first appeared"));

    const QPointer second = &present(screen("second"));
    EXPECT_THAT(news(), ElementsAre("first will disappear", "second loaded", "second will appear", "first disappeared",
                                    "second appeared"));
    EXPECT_EQ(frameOf(*second), host.rect());

    second->dismiss(true, note("done"));
    EXPECT_THAT(news(), ElementsAre("second will disappear", "first will appear", "second disappeared",
                                    "first appeared", "done"));
    // Deletion may come later than the completion, so it is waited for.
    waitUntil([&] { return !second; });

    auto card = screen("card");
    // A card over the current context leaves the screen beneath visible, so "first" must get no
    // life cycle call at all.
    card->setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    present(std::move(card)).dismiss();
    EXPECT_THAT(news(), testing::Each(testing::StartsWith("card")));
    EXPECT_TRUE(first.isVisible());
}

TEST_F(ViewControllerTest, TransitionsWaitTheirTurnAndASecondDismissalCountsForNothing) {
    // These screens have no journal, so the list below holds completions alone.
    auto lower = std::make_unique<TestScreen>();
    auto upper = std::make_unique<TestScreen>();
    const QPointer first = lower.get();
    const QPointer second = upper.get();
    // The calls are made without waiting, so they queue up. Dismissing the first screen takes the
    // second along; later requests to either of the two have no effect, and their completions do
    // not run.
    overlay.rootViewController().present(std::move(lower), true, note("first shown"));
    first->present(std::move(upper), true, note("second shown"));
    first->dismiss(true, note("dismissed"));
    first->dismiss(true, note("dismissed again"));
    second->dismiss(true, note("dismissed after its presenter"));
    first->present(screen("too late"), true, note("shown too late"));
    overlay.rootViewController().present(std::make_unique<TestScreen>(), false, note("third shown"));

    EXPECT_THAT(news(), ElementsAre("first shown", "second shown", "dismissed", "third shown"));
    waitUntil([&] { return !first && !second; });
    EXPECT_EQ(findAll<TestScreen>().size(), 1U);
}

TEST_F(ViewControllerTest, NoInputArrivesDuringATransition) {
    auto made = std::make_unique<TestScreen>();
    const Button& button = made->addButton("Leave", note("pressed"));
    TestScreen& shown = present(std::move(made));

    // The dismissal starts almost at a standstill and is therefore still under way when the click
    // and the key arrive. The normal speed is restored at once for what follows.
    setAnimationSpeed(0.001);
    shown.dismiss();
    setAnimationSpeed(Desktop::animationSpeed);
    click(button);
    type("1");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(shown.typed, "");
}

TEST_F(ViewControllerTest, AScreenMayBeDismissedFromItsOwnCallback) {
    auto made = std::make_unique<TestScreen>();
    const QPointer shown = made.get();
    made->addButton("Leave", [&] {
        shown->dismiss(false, note("gone"));
        // The button's handler is still running here, so the screen that owns the button must not
        // be deleted yet.
        EXPECT_TRUE(shown);
    });
    presentInNavigation(std::move(made));

    tap("Leave");
    waitUntil([&] { return !shown; });
    EXPECT_THAT(news(), ElementsAre("gone"));
    EXPECT_TRUE(findAll<NavigationController>().empty());
}

TEST_F(ViewControllerTest, NavigationPushesAndGoesBackByButtonOrEscape) {
    TestScreen& root = presentInNavigation(screen("root"));
    root.setLeftBarButtonItem(BarButtonItem{"Close", note("close")});
    NavigationController& navigation = *root.navigationController();
    // The navigation bar takes the upper 44 of 812 points, which leaves 768.
    EXPECT_EQ(frameOf(root), QRect(0, 44, 375, 768));
    news();

    navigation.pushViewController(screen("middle"));
    EXPECT_THAT(news(), ElementsAre("root will disappear", "middle loaded", "middle will appear", "root disappeared",
                                    "middle appeared"));
    const QPointer middle = &waitFor<TestScreen>();
    // A click on the title must not take the keyboard away from the screen.
    click(waitFor("middle"));
    type("1");
    EXPECT_EQ(middle->typed, "1");
    EXPECT_FALSE(isShown("Close"));

    navigation.pushViewController(screen("top"));
    tap("Back");
    waitFor("middle");
    press(Qt::Key_Escape);
    // One step back too many: Back has removed "top" and Escape "middle", and the root must stay.
    navigation.popViewController();
    waitUntil([&] { return !middle; });
    news();
    EXPECT_EQ(frameOf(root), QRect(0, 44, 375, 768));

    type("2");
    press(Qt::Key_Escape);
    // The root has received neither the earlier 1 nor anything else typed for "middle". Escape on
    // the root acts as its left bar button.
    EXPECT_EQ(root.typed, "2");
    EXPECT_THAT(news(), ElementsAre("close"));
}

TEST_F(ViewControllerTest, AnAlertRunsOneHandlerAfterItHasGone) {
    const auto ask = [&](AlertController::Style style) {
        // Looks for the button while the handler runs: a handler called before the alert has gone
        // would note "too early".
        const Completion yes = [&] { journal.emplace_back(isShown("Yes") ? "too early" : "yes"); };
        present(std::make_unique<AlertController>(
            "", std::string(5000, 'x'), style,
            std::vector<AlertAction>{{"Yes", {}, yes}, {"No", AlertAction::Style::cancel, note("no")}}));
    };
    const QPoint beside(2, 2);

    ask(AlertController::Style::alert);
    // A click outside does nothing to an alert, while the action sheet below takes it as its
    // cancel action.
    click(beside);
    EXPECT_TRUE(host.rect().contains(frameOf(waitFor("No")))) << "A long message scrolls";
    // The position is taken beforehand because the second click must not depend on finding the
    // button again. It may not run the handler twice.
    const QPoint yes = frameOf(waitFor("Yes")).center();
    click(yes);
    click(yes);
    EXPECT_THAT(news(), ElementsAre("yes"));

    ask(AlertController::Style::alert);
    press(Qt::Key_Escape);
    EXPECT_THAT(news(), ElementsAre("no"));

    ask(AlertController::Style::actionSheet);
    click(beside);
    EXPECT_THAT(news(), ElementsAre("no"));
}

TEST_F(ViewControllerTest, AScrollViewFollowsWheelKeysIndicatorAndFinger) {
    auto made = std::make_unique<TestScreen>();
    auto* view = new ScrollView;
    made->layout()->addWidget(view);
    for (int row = 0; row < 60; ++row) view->column().addWidget(&made->addButton("Row", note("tapped")));
    present(std::move(made));
    QScrollBar& bar = *view->verticalScrollBar();
    const QPoint middle = host.rect().center();

    turnWheel(middle, -1);
    EXPECT_GT(bar.value(), 0);
    press(Qt::Key_End);
    EXPECT_EQ(bar.value(), bar.maximum());
    // Starts at the right edge near the bottom, where the indicator is after End, and pulls it up
    // to the beginning.
    drag({370, 800}, {0, -700});
    EXPECT_EQ(bar.value(), 0);

    touch(middle);
    EXPECT_THAT(news(), ElementsAre("tapped"));
    // A finger that moves scrolls the view and must not press the row on which it started.
    touch(middle, {0, -200});
    waitUntil([&] { return bar.value() > 100; });
    EXPECT_THAT(news(), ElementsAre());
}

TEST(Label, ShowsMarkupAsTextAndBreaksInsideALongWord) {
    const int oneLine = Label("x").heightForWidth(100);
    // Read as markup, the break would add a line; as plain text it all fits into one.
    EXPECT_EQ(Label("<h1>a</h1><br>b").heightForWidth(1000), oneLine);
    // The brackets must be drawn too, so the text is wider than the same letters without them.
    EXPECT_GT(Label("<h1>a</h1>").sizeHint().width(), Label("h1a/h1").sizeHint().width());
    EXPECT_GT(Label(std::string(40, '0')).heightForWidth(100), 3 * oneLine);
    EXPECT_GT(Label("a\nb").heightForWidth(1000), oneLine);
}

TEST(Animator, OnlyWhatIsStillWantedCompletes) {
    std::string completed;
    qreal progress = -1;
    const Animation animation{Seconds(0.1), [&](qreal value) { progress = value; }};
    Animator replaced;
    replaced.start(animation, [&] { completed += "replaced"; });
    // The temporary animator is destroyed at the end of this statement, and its completion with
    // it. The context object in the next line is lost in the same way before its timer can fire.
    Animator().start(animation, [&] { completed += "destroyed"; });
    after(Seconds(0), QObject(), [&] { completed += "orphaned"; });
    replaced.start(animation, [&] { completed += "last"; });
    // Starting reports a progress of 0 at once, before any time has passed; the variable began at
    // -1.
    EXPECT_EQ(progress, 0);

    waitUntil([&] { return !replaced.isRunning(); });
    EXPECT_EQ(completed, "last");
    EXPECT_EQ(progress, 1);
}

}  // namespace
}  // namespace penvale::test
