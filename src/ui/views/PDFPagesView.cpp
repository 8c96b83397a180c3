/*
 * Shows pages in a canvas that is as high as the whole document, while creating widgets just for
 * the rows in the viewport. Adding a chunk or resizing recomputes the row frames and the canvas
 * height; that, like scrolling, then ends in updateCells, which drops the cells out of view and
 * makes those that came into it. The frames must therefore be up to date before updateCells runs.
 */
#include "ui/views/PDFPagesView.h"

#include <algorithm>

#include <QBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>

#include "core/Localization.h"
#include "ui/kit/Strings.h"
#include "ui/theme/Styling.h"
#include "ui/views/PDFLoadingCell.h"

namespace penvale {
namespace {

constexpr QMargins initialInset(8, 4, 8, 4);
constexpr int sectionInset = 4;
constexpr int lineSpacing = 10;
constexpr int loadingRowHeight = 40;

/// Qt's layouts go no higher than this, less the room for the insets and the loading row.
constexpr int maxCanvasHeight = QWIDGETSIZE_MAX - 10'000;

}  // namespace

PDFPagesView::PDFPagesView(QWidget* parent)
    : ScrollView(parent),
      pageAppearance_(Penvale::appearance().views.pdfPage),
      canvas_(new QWidget),
      loadingCell_(new PDFLoadingCell) {
    setContentInset(initialInset);
    canvas_->setFixedHeight(0);
    column().addWidget(canvas_);
    loadingCell_->setFixedHeight(loadingRowHeight + 2 * sectionInset);
    column().addWidget(loadingCell_);
}

void PDFPagesView::addChunk(const std::vector<PDFPage>& pages) {
    // Taken before the loop, because chunkCount reads the last row and would go up with the first
    // page added.
    const std::size_t chunk = chunkCount();
    for (const PDFPage& page : pages) rows_.push_back({page, chunk});
    layOutRows();
    updateCells();
}

void PDFPagesView::setProcessing(bool isProcessing) {
    loadingCell_->setActive(isProcessing);
}

void PDFPagesView::resizeEvent(QResizeEvent* event) {
    // The reader stays at the same place in the document when the pages change their size.
    const qreal place = verticalScrollBar()->value() / qreal(std::max(canvas_->height(), 1));
    layOutRows();
    // The canvas's new height has to reach the scroll bar's range before the place is restored,
    // since setValue clamps to that range.
    widget()->layout()->activate();
    ScrollView::resizeEvent(event);
    verticalScrollBar()->setValue(qRound(place * canvas_->height()));
    updateCells();
}

void PDFPagesView::scrollContentsBy(int dx, int dy) {
    ScrollView::scrollContentsBy(dx, dy);
    updateCells();
}

void PDFPagesView::layOutRows() {
    if (rows_.empty()) return;
    const int contentWidth = std::max(viewport()->width() - contentInset().left() - contentInset().right(), 0);

    // A page that would be absurdly high is shown narrower.
    const qreal share = maxCanvasHeight / static_cast<qreal>(rows_.size()) - lineSpacing - 1;
    // With 10,000 rows the share is 16,767,215 / 10,000 - 11, about 1,665, so that the pages and
    // their gaps together stay below the limit. The extra 1 makes up for rounding.
    const QSizeF largest(contentWidth, std::clamp(share, 0.0, PDFPage::maxSideLength));

    int bottom = 0;
    const Row* previous = nullptr;
    for (Row& row : rows_) {
        const QSizeF box = row.page.size();
        const QSize size = box.isEmpty() ? QSize(0, 0) : box.scaled(largest, Qt::KeepAspectRatio).toSize();
        int top = sectionInset;
        // Two pages of one chunk, both 100 high, get the tops 4 and 114, and the canvas becomes
        // 218 high. If the second began a new chunk, its top would be 112.
        if (previous) top = bottom + (previous->chunk == row.chunk ? lineSpacing : 2 * sectionInset);
        row.frame = {{(contentWidth - size.width()) / 2, top}, size};
        bottom = top + size.height();
        previous = &row;
    }
    canvas_->setFixedHeight(bottom + sectionInset);
}

void PDFPagesView::updateCells() {
    // Frames are relative to the canvas, which starts below the top inset of the scrolled content.
    const int top = verticalScrollBar()->value() - contentInset().top();
    const int bottom = top + viewport()->height();
    const auto countRows = [&](auto predicate) -> std::size_t {
        // The binary search relies on the frames being in ascending order from top to bottom, as
        // layOutRows leaves them.
        return std::ranges::partition_point(rows_, predicate, &Row::frame) - rows_.begin();
    };
    const std::size_t first = countRows([&](const QRect& frame) { return frame.bottom() < top; });
    const std::size_t end = countRows([&](const QRect& frame) { return frame.top() < bottom; });

    std::erase_if(cellsByRow_, [&](const auto& cell) { return cell.first < first || cell.first >= end; });
    std::vector<std::size_t> displayedChunks;
    for (std::size_t row = first; row < end; ++row) {
        auto& cell = cellsByRow_[row];
        if (!cell) {
            cell = makeCell(row);
            displayedChunks.push_back(rows_[row].chunk);
        }
        cell->setGeometry(rows_[row].frame);
        cell->show();
    }
    // Called after the loop because a handler may add a chunk, which comes back here and changes
    // the rows and cells. A chunk is reported once for each of its new cells, so handlers must
    // expect repeats.
    if (onDisplay) std::ranges::for_each(displayedChunks, onDisplay);
}

std::unique_ptr<PDFPageCell> PDFPagesView::makeCell(std::size_t row) {
    auto cell = std::make_unique<PDFPageCell>(rows_[row].page, pageAppearance_, canvas_);
    cell->setAccessibleName(
        toQString(formatted(localized("accessibility_page"), {static_cast<std::int64_t>(row + 1)})));
    cell->setAction([this, cell = cell.get()] {
        if (onSelect) onSelect(*cell);
    });
    return cell;
}

}  // namespace penvale
