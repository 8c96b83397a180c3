/*
 * Gives custom-painted buttons one way to be pressed and shared focus and state drawing. The
 * mouse, Space and Enter all end in Qt's `clicked` signal, which the constructor connects to the
 * stored action. The subclasses paint their content at `stateOpacity` and then call
 * `drawFocusRing`.
 */
#include "ui/kit/Button.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>

#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr QColor focusRingColor(0x2F, 0x7C, 0xF6);
constexpr qreal plainCornerRadius = 10;
constexpr int titlePadding = 8;
constexpr int smallestTapSide = 44;

}  // namespace

Button::Button(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        // A copy, because the action may replace itself.
        if (const auto action = action_) action();
    });
}

void Button::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space: QAbstractButton::keyPressEvent(event); break;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // A held key repeats its press event, and only the first one may click. Space is left
            // to Qt, which clicks on release.
            if (!event->isAutoRepeat()) click();
            break;
        // Ignored keys travel on to the parent widget.
        default: event->ignore();
    }
}

void Button::drawFocusRing(QPainter& painter, qreal cornerRadius) const {
    if (!hasFocus()) return;
    constexpr qreal inset = focusRingWidth / 2.0;
    // A pen is centred on its path, so moving the path in by half the width keeps the whole ring
    // inside the widget.
    const QRectF ring = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // A radius above half the shorter side would not fit: a ring 30 by 16 gets 8 instead of 10.
    const qreal radius = std::min({cornerRadius, ring.width() / 2, ring.height() / 2});
    // The painter may still have the dimmed opacity of a pressed button.
    painter.setOpacity(1);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(focusRingColor, focusRingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(ring, radius, radius);
}

qreal Button::stateOpacity() const {
    constexpr qreal dimmed = 0.4;
    return isDown() || !isEnabled() ? dimmed : 1;
}

TextButton::TextButton(std::string_view title, const QFont& font, const QColor& color, QWidget* parent)
    : Button(parent), font_(font), color_(color) {
    setText(toQString(title));
}

QSize TextButton::sizeHint() const {
    return {QFontMetrics(font_).horizontalAdvance(text()) + 2 * titlePadding, smallestTapSide};
}

void TextButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(stateOpacity());
    painter.setFont(font_);
    painter.setPen(color_);
    // Only half of the padding in `sizeHint` is taken off, so a button of that width has 8 to
    // spare before its title is shortened.
    painter.drawText(rect(), Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, width() - titlePadding));
    drawFocusRing(painter, plainCornerRadius);
}

ImageButton::ImageButton(const std::optional<QIcon>& image, std::string_view accessibleName, QWidget* parent)
    : Button(parent) {
    setImage(image);
    setAccessibleName(toQString(accessibleName));
}

void ImageButton::setTintColor(const std::optional<QColor>& color) {
    tintColor_ = color;
    // The tint is unknown to `QAbstractButton`, so the repaint has to be asked for.
    update();
}

void ImageButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setOpacity(stateOpacity());
    drawImage(painter, icon(), rect(), ContentMode::center, tintColor_);
    drawFocusRing(painter, plainCornerRadius);
}

}  // namespace penvale
