/*
 * Draws a ring of fading spokes and turns it by one spoke per timer tick. Visibility drives it:
 * being shown starts the timer and being hidden stops it, so a hidden spinner causes no ticks. A
 * tick only moves `leadingSpoke_` and asks for a repaint.
 */
#include "ui/kit/ActivityIndicatorView.h"

#include <QPainter>

#include "core/Localization.h"
#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr int side = 20;
constexpr int spokeCount = 8;
constexpr int millisecondsPerSpoke = 100;
// Points up from the centre. With its round cap it reaches 8.5 + 1.25 = 9.75, just inside half of
// `side`.
constexpr QLineF spoke(0, -4.5, 0, -8.5);
constexpr qreal spokeWidth = 2.5;
// The last of the eight spokes keeps an opacity of 1 - 7 * 0.11 = 0.23.
constexpr qreal fadePerSpoke = 0.11;
constexpr QColor gray(0x6C, 0x6C, 0x72);

}  // namespace

ActivityIndicatorView::ActivityIndicatorView(Style style, QWidget* parent) : QWidget(parent), style_(style) {
    setFixedSize(side, side);
    setAccessibleName(toQString(localized("accessibility_in_progress")));
    hide();
}

void ActivityIndicatorView::showEvent(QShowEvent*) {
    timer_.start(millisecondsPerSpoke, this);
}

void ActivityIndicatorView::hideEvent(QHideEvent*) {
    timer_.stop();
}

void ActivityIndicatorView::timerEvent(QTimerEvent*) {
    leadingSpoke_ = (leadingSpoke_ + 1) % spokeCount;
    update();
}

void ActivityIndicatorView::paintEvent(QPaintEvent*) {
    constexpr qreal degreesPerSpoke = 360.0 / spokeCount;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(style_ == Style::gray ? gray : QColor(Qt::white), spokeWidth, Qt::SolidLine, Qt::RoundCap));
    painter.translate(QRectF(rect()).center());
    painter.rotate(leadingSpoke_ * degreesPerSpoke);
    for (int behind = 0; behind < spokeCount; ++behind) {
        painter.setOpacity(1 - behind * fadePerSpoke);
        painter.drawLine(spoke);
        // Turning back puts the fainter spokes behind the clockwise motion.
        painter.rotate(-degreesPerSpoke);
    }
}

}  // namespace penvale
