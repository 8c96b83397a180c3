/*
 * Finds a QR code in a picture with ZXing, either directly or, for a stream of frames, on a serial
 * queue that reports back to the main thread. A code without text is kept apart from no code at
 * all until recognizeQRCode merges the two.
 */
#include "ui/kit/QRRecognizer.h"

#include <utility>

#include <ZXing/ReadBarcode.h>

namespace penvale {

std::optional<QRCode> findQRCode(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    // The view only points into the gray image, which must outlive it. Rows may be padded, so the
    // bytes per line are passed along with the width.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const auto code = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    if (!code.isValid()) return std::nullopt;
    // Bytes that are no text in any character set would reach the reader as garbled Latin letters.
    if (code.contentType() == ZXing::ContentType::Binary) return QRCode{};
    return QRCode{code.text()};
}

std::optional<std::string> recognizeQRCode(const QImage& picture) {
    const auto code = findQRCode(picture);
    return code ? code->text : std::nullopt;
}

void QRRecognizer::examine(const QImage& frame) {
    // The flag is read and written on the main thread alone, so it needs no lock.
    if (std::exchange(isBusy_, true)) return;
    queue_.post([this, frame] {
        const auto code = catching([&] { return findQRCode(frame); });
        QMetaObject::invokeMethod(
            &mainThread_,
            [this, code] {
                // Cleared whatever the outcome, or one failed frame would end the scanning, and
                // before the callback, which may then hand in another frame.
                isBusy_ = false;
                if (code && code.value()) onCode_(*code.value());
            },
            Qt::QueuedConnection);
    });
}

}  // namespace penvale
