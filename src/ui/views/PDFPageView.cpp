/*
 * Paints a page as the texture of a rounded rectangle, then lets View paint on top of it. The
 * rendered image is kept until the width in device pixels changes.
 */
#include "ui/views/PDFPageView.h"

#include <utility>

#include <QPainter>

namespace penvale {

PDFPageView::PDFPageView(PDFPage page, const SigvoAppearance::ViewAppearance& appearance)
    : page_(std::move(page)), radius_(appearance.cornerRadius) {
    setBorder(appearance.borderColor, appearance.borderWidth);
    setCornerRadius(radius_);
}

void PDFPageView::paintEvent(QPaintEvent* event) {
    drawPage();
    View::paintEvent(event);
}

void PDFPageView::drawPage() {
    const qreal pixelWidth = width() * devicePixelRatioF();
    // The width is noted even if rendering yields a null image, so a failed page stays white
    // instead of being tried at each paint.
    if (std::exchange(renderedWidth_, pixelWidth) != pixelWidth) {
        image_ = page_.render(pixelWidth / page_.size().width());
    }

    QBrush paper(Qt::white);
    if (!image_.isNull()) {
        paper.setTextureImage(image_);
        // A texture is measured in image pixels: 800 of them across a view 400 wide need a scale
        // of 0.5.
        paper.setTransform(QTransform::fromScale(qreal(width()) / image_.width(), qreal(height()) / image_.height()));
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(rect(), radius_, radius_);
}

}  // namespace penvale
