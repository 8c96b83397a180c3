/*
 * Lists the pages of a PDF and draws them with Qt's PDF module. Listing and rendering each open
 * the document from the bytes anew and close it when they are done, so a page carries no open
 * state from one call to the next.
 */
#include "ui/kit/PDFPage.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>

namespace penvale {
namespace {

/// Has no pages if the bytes do not open.
struct OpenDocument {
    explicit OpenDocument(const QByteArray& bytes) {
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        pdf.load(&buffer);
    }

    // Declared before the document, which reads from it, and therefore destroyed after it.
    QBuffer buffer;
    QPdfDocument pdf{nullptr};
};

}  // namespace

std::vector<PDFPage> PDFPage::pagesOf(ByteView data) {
    // Copies the bytes, so the caller's data need not outlive the call.
    const QByteArray document(reinterpret_cast<const char*>(data.data()), std::ssize(data));
    const OpenDocument open(document);
    std::vector<PDFPage> pages;
    pages.reserve(open.pdf.pageCount());
    for (int index = 0; index < open.pdf.pageCount(); ++index) {
        pages.push_back({document, index, open.pdf.pagePointSize(index)});
    }
    return pages;
}

QImage PDFPage::render(qreal scale) const {
    if (size_.isEmpty()) return {};
    // An A4 page of 595 by 842 points asked for at 8 gets about 5.65 from the pixel count. A strip
    // of 100 by 10,000 gets about 1.64 from the side length.
    scale = std::min({scale, std::sqrt(maxPixelCount / (size_.width() * size_.height())),
                      maxSideLength / std::max(size_.width(), size_.height())});

    // Stamps and filled-in fields are annotations, and belong to what a person signs.
    QPdfDocumentRenderOptions options;
    options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::Annotations);
    // A very thin page could round to a side of 0 pixels, hence the minimum of 1.
    QImage image = OpenDocument(document_).pdf.render(index_, (size_ * scale).toSize().expandedTo({1, 1}), options);
    if (image.isNull()) return image;

    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    // Puts the white beneath what is already drawn, so half-transparent pixels blend with it.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.fillRect(image.rect(), Qt::white);
    painter.end();
    return image;
}

}  // namespace penvale
