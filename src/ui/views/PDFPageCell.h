#pragma once

#include <QImage>

#include <penvale/ui/SigvoAppearance.h>

#include "ui/kit/Button.h"
#include "ui/kit/PDFPage.h"

namespace penvale {

/// One page, scaled to the cell's width, within a thin border. The page is rendered when the cell is first painted.
class PDFPageCell : public Button {
public:
    PDFPageCell(PDFPage page, const SigvoAppearance::ViewAppearance& appearance, QWidget* parent);

    const PDFPage& page() const { return page_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PDFPage page_;
    SigvoAppearance::ViewAppearance appearance_;
    QImage image_;
    qreal renderedWidth_ = 0;
};

}  // namespace penvale
