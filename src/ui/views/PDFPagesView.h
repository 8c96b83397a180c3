#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/kit/ScrollView.h"
#include "ui/views/PDFPageCell.h"

namespace penvale {

class PDFLoadingCell;

/// The pages of a series of PDF documents, called chunks, in one column that ends in a loading row. Only the pages in
/// view have a cell, so that memory does not grow with their number.
class PDFPagesView : public ScrollView {
public:
    explicit PDFPagesView(QWidget* parent);

    /// `pages` is not empty.
    void addChunk(const std::vector<PDFPage>& pages);
    std::size_t chunkCount() const { return rows_.empty() ? 0 : rows_.back().chunk + 1; }

    /// Whether the loading row's indicator spins, as it does at first.
    void setProcessing(bool isProcessing);

    /// A page of that chunk has come into view.
    std::function<void(std::size_t chunk)> onDisplay;
    std::function<void(const PDFPageCell&)> onSelect;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Row {
        PDFPage page;
        std::size_t chunk;
        QRect frame;
    };

    void layOutRows();
    void updateCells();
    std::unique_ptr<PDFPageCell> makeCell(std::size_t row);

    SigvoAppearance::ViewAppearance pageAppearance_;
    QWidget* canvas_;
    PDFLoadingCell* loadingCell_;
    std::vector<Row> rows_;
    std::map<std::size_t, std::unique_ptr<PDFPageCell>> cellsByRow_;
};

}  // namespace penvale
