/*
 * Drives the PIN keypad and the biometry offer with simulated taps, keys and time, and checks what
 * can be seen and what reaches their handlers. The fixture turns each action of the keypad into a
 * string and appends it to one list, so a test can compare order and number of reports at once.
 * The dots are read from the widgets themselves, which shows an entry that has not been reported
 * yet. The offer is tested on its own, without that fixture.
 */
#include <gmock/gmock.h>

#include "support/ScreenTest.h"
#include "ui/kit/Button.h"
#include "ui/kit/ImageView.h"
#include "ui/screens/BiometrySuggestionViewController.h"
#include "ui/screens/PasswordViewController.h"
#include "ui/views/DotsSetView.h"

namespace penvale::test {
namespace {

using Keypad = PasswordViewController;
using testing::ElementsAre;
using testing::IsEmpty;

/// The visible dots, such as "**----", with a space between the two entries.
std::string dots() {
    std::string picture;
    for (const DotsSetView* row : findAll<DotsSetView>()) {
        if (!picture.empty()) picture += ' ';
        for (const DotView* dot : row->dots()) picture += dot->isActive() ? '*' : '-';
    }
    return picture;
}

class PasswordScreen : public ScreenTest {
protected:
    Keypad& show(Keypad::Options options) {
        options.prompt = "PIN";
        return presentInNavigation(std::make_unique<Keypad>(options, [this](Keypad&, const Keypad::Action& action) {
            const auto* provided = std::get_if<Keypad::Provided>(&action);
            // The names follow the order of the alternatives in Keypad::Action. The empty first
            // one keeps the place of Provided, whose password is reported instead, so a reordered
            // variant needs a reordered list.
            const std::array names{"", "canceled", "forgot", "biometry"};
            reports.emplace_back(provided ? provided->password.view() : names[action.index()]);
        }));
    }

    std::vector<std::string> reports;
};

TEST_F(PasswordScreen, TakesEveryDigitFromTheKeypadAndFromTheKeyboard) {
    show({.length = 20});
    tap("Delete the last digit");
    // Eleven digits go in and one is deleted, leaving 0123456789. The keyboard adds 987653, since
    // the x is ignored, and Backspace takes the 3. These 15 digits and 43210 make the 20 that
    // trigger the report.
    for (const char digit : std::string("01234567897")) tap({&digit, 1});
    tap("Delete the last digit");
    type("98x7653");
    press(Qt::Key_Backspace);
    EXPECT_THAT(reports, IsEmpty());
    type("43210");
    EXPECT_THAT(reports, ElementsAre("01234567899876543210"));
}

TEST_F(PasswordScreen, TakesNothingBetweenAnEntryAndTheEndOfItsReset) {
    Keypad& keypad = show({.length = 4, .showForgotPin = true});
    type("123456");
    press(Qt::Key_Backspace);
    click(waitFor("Forgot your PIN?"));
    keypad.prefill("0000");
    // With time stopped the reset is begun but not finished, so the 9 still falls into the locked
    // phase and all four dots stay filled.
    withTimeStopped([&] { keypad.reset(); });
    type("9");
    EXPECT_EQ(dots(), "****");

    keypad.reset();
    waitUntil([] { return dots() == "----"; });
    type("56");
    EXPECT_EQ(dots(), "**--");
    tap("Forgot your PIN?");
    EXPECT_THAT(reports, ElementsAre("1234", "forgot"));
}

TEST_F(PasswordScreen, ProvidesANewPasswordOnlyWhenItIsRepeated) {
    const Keypad& keypad = show({.mode = Keypad::Mode::creation, .length = 3});
    const auto isMarked = [&] { return !findAll<ImageView>(&keypad).empty(); };
    type("123");
    EXPECT_EQ(dots(), "*** ---");
    EXPECT_TRUE(isMarked());
    press(Qt::Key_Backspace);
    EXPECT_EQ(dots(), "**-");
    EXPECT_FALSE(isMarked());

    // The first entry still holds 12, so the 3 completes it and 124 is the repetition. The two
    // differ, which clears both without a report.
    type("3124");
    waitUntil([] { return dots() == "---"; });
    EXPECT_THAT(reports, IsEmpty());
    // The second 456 confirms the first and is reported. The remaining six digits must not start
    // another round.
    type("456456456456");
    EXPECT_THAT(reports, ElementsAre("456"));
}

TEST_F(PasswordScreen, ReportsAPrefillOnceAndLaterWhateverIsTypedMeanwhile) {
    Keypad& keypad = show({.length = 4, .biometryType = BiometryType::touchID});
    EXPECT_FALSE(isShown("Touch ID"));
    // Passing a biometry type does not show the button by itself, so the test shows it by hand.
    keypad.keyboardView().buttonBiometry()->show();
    type("1");
    tap("Touch ID");
    EXPECT_EQ(dots(), "*---");

    // The prefill replaces the typed 1 and fills the dots at once, but its report comes later.
    // Input in between must neither change nor repeat it.
    keypad.prefill("2580");
    EXPECT_THAT(reports, ElementsAre("biometry"));
    press(Qt::Key_Backspace);
    EXPECT_EQ(dots(), "****");
    type("1");
    waitUntil([&] { return reports.size() > 1; });
    EXPECT_THAT(reports, ElementsAre("biometry", "2580"));
}

TEST_F(PasswordScreen, ReportsNothingAfterAClose) {
    Keypad& keypad = show({.length = 4});
    keypad.prefill("2580");
    press(Qt::Key_Escape);
    tap("Close");
    // Long enough for the report of the prefill to arrive if closing had not called it off.
    letTimePass(Seconds(2));
    EXPECT_THAT(reports, ElementsAre("canceled"));
}

TEST_F(PasswordScreen, FitsTheLongestCodeIntoASmallPhone) {
    show({.length = Keypad::maximumLength});
    resize({320, 568});
    EXPECT_EQ(frameOf(waitFor<KeyboardView>()).size(), QSize(256, 286));

    QRect room = host.rect();
    room.setTop(frameOf(waitFor("PIN")).bottom());
    room.setBottom(frameOf(waitFor<KeyboardView>()).top());
    // Collects the frames of the dots already visited, so that an overlap between any two of them
    // is noticed.
    QRegion taken;
    ASSERT_EQ(findAll<DotView>().size(), Keypad::maximumLength);
    for (const DotView* dot : findAll<DotView>()) {
        EXPECT_TRUE(room.contains(frameOf(*dot)) && !taken.intersects(frameOf(*dot)));
        // A dot that is clipped or covered has a smaller visible region than its own rectangle.
        EXPECT_EQ(dot->visibleRegion(), QRegion(dot->rect()));
        taken += frameOf(*dot);
    }
    EXPECT_TRUE(host.rect().contains(frameOf(waitFor("0"))));
}

using BiometryOffer = ScreenTest;

TEST_F(BiometryOffer, LaysOutItsCardAndReportsEachAnswer) {
    using Offer = BiometrySuggestionViewController;
    std::vector<Offer::Action> answers;
    const Offer& offer = present(std::make_unique<Offer>(
        BiometryType::touchID, [&](Offer&, Offer::Action action) { answers.push_back(action); }));
    const ImageView& picture = *findAll<ImageView>(&offer).at(0);
    EXPECT_EQ(picture.size(), QSize(165, 165));
    // The host is 375 wide and 812 high here: 40 + 295 + 40 fills the width, and the lower button
    // ends at 768 + 44 = 812.
    EXPECT_EQ(frameOf(waitFor("Enable")), QRect(40, 700, 295, 44));
    EXPECT_EQ(frameOf(waitFor("Not now")), QRect(16, 768, 343, 44));

    resize({1200, 500});
    EXPECT_GT(frameOf(picture).top(), frameOf(waitFor("Use Touch ID instead of your PIN?")).bottom());
    EXPECT_LT(frameOf(picture).bottom(), frameOf(waitFor("Enable")).top());

    // The offer does not close itself after an answer, so one instance can give all three. Escape
    // counts as declining.
    tap("Enable");
    tap("Not now");
    press(Qt::Key_Escape);
    EXPECT_THAT(answers, ElementsAre(Offer::Action::confirmed, Offer::Action::declined, Offer::Action::declined));
}

}  // namespace
}  // namespace penvale::test
