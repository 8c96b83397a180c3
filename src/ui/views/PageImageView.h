#pragma once

#include <vector>

#include <QImage>
#include <QWidget>

namespace penvale {

/// Shows a large picture, fitted into a frame that may lie anywhere in or beyond the view, and smooth at any size.
class PageImageView : public QWidget {
public:
    using QWidget::QWidget;

    void setImage(const QImage& image);

    const QRectF& imageFrame() const { return frame_; }
    void setImageFrame(const QRectF& frame);

    /// What the picture covers of `frame` when it is fitted into it.
    QRectF fitted(const QRectF& frame) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// The picture, then copies that halve it again and again: a painter skips pixels when it shrinks by more.
    std::vector<QImage> levels_;
    QRectF frame_;
};

}  // namespace penvale
