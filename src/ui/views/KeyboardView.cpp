/*
 * Lays out a three-column keypad and turns presses into actions. On-screen keys and handleKey meet
 * in handleInput, which passes the action to the handler, or drops it while none is set. The
 * biometry key exists only if the device has a biometry type, and starts hidden.
 */
#include "ui/views/KeyboardView.h"

#include <array>
#include <string>

#include <QGridLayout>
#include <QKeyEvent>

#include "core/Localization.h"
#include "ui/kit/Button.h"
#include "ui/theme/Styling.h"

namespace penvale {
namespace {

constexpr int keySide = 64;
constexpr int columnSpacing = 32;
constexpr int rowSpacing = 10;
constexpr int columns = 3;
constexpr int lastRow = 3;

}  // namespace

KeyboardView::KeyboardView(BiometryType biometryType, QWidget* parent)
    : QWidget(parent), grid_(makeLayout<QGridLayout>(this)) {
    // In a right-to-left application the grid would otherwise be mirrored, with 3 where 1 belongs.
    setLayoutDirection(Qt::LeftToRight);
    grid_->setHorizontalSpacing(columnSpacing);
    grid_->setVerticalSpacing(rowSpacing);

    const auto& images = Penvale::appearance().images;
    const std::array digitImages{images.num0Button, images.num1Button, images.num2Button, images.num3Button,
                                 images.num4Button, images.num5Button, images.num6Button, images.num7Button,
                                 images.num8Button, images.num9Button};
    // Place 0 puts digit 1 at row 0, column 0, and place 8 puts digit 9 at row 2, column 2. Zero
    // does not fit this rule and is added by itself, beneath 8.
    const auto addDigit = [&](int digit, int row, int column) {
        addKey(digitImages[digit], std::to_string(digit), Digit{digit}, row, column);
    };

    // In reading order, which Tab follows.
    for (int place = 0; place < lastRow * columns; ++place) addDigit(place + 1, place / columns, place % columns);
    // Without biometry the cell left of zero stays empty, and zero keeps its place in the middle
    // column.
    if (biometryType != BiometryType::none) {
        const auto& image = biometryType == BiometryType::faceID ? images.faceIdButton : images.touchIdButton;
        buttonBiometry_ = addKey(image, rawValue(biometryType), Biometry{}, lastRow, 0);
        buttonBiometry_->hide();
    }
    addDigit(0, lastRow, 1);
    addKey(images.deleteButton, localized("accessibility_delete"), Delete{}, lastRow, 2);
}

bool KeyboardView::handleKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Backspace) {
        handleInput(Delete{});
        return true;
    }
    if (event.key() < Qt::Key_0 || event.key() > Qt::Key_9) return false;
    // A digit key held down is consumed but counts once, whereas a held Backspace goes on
    // deleting.
    if (!event.isAutoRepeat()) handleInput(Digit{event.key() - Qt::Key_0});
    return true;
}

Button* KeyboardView::addKey(const std::optional<QIcon>& image, std::string_view name, Action action, int row,
                             int column) {
    auto* key = new ImageButton(image, name, this);
    key->setFixedSize(keySide, keySide);
    key->setAction([this, action] { handleInput(action); });
    grid_->addWidget(key, row, column);
    return key;
}

void KeyboardView::handleInput(const Action& action) const {
    if (actionHandler_) actionHandler_(action);
}

}  // namespace penvale
