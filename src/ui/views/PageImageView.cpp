/*
 * Keeps a picture together with ever smaller copies, and paints from the smallest one that still
 * has enough pixels for the area on screen. A new frame costs a repaint but no scaling of the
 * copies.
 */
#include "ui/views/PageImageView.h"

#include <algorithm>

#include <QPainter>

namespace penvale {
namespace {

constexpr int smallestLevelSide = 128;

}  // namespace

void PageImageView::setImage(const QImage& image) {
    levels_.clear();
    if (!image.isNull()) levels_.push_back(image);
    // A picture of 1000 x 600 gives 500 x 300, 250 x 150 and 125 x 75, where the shorter side ends
    // the loop.
    while (!levels_.empty() && std::min(levels_.back().width(), levels_.back().height()) > smallestLevelSide) {
        levels_.push_back(
            levels_.back().scaled(levels_.back().size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    update();
}

void PageImageView::setImageFrame(const QRectF& frame) {
    frame_ = frame;
    update();
}

QRectF PageImageView::fitted(const QRectF& frame) const {
    if (levels_.empty()) return frame;
    QRectF area({}, QSizeF(levels_.front().size()).scaled(frame.size(), Qt::KeepAspectRatio));
    area.moveCenter(frame.center());
    return area;
}

void PageImageView::paintEvent(QPaintEvent*) {
    if (levels_.empty()) return;
    const QRectF area = fitted(frame_);
    const QImage* best = &levels_.front();
    for (const QImage& level : levels_) {
        // Widths fall along the list, so the last match is the smallest sufficient copy; if none
        // matches, the full picture stays.
        if (level.width() >= area.width() * devicePixelRatioF()) best = &level;
    }

    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(area, *best);
}

}  // namespace penvale
