/*
 * Lays a page view over a button: the page lets mouse events through, so the button receives the
 * clicks, and the page is fitted anew on a resize or a change of focus, leaving a margin for the
 * ring while focused.
 */
#include "ui/views/PDFPageCell.h"

#include <utility>

#include <QEvent>
#include <QPainter>

namespace penvale {

PDFPageCell::PDFPageCell(PDFPage page, const SigvoAppearance::ViewAppearance& appearance, QWidget* parent)
    : Button(parent), pageView_(new PDFPageView(std::move(page), appearance)) {
    pageView_->setParent(this);
    pageView_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool PDFPageCell::event(QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        // The page would cover the focus ring.
        pageView_->setGeometry(rect().marginsRemoved(QMargins() + (hasFocus() ? focusRingWidth : 0)));
    }
    return Button::event(event);
}

void PDFPageCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFocusRing(painter, focusRingWidth);
}

}  // namespace penvale
