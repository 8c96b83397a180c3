#pragma once

#include <vector>

#include <QByteArray>
#include <QImage>
#include <QSizeF>

#include <penvale/Bytes.h>

namespace penvale {

/// One page of a PDF document. It holds only the document's bytes, which its copies and the other pages share: an open
/// document keeps all that it has ever parsed, so it is open only while a page is rendered.
class PDFPage {
public:
    /// The most that `render` gives. An A4 page at five pixels a point fits.
    static constexpr qreal maxPixelCount = 16'000'000;
    static constexpr qreal maxSideLength = 16'384;

    /// None if `data` is not a PDF that opens without a password.
    static std::vector<PDFPage> pagesOf(ByteView data);

    /// The size of the crop box in points, turned as the page is shown. It may be empty.
    QSizeF size() const { return size_; }

    /// The crop box on white, at `scale` pixels a point or as near as the limits allow. An empty page gives a null
    /// image.
    QImage render(qreal scale) const;

private:
    PDFPage(QByteArray document, int index, QSizeF size) : document_(std::move(document)), index_(index), size_(size) {}

    QByteArray document_;
    int index_;
    QSizeF size_;
};

}  // namespace penvale
