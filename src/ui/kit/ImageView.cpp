/*
 * Measures icons and paints them centred in an area, tinted if they are masks. `ImageView` wraps
 * this as a widget that asks for the icon's natural size and draws without a tint.
 */
#include "ui/kit/ImageView.h"

#include <QPainter>

namespace penvale {
namespace {

void fillShape(QPixmap& pixmap, const QColor& color) {
    QPainter painter(&pixmap);
    // Keeps the transparency of what is already drawn and replaces only its colour, so the shape
    // survives.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
}

}  // namespace

QSize naturalSize(const QIcon& image) {
    if (image.isNull()) return {0, 0};
    // A scalable image of the host may name no size.
    constexpr QSize iconSize(24, 24);
    return image.availableSizes().value(0, iconSize);
}

void drawImage(QPainter& painter, const QIcon& image, const QRect& area, ContentMode mode,
               const std::optional<QColor>& tintColor) {
    QSize size = naturalSize(image);
    if (size.isEmpty() || area.isEmpty()) return;
    // A centred image is only ever shrunk: 48 by 24 in an area of 24 by 24 becomes 24 by 12, while
    // 16 by 16 stays. `scaleAspectFit` enlarges too.
    if (mode == ContentMode::scaleAspectFit || size.boundedTo(area.size()) != size) {
        size.scale(area.size(), Qt::KeepAspectRatio);
    }

    QPixmap pixmap = image.pixmap(size, painter.device()->devicePixelRatio());
    if (pixmap.isNull()) return;
    if (tintColor && image.isMask()) fillShape(pixmap, *tintColor);

    const QSize margin = (area.size() - size) / 2;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(area.topLeft() + QPoint(margin.width(), margin.height()), size), pixmap);
}

ImageView::ImageView(const std::optional<QIcon>& image, ContentMode mode, QWidget* parent)
    : QWidget(parent), image_(image.value_or(QIcon())), mode_(mode) {}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawImage(painter, image_, rect(), mode_);
}

}  // namespace penvale
