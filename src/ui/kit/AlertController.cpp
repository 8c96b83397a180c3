/*
 * Builds a dimmed backdrop and a white panel that stacks optional texts above one button per
 * action. The constructor creates the views, `viewDidLayoutSubviews` sizes them, and `setProgress`
 * alone places and fades the panel. Both transitions and the layout go through `setProgress`,
 * which remembers its last value in `progress_`. A chosen action is handed to `dismiss` as the
 * completion, so its handler runs after the dismissal.
 */
#include "ui/kit/AlertController.h"

#include <algorithm>

#include <QVBoxLayout>

#include "ui/kit/Button.h"
#include "ui/kit/Font.h"
#include "ui/kit/GestureRecognizer.h"
#include "ui/kit/Label.h"
#include "ui/kit/ScrollView.h"

namespace penvale {
namespace {

constexpr Seconds transitionDuration{0.25};
constexpr QColor dimmingColor(0x00, 0x04, 0x1B, 0x73);
constexpr QColor textColor(0x00, 0x04, 0x1B);
constexpr QColor actionColor(0x0A, 0x66, 0xE0);
constexpr QColor separatorColor(0xE2, 0xE4, 0xEC);
constexpr qreal cornerRadius = 14;
constexpr int margin = 8;
constexpr QMargins textMargins(16, 20, 16, 20);
constexpr int titleFontSize = 17;
constexpr int messageFontSize = 15;

struct Metrics {
    int width;
    int buttonHeight;
};

Metrics metricsOf(AlertController::Style style) {
    return style == AlertController::Style::alert ? Metrics{300, 48} : Metrics{420, 56};
}

bool isCancel(const AlertAction& action) {
    return action.style == AlertAction::Style::cancel;
}

}  // namespace

// The backdrop is created before the panel, so the panel lies on top and its touches do not reach
// the backdrop. Both are children of this controller, which owns them.
AlertController::AlertController(std::string_view title, std::string_view message, Style style,
                                 std::vector<AlertAction> actions)
    : style_(style), actions_(std::move(actions)), dimmingView_(new View(this)), panel_(new View(this)) {
    setModalPresentationStyle(ModalPresentationStyle::overCurrentContext);
    dimmingView_->setBackgroundColor(dimmingColor);
    panel_->setBackgroundColor(Qt::white);
    panel_->setCornerRadius(cornerRadius);
    makeLayout<QVBoxLayout>(panel_);

    if (!title.empty() || !message.empty()) addTexts(title, message);
    for (const AlertAction& action : actions_) addButton(action);
    // Only an action sheet reacts to a tap beside it; an alert waits for a button or Escape.
    if (style == Style::actionSheet) {
        (new GestureRecognizer(*dimmingView_))->onTap = [this](QPointF) { performEscape(); };
    }
}

void AlertController::setAlertTitle(std::string_view title) {
    titleLabel_->setText(title);
    // The new title may wrap onto a different number of lines, so the heights are worked out
    // again.
    viewDidLayoutSubviews();
}

void AlertController::viewDidLayoutSubviews() {
    dimmingView_->setGeometry(rect());
    const QRect area = safeArea().marginsRemoved(QMargins() + margin);
    const Metrics metrics = metricsOf(style_);
    const int panelWidth = std::min(metrics.width, area.width());
    if (texts_) {
        // Buttons keep their full height and the texts scroll in what is left. An area 600 high
        // with two alert buttons leaves 600 - 2 * (48 + 8) = 488. The margin counted per button
        // more than covers its separator.
        const int room = area.height() - static_cast<int>(actions_.size()) * (metrics.buttonHeight + margin);
        // With many actions the room can be negative, hence the lower bound of 0.
        texts_->setFixedHeight(std::max(0, std::min(texts_->columnHeight(panelWidth), room)));
    }
    panel_->resize(panelWidth, panel_->sizeHint().height());
    // The panel's position depends on its size, so it is placed again at the current progress,
    // even in the middle of a transition.
    setProgress(progress_);
}

void AlertController::performEscape() {
    // Without a cancel action, Escape and a tap on the backdrop do nothing.
    const auto cancel = std::ranges::find_if(actions_, isCancel);
    if (cancel != actions_.end()) dismiss(true, cancel->handler);
}

Animation AlertController::presentationAnimation() {
    return {transitionDuration, [this](qreal progress) { setProgress(progress); }, QEasingCurve::OutCubic};
}

Animation AlertController::dismissalAnimation() {
    // An animation's progress runs from 0 to 1, so it is turned round here to take the panel from
    // shown to hidden.
    return {transitionDuration, [this](qreal progress) { setProgress(1 - progress); }};
}

void AlertController::addTexts(std::string_view title, std::string_view message) {
    texts_ = new ScrollView;
    texts_->column().setContentsMargins(textMargins);
    texts_->column().setSpacing(margin);
    panel_->layout()->addWidget(texts_);

    if (!title.empty()) titleLabel_ = addText(title, systemFont(titleFontSize, QFont::DemiBold));
    if (!message.empty()) addText(message, systemFont(messageFontSize));
}

Label* AlertController::addText(std::string_view text, const QFont& font) {
    auto* label = new Label(text);
    label->setTextFont(font);
    label->setTextColor(textColor);
    label->setAlignment(Qt::AlignCenter);
    texts_->column().addWidget(label);
    return label;
}

void AlertController::addButton(const AlertAction& action) {
    // The line goes above a button unless the button is the first thing in the panel, as happens
    // without texts.
    if (panel_->layout()->count() > 0) {
        auto* separator = new View;
        separator->setBackgroundColor(separatorColor);
        separator->setFixedHeight(1);
        panel_->layout()->addWidget(separator);
    }
    const QFont font = systemFont(titleFontSize, isCancel(action) ? QFont::DemiBold : QFont::Normal);
    auto* button = new TextButton(action.title, font, actionColor);
    button->setFixedHeight(metricsOf(style_).buttonHeight);
    button->setAction([this, handler = action.handler] { dismiss(true, handler); });
    panel_->layout()->addWidget(button);
}

void AlertController::setProgress(qreal progress) {
    progress_ = progress;
    setAlpha(*dimmingView_, progress);
    const QRect area = safeArea();
    const int x = area.x() + (area.width() - panel_->width()) / 2;
    const bool isCentered = style_ == Style::alert || horizontalSizeClass() == SizeClass::regular;
    setAlpha(*panel_, isCentered ? progress : 1);
    if (isCentered) {
        panel_->move(x, area.y() + (area.height() - panel_->height()) / 2);
    } else {
        // The way from just below the lower edge to the resting place. With a panel 200 high and
        // no inset it is 208: at progress 0 the panel's top is at the lower edge, and at 1 a gap
        // of 8 stays beneath it.
        const int travel = safeAreaInsets().bottom() + margin + panel_->height();
        panel_->move(x, height() - qRound(travel * progress));
    }
}

}  // namespace penvale
