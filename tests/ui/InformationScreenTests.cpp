/*
 * Checks the geometry, input and dismissal of the action bar, the information screen, the overlay
 * and the pull-up sheets by presenting them in a test window and reading frames, colours and a
 * journal of handler calls. ActionBarTest puts a screen under a bar and keeps plain pointers to
 * the bar and its navigation controller, which belong to the presented hierarchy. PullUpTest sets
 * insets at the top and bottom of the screen. The expected numbers follow from a window of 375 by
 * 812, or 1024 by 768 after a resize to desktopSize.
 */
#include <thread>

#include <gmock/gmock.h>

#include "core/Localization.h"
#include "support/ScreenTest.h"
#include "ui/TestScreen.h"
#include "ui/kit/ActivityIndicatorView.h"
#include "ui/kit/ImageView.h"
#include "ui/screens/ActionBarViewController.h"
#include "ui/screens/InfoViewController.h"
#include "ui/screens/OperationInfoViewController.h"
#include "ui/screens/OverlayViewController.h"
#include "ui/screens/ProcessingNavigationController.h"
#include "ui/theme/Styling.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/KeyValueCell.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;

constexpr QMargins notchedInsets(0, 44, 0, 34);

KeyValueRows numberedRows(int count) {
    KeyValueRows rows;
    for (int row = 1; row <= count; ++row) rows.push_back({"Key", "Value " + std::to_string(row)});
    return rows;
}

class ActionBarTest : public ScreenTest {
protected:
    template <class Screen>
    Screen& presentUnderBar(std::unique_ptr<Screen> screen, bool isBarHidden = false) {
        // The pointer is taken before the move, which leaves made empty. Only the primary action
        // gets a handler, so a tap on Decline adds nothing to the journal.
        auto made = std::make_unique<ActionBarViewController>(isBarHidden, false);
        bar = made.get();
        bar->setPrimaryActionTitle("Confirm");
        bar->setSecondaryActionTitle("Decline");
        bar->primaryActionHandler = [this] { journal.emplace_back("confirm"); };
        auto holder = std::make_unique<ProcessingNavigationController>(std::move(made));
        navigation = holder.get();
        return presentInNavigation(std::move(screen), std::move(holder));
    }

    int barHeight() {
        settle();
        return bar->barHeight().wrappedValue();
    }

    ActionBarViewController* bar = nullptr;
    ProcessingNavigationController* navigation = nullptr;
    Journal journal;
};

TEST_F(ActionBarTest, IsAsHighAsItsRowsAndHalfAsWideInRegularWidth) {
    presentUnderBar(std::make_unique<TestScreen>());
    // The primary row takes 16 + 50 + 8 = 74 and the second one 58 more, which makes 132 and puts
    // the first button at 812 - 132 + 16 = 696.
    EXPECT_EQ(barHeight(), 132);
    EXPECT_EQ(frameOf(bar->primaryButton()), QRect(16, 696, 343, 50));

    bar->setSelectionBadgeVisible(true);
    std::thread([&] { bar->updateSelectionBadgeText("1 of 2"); }).join();
    waitFor("1 of 2");
    EXPECT_EQ(barHeight(), 174);

    bar->setSelectionBadgeVisible(false);
    bar->secondaryButton().hide();
    EXPECT_EQ(barHeight(), 74);
    overlay.setSafeAreaInsets(notchedInsets);
    // The inset at the bottom adds its 34 to the 74 of the single row.
    EXPECT_EQ(barHeight(), 108);

    resize(desktopSize);
    // Half of 1024 is 512, centred from 256; the margins of 16 leave 480 from 272.
    EXPECT_EQ(frameOf(bar->primaryButton()), QRect(272, 676, 480, 50));
}

TEST_F(ActionBarTest, TakesTheTouchesWithinItAndNoOthers) {
    auto screen = std::make_unique<TestScreen>();
    screen->addButton("Behind", [&] { journal.emplace_back("behind"); }).setMinimumHeight(768);
    const TestScreen& behind = presentUnderBar(std::move(screen));

    // The bar begins at 812 - 132 = 680, so a click one pixel higher still reaches the button
    // behind it.
    click({100, 679});
    click({100, 680});
    tap("Decline");
    tap("Confirm");
    type("1");
    EXPECT_THAT(journal, ElementsAre("behind", "confirm"));
    EXPECT_EQ(behind.typed, "1");
}

TEST_F(ActionBarTest, WithholdsItsActionsFromTheMomentItStartsToLeave) {
    presentUnderBar(std::make_unique<TestScreen>(), true);
    EXPECT_FALSE(isShown("Confirm"));
    EXPECT_EQ(barHeight(), 132);

    std::thread([&] { bar->changeVisibility(false, true); }).join();
    waitUntil([&] { return frameOf(*bar).top() == 680; });

    // At this speed the bar is still in view when the tap comes, so an empty journal means that
    // the action was withheld, not that the bar had gone.
    setAnimationSpeed(0.001);
    bar->changeVisibility(true, true);
    setAnimationSpeed(Desktop::animationSpeed);
    tap("Confirm");
    EXPECT_THAT(journal, ElementsAre());

    bar->changeVisibility(false, false);
    tap("Confirm");
    EXPECT_THAT(journal, ElementsAre("confirm"));
}

TEST_F(ActionBarTest, NavigationAnnouncesEachScreenThatComesIntoView) {
    presentUnderBar(std::make_unique<TestScreen>("list"));
    const auto note = [&](const std::string& when) {
        // Copies the prefix, since the handler outlives the call that got it as a reference.
        return [=, this](ViewController& screen) { journal.push_back(when + screen.navigationItem().title); };
    };
    navigation->onNavigationControllerWillShow = note("will show ");
    navigation->onNavigationControllerDidShow = note("did show ");

    navigation->pushViewController(std::make_unique<TestScreen>("viewer"));
    EXPECT_THAT(journal, ElementsAre("will show viewer"));
    tap("Confirm");
    tap("Back");
    settle();
    EXPECT_THAT(journal,
                ElementsAre("will show viewer", "did show viewer", "confirm", "will show list", "did show list"));
}

TEST_F(ActionBarTest, InformationRowsStartBelowTheHeadingAndEndAboveTheBar) {
    const std::string heading = "A heading that is much too long for one line of a telephone";
    auto& screen = presentUnderBar(std::make_unique<InfoViewController>(heading, numberedRows(30)));
    const auto cells = findAll<KeyValueCell>();
    ASSERT_EQ(cells.size(), 30U);
    EXPECT_GT(waitFor(heading).height(), 40);
    // QRect::bottom() is the last row of pixels inside, hence the 1 before the gap of 12.
    EXPECT_EQ(frameOf(*cells.front()).top(), frameOf(waitFor(heading)).bottom() + 1 + 12);

    bar->setSelectionBadgeVisible(true);
    waitUntil([&] {
        // Pressed again on each try, as a scroll from before the bar's growth to 174 would stop
        // short.
        press(Qt::Key_End);
        return frameOf(*cells.back()).bottom() + 1 == 812 - 174;
    });
    EXPECT_TRUE(cells.back()->isAncestorOf(findWidget("Value 30")));

    tap("Close");
    screen.cancelAction = [&] { journal.emplace_back("cancel"); };
    tap("Close");
    EXPECT_THAT(journal, ElementsAre("cancel"));
    EXPECT_FALSE(screen.isBeingDismissed());
}

TEST_F(ScreenTest, TheOverlaysSpinnerStandsOutAgainstItsColour) {
    using Style = ActivityIndicatorView::Style;
    auto& color = Penvale::appearance().views.overlay.backgroundColor;
    // The appearance is shared, so the colour is copied here and put back when the test ends.
    const ScopeGuard restore([&, original = color] { color = original; });

    const std::pair<std::optional<QColor>, Style> cases[] = {
        {Qt::white, Style::gray}, {Qt::darkBlue, Style::white}, {std::nullopt, Style::gray}};
    for (const auto& [background, style] : cases) {
        color = background;
        present(std::make_unique<OverlayViewController>());
        EXPECT_EQ(waitFor<ActivityIndicatorView>().indicatorStyle(), style);
        if (background) {
            EXPECT_EQ(colorAt({5, 5}), *background);
        }
    }
}

class FixedSheet : public PullUpViewController {
public:
    explicit FixedSheet(int shownHeight) : shownHeight_(shownHeight) {}

    int requestCount = 0;

protected:
    int contentHeight() const override { return shownHeight_ - 20; }
    // Only counts the request, so the sheet stays and can be dragged again.
    void tryToDismiss() override { ++requestCount; }

private:
    int shownHeight_;
};

class PullUpTest : public ScreenTest {
protected:
    PullUpTest() { overlay.setSafeAreaInsets(notchedInsets); }

    static int panelTop() { return frameOf(waitFor<ImageView>()).top(); }
};

TEST_F(PullUpTest, RestsAsHighAsItsContentWithinTheScreenAlsoAfterAResize) {
    present(std::make_unique<FixedSheet>(2000));
    EXPECT_EQ(panelTop(), 88);
    present(std::make_unique<FixedSheet>(300));
    // Content of 280 and 20 more make a sheet of 300, so it begins at 812 - 300 = 512.
    EXPECT_EQ(panelTop(), 512);
    resize({600, 400});
    EXPECT_EQ(panelTop(), 100);
}

TEST_F(PullUpTest, AsksToLeaveAfterADragOfMoreThanAQuarterOfTheSafeArea) {
    const auto& sheet = present(std::make_unique<FixedSheet>(300));
    const QPoint grip(180, 520);

    // The safe area is 812 - 44 - 34 = 734 high and a quarter of it 183.5, so 183 springs back
    // while the 184 below asks to leave.
    for (const int distance : {183, -400}) {
        drag(grip, {0, distance});
        waitUntil([] { return panelTop() == 512; });
    }
    drag({180, 560}, {0, 240});
    click({180, 560});
    EXPECT_EQ(sheet.requestCount, 0) << "The content neither drags nor dismisses";

    drag(grip, {0, 184});
    EXPECT_EQ(sheet.requestCount, 1);
    waitUntil([] { return panelTop() == 704; });
}

TEST_F(PullUpTest, TheOperationSheetShowsAllItsRowsAndLeavesTheDismissalToItsOwner) {
    int requestCount = 0;
    KeyValueRows rows = numberedRows(2);
    rows.push_back({"Purpose", std::string(120, 'x')});
    // The owner lets the first request pass, which the click above the panel makes, and dismisses
    // on the second, from Escape. The QPointer becomes null once the sheet is deleted.
    const QPointer sheet = &present(std::make_unique<OperationInfoViewController>(rows, [&](auto& asking) {
        if (++requestCount == 2) asking.dismiss();
    }));

    int rowsHeight = 0;
    for (const auto* cell : findAll<KeyValueCell>()) rowsHeight += cell->height();
    EXPECT_EQ(812 - panelTop(), waitFor(localized("operation_info_title")).height() + rowsHeight + 80);

    click({180, 100});
    EXPECT_FALSE(sheet->isBeingDismissed());
    press(Qt::Key_Escape);
    waitUntil([&] { return !sheet; });
}

}  // namespace
}  // namespace penvale::test
