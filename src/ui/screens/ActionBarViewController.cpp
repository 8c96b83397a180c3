/*
 * Stacks a selection badge over two buttons at fixed heights, so the layout's size hint, from
 * which the base class takes the height of the bar, follows from the visible parts and the
 * margins. A tap goes through a small closure to whichever public handler is set at that moment,
 * unless the bar is leaving. Each layout pass sets the margins first and then lets the base class
 * place the bar.
 */
#include "ui/screens/ActionBarViewController.h"

#include <utility>

#include <QPainter>
#include <QVBoxLayout>

#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Factories.h"
#include "ui/views/SelectionBadgeView.h"

namespace penvale {
namespace {

constexpr QMargins stackMargins(16, 16, 16, 8);
constexpr int stackSpacing = 8;
constexpr int buttonHeight = 50;
constexpr int badgeHeight = 34;

}  // namespace

ActionBarViewController::ActionBarViewController(bool isBarHidden, bool isSelectionBadgeVisible)
    : BottomBarViewController(isBarHidden),
      primaryButton_(new DynamicStylizableButton("", Penvale::appearance().buttons.primary)),
      secondaryButton_(new DynamicStylizableButton("", Penvale::appearance().buttons.secondary)),
      selectionBadgeView_(new SelectionBadgeView),
      gradientColor_(Penvale::appearance().views.main.backgroundColor) {
    auto* stack = makeLayout<QVBoxLayout>(this, stackMargins, stackSpacing);
    selectionBadgeView_->setFixedHeight(badgeHeight);
    stack->addWidget(selectionBadgeView_);
    setSelectionBadgeVisible(isSelectionBadgeVisible);

    const auto addButton = [&](Button& button, const std::function<void()>& handler) {
        button.setFixedHeight(buttonHeight);
        // The closure refers to the handler member itself, so a handler assigned after
        // construction is found. The copy keeps the function alive while it runs, even if it
        // replaces that member.
        button.setAction([this, &handler] {
            if (const auto action = handler; action && !this->isBarHidden()) action();
        });
        stack->addWidget(&button);
    };
    addButton(*primaryButton_, primaryActionHandler);
    addButton(*secondaryButton_, secondaryActionHandler);
}

void ActionBarViewController::setPrimaryActionTitle(std::string_view title) {
    primaryButton_->setTitle(title);
}

void ActionBarViewController::setSecondaryActionTitle(std::string_view title) {
    secondaryButton_->setTitle(title);
}

void ActionBarViewController::setSelectionBadgeVisible(bool isVisible) {
    selectionBadgeView_->setVisible(isVisible);
}

void ActionBarViewController::updateSelectionBadgeText(std::string text) {
    // Queued even on the main thread, so calls take effect in order. A text still waiting when the
    // bar is destroyed is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, text = std::move(text)] { selectionBadgeView_->setText(text); }, Qt::QueuedConnection);
}

void ActionBarViewController::viewDidLayoutSubviews() {
    // A regular width of 1000 adds 250 on each side, which with the margins of 16 leaves 468 for
    // the buttons. The margins must be set before the base class runs, because they change the
    // size hint it reads.
    const int side = horizontalSizeClass() == SizeClass::regular ? width() / 4 : 0;
    layout()->setContentsMargins(stackMargins + QMargins(side, 0, side, safeAreaInsets().bottom()));
    BottomBarViewController::viewDidLayoutSubviews();
}

void ActionBarViewController::paintEvent(QPaintEvent*) {
    if (gradientColor_) QPainter(this).fillRect(rect(), masked(*gradientColor_, makeButtonsOverlayLayer()));
}

}  // namespace penvale
