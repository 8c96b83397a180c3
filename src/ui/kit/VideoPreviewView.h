#pragma once

#include <QImage>
#include <QWidget>

namespace penvale {

/// Shows the latest frame of a camera so that it fills the view, cutting off what sticks out.
class VideoPreviewView : public QWidget {
public:
    using QWidget::QWidget;

    void setFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage frame_;
};

}  // namespace penvale
