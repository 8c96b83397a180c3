/*
 * Taps the only action of a presented alert and waits until its handler has set the flag that the
 * test holds.
 */
#include "support/ScreenTest.h"
#include "ui/kit/AlertController.h"
namespace penvale::test {
TEST_F(ScreenTest, AnAlertRunsTheChosenAction) {
    bool chosen = false;
    present(std::make_unique<AlertController>("", "Sure?", AlertController::Style::alert,
                                              std::vector<AlertAction>{{"Yes", {}, [&] { chosen = true; }}}));
    tap("Yes");
    waitUntil([&] { return chosen; });
}
}  // namespace penvale::test
