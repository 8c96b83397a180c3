#include "ui/kit/QRRecognizer.h"

#include <utility>

#include <ZXing/ReadBarcode.h>

namespace penvale {

std::optional<std::string> recognizeQRCode(const QImage& picture) {
    if (picture.isNull()) return std::nullopt;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(gray.bytesPerLine()));
    const auto code = ZXing::ReadBarcode(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::QRCode));
    return code.isValid() ? std::optional(code.text()) : std::nullopt;
}

void QRRecognizer::examine(const QImage& frame) {
    if (std::exchange(isBusy_, true)) return;
    queue_.post([this, frame] {
        const auto text = catching([&] { return recognizeQRCode(frame); });
        QMetaObject::invokeMethod(
            &mainThread_,
            [this, text] {
                isBusy_ = false;
                if (text && text.value()) onCode_(*text.value());
            },
            Qt::QueuedConnection);
    });
}

}  // namespace penvale
