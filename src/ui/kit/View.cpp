/*
 * Paints a box from stored values: each setter keeps its value and asks for a repaint, which draws
 * the fill and then the border over it. The opacity functions keep their value in a graphics
 * effect on the widget itself, so it works for widgets of other classes too.
 */
#include "ui/kit/View.h"

#include <algorithm>

#include <QGraphicsOpacityEffect>
#include <QPainter>

namespace penvale {
namespace {

// Limits the radius to half the shorter side, so 999 on an area of 80 by 40 gives 20, a pill. A
// negative radius becomes 0. The inner `max` keeps the upper bound valid when a wide border leaves
// an area of negative size.
void drawRounded(QPainter& painter, const QRectF& area, qreal radius) {
    const qreal fitting = std::clamp(radius, 0.0, std::max(0.0, std::min(area.width(), area.height()) / 2));
    painter.drawRoundedRect(area, fitting, fitting);
}

// Null if the widget has no effect or one of another kind.
QGraphicsOpacityEffect* opacityEffect(const QWidget& widget) {
    return qobject_cast<QGraphicsOpacityEffect*>(widget.graphicsEffect());
}

}  // namespace

void View::setBackgroundColor(const std::optional<QColor>& color) {
    backgroundColor_ = color;
    update();
}

void View::setBorder(const std::optional<QColor>& color, qreal width) {
    borderColor_ = color;
    borderWidth_ = width;
    update();
}

void View::setCornerRadius(qreal radius) {
    cornerRadius_ = radius;
    update();
}

void View::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A square edge stays sharp at a fractional scale, so that neighbours meet without a seam.
    painter.setRenderHint(QPainter::Antialiasing, cornerRadius_ > 0);
    if (backgroundColor_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*backgroundColor_);
        drawRounded(painter, rect(), cornerRadius_);
    }
    if (borderColor_ && borderWidth_ > 0) {
        // The pen is centred on its path, so the path moves in by half the width to keep the
        // border within the view. With a width of 2 and a radius of 8 it runs 1 inside with a
        // radius of 7, and its outer edge meets the corner of the fill.
        const qreal inset = borderWidth_ / 2;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(*borderColor_, borderWidth_));
        painter.setBrush(Qt::NoBrush);
        drawRounded(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), cornerRadius_ - inset);
    }
}

qreal alpha(const QWidget& widget) {
    const auto* effect = opacityEffect(widget);
    return effect ? effect->opacity() : 1;
}

void setAlpha(QWidget& widget, qreal alpha) {
    // An effect makes the widget paint through a buffer, which an opaque one can do without.
    if (alpha >= 1) {
        widget.setGraphicsEffect(nullptr);
        return;
    }
    // The widget owns its effect and deletes the one that is replaced, so a pointer to it must not
    // be kept across calls.
    if (!opacityEffect(widget)) widget.setGraphicsEffect(new QGraphicsOpacityEffect(&widget));
    opacityEffect(widget)->setOpacity(alpha);
}

}  // namespace penvale
