#pragma once

#include <QImage>

#include <penvale/ui/SigvoAppearance.h>

#include "ui/kit/PDFPage.h"
#include "ui/kit/View.h"

namespace penvale {

/// One page, scaled to the view's width, within a thin border. The page is rendered when the view is first painted.
class PDFPageView : public View {
public:
    PDFPageView(PDFPage page, const SigvoAppearance::ViewAppearance& appearance);

    const PDFPage& page() const { return page_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawPage();

    PDFPage page_;
    qreal radius_;
    QImage image_;
    qreal renderedWidth_ = 0;
};

}  // namespace penvale
