#pragma once

#include <optional>

#include <QColor>
#include <QIcon>
#include <QWidget>

namespace penvale {

enum class ContentMode {
    /// At its natural size, unless that does not fit.
    center,
    scaleAspectFit
};

/// The size that `image` was made for; empty for a null image.
QSize naturalSize(const QIcon& image);

/// Draws `image` in the middle of `area`. `tintColor` colours an image that is a mask.
void drawImage(QPainter& painter, const QIcon& image, const QRect& area, ContentMode mode,
               const std::optional<QColor>& tintColor = {});

class ImageView : public QWidget {
public:
    explicit ImageView(const std::optional<QIcon>& image = {}, ContentMode mode = ContentMode::center,
                       QWidget* parent = nullptr);

    QSize sizeHint() const override { return naturalSize(image_); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon image_;
    ContentMode mode_;
};

}  // namespace penvale
