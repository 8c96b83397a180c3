/*
 * Declares a button that owns its page view as a child widget and hands out the page held there,
 * so no second copy is kept here.
 */
#pragma once

#include "ui/kit/Button.h"
#include "ui/views/PDFPageView.h"

namespace penvale {

/// A page that can be tapped.
class PDFPageCell : public Button {
public:
    PDFPageCell(PDFPage page, const SigvoAppearance::ViewAppearance& appearance, QWidget* parent);

    const PDFPage& page() const { return pageView_->page(); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PDFPageView* pageView_;
};

}  // namespace penvale
