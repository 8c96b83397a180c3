/*
 * Drives a loop between the pages view and the owner: displaying the last loaded chunk asks for
 * the next page, and the reply appends a chunk. The chunk count serves as both progress and next
 * offset, so each reply must add one chunk. The flag and the counts are used on the main thread.
 */
#include "ui/screens/ContinuousPDFViewController.h"

#include "ui/views/Factories.h"
#include "ui/views/PDFPagesView.h"

namespace penvale {

ContinuousPDFViewController::ContinuousPDFViewController(
    std::function<void(ContinuousPDFViewController&)> onCloseHandler) {
    if (onCloseHandler) setLeftBarButtonItem(makeClose([this, close = std::move(onCloseHandler)] { close(*this); }));

    pagesView().onDisplay = [this](std::size_t chunk) {
        const bool isLastLoaded = chunk + 1 == pagesView().chunkCount();
        // With 3 of 5 pages loaded, displaying chunk 2 asks for offset 3.
        if (isLastLoaded && loadedPagesCount() < totalPagesCount_) requestNextPage();
    };
}

void ContinuousPDFViewController::add(const SigvoRawPDFData& reply) {
    const auto take = [this, reply] {
        totalPagesCount_ = reply.totalPageCount;
        // Cleared before appending, so that a display reported from within the append can already
        // ask for the next page.
        requested_ = false;
        append(reply.data);
    };
    QMetaObject::invokeMethod(this, take, Qt::QueuedConnection);
}

void ContinuousPDFViewController::viewDidAppear(bool) {
    // The screen appears again after whatever covered it, and must not get its first page twice.
    if (loadedPagesCount() == 0) requestNextPage();
}

std::int64_t ContinuousPDFViewController::loadedPagesCount() const {
    return static_cast<std::int64_t>(pagesView().chunkCount());
}

void ContinuousPDFViewController::requestNextPage() {
    if (std::exchange(requested_, true)) return;
    pagesView().setProcessing(true);
    if (onRequestData) onRequestData(loadedPagesCount());
}

}  // namespace penvale
