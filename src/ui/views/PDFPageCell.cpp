#include "ui/views/PDFPageCell.h"

#include <QPainter>

namespace penvale {

PDFPageCell::PDFPageCell(PDFPage page, const SigvoAppearance::ViewAppearance& appearance, QWidget* parent)
    : Button(parent), page_(std::move(page)), appearance_(appearance) {}

void PDFPageCell::paintEvent(QPaintEvent*) {
    const qreal pixelWidth = width() * devicePixelRatioF();
    if (std::exchange(renderedWidth_, pixelWidth) != pixelWidth)
        image_ = page_.render(pixelWidth / page_.size().width());

    QBrush paper(Qt::white);
    if (!image_.isNull()) {
        paper.setTextureImage(image_);
        paper.setTransform(QTransform::fromScale(qreal(width()) / image_.width(), qreal(height()) / image_.height()));
    }

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const qreal radius = appearance_.cornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(rect(), radius, radius);

    if (appearance_.borderColor && appearance_.borderWidth > 0) {
        const qreal inset = appearance_.borderWidth / 2;
        painter.setPen(QPen(*appearance_.borderColor, appearance_.borderWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
    }
    drawFocusRing(painter, radius);
}

}  // namespace penvale
