#pragma once

#include "ui/kit/PDFPage.h"
#include "ui/kit/ViewController.h"

namespace penvale {

class PageImageView;
struct Pan;

/// One page over the whole window, to be zoomed by a pinch or by Ctrl and the wheel. It dismisses itself on Escape, and
/// when the unzoomed page is flicked up or down.
class PDFPagePreviewViewController : public ViewController {
public:
    /// `bounds` is where the page is in the window: the preview grows out of it and shrinks back into it.
    PDFPagePreviewViewController(PDFPage page, const QRect& bounds);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void performEscape() override { dismiss(); }
    Animation presentationAnimation() override;
    Animation dismissalAnimation() override;

    bool event(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void pan(const Pan& pan);
    void drag(const Pan& pan);

    /// Keeps the part of the page under `anchor` where it is.
    void zoom(qreal factor, const QPointF& anchor);

    /// Moves the zoomed page, as far as its edges allow.
    void scrollPage(const QPointF& distance);

    /// From the present state to the one given.
    Animation transition(Seconds duration, const QRectF& frame, qreal overlayAlpha);

    PDFPage page_;
    QRect pageBounds_;
    View* overlayView_;
    PageImageView* pageImageView_;
    Animator springBack_;
    qreal maxTranslation_ = 0;
    qreal zoomScale_ = 1;
    /// Of the zoomed page's centre from the screen's.
    QPointF offset_;
    QPointF lastTranslation_;
};

}  // namespace penvale
