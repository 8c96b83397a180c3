/*
 * Takes in documents and shows their pages in one list. `add` queues the bytes for the screen's
 * own thread, where `append` splits them into pages, ends the loading state and hands the pages to
 * the view. Selecting a cell opens a preview that starts from that cell's place in the window.
 */
#include "ui/screens/PDFViewController.h"

#include "ui/kit/OverlayWindow.h"
#include "ui/screens/BottomBarViewController.h"
#include "ui/screens/PDFPagePreviewViewController.h"
#include "ui/theme/Styling.h"
#include "ui/views/PDFPagesView.h"

namespace penvale {

PDFViewController::PDFViewController() : pagesView_(new PDFPagesView(this)) {
    setBackgroundColor(Penvale::appearance().views.pdfDocument.backgroundColor);
    pagesView_->onSelect = [this](const PDFPageCell& cell) { showPreview(cell); };
}

void PDFViewController::add(Bytes data) {
    // With the screen as context object, Qt drops the queued call if the screen is destroyed
    // first.
    QMetaObject::invokeMethod(
        this, [this, data = std::move(data)] { append(data); }, Qt::QueuedConnection);
}

void PDFViewController::append(ByteView data) {
    const std::vector<PDFPage> pages = PDFPage::pagesOf(data);
    // Data without pages leaves the loading state on.
    if (pages.empty()) return;
    pagesView_->setProcessing(false);
    pagesView_->addChunk(pages);
}

void PDFViewController::viewWillAppear(bool) {
    followBottomBar(*this, [this](int height) { pagesView_->setBottomInset(height); });
}

void PDFViewController::viewDidLayoutSubviews() {
    pagesView_->setGeometry(safeArea());
}

void PDFViewController::showPreview(const PDFPageCell& cell) {
    const OverlayWindow* window = overlayWindow();
    if (!window) return;
    const QRect bounds(cell.mapTo(window, QPoint()), cell.size());
    present(std::make_unique<PDFPagePreviewViewController>(cell.page(), bounds));
}

}  // namespace penvale
