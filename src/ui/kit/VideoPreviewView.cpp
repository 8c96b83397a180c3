/*
 * Keeps the latest frame and scales it anew at each paint; a null frame paints nothing.
 */
#include "ui/kit/VideoPreviewView.h"

#include <QPainter>

namespace penvale {

void VideoPreviewView::setFrame(const QImage& frame) {
    frame_ = frame;
    update();
}

void VideoPreviewView::paintEvent(QPaintEvent*) {
    if (frame_.isNull()) return;
    // A frame of 640 by 480 in a view of 300 by 300 becomes 400 by 300, and loses 50 on each side.
    QRectF target({}, QSizeF(frame_.size()).scaled(size(), Qt::KeepAspectRatioByExpanding));
    target.moveCenter(QRectF(rect()).center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, frame_);
}

}  // namespace penvale
