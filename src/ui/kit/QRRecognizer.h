#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QImage>
#include <QObject>

#include "platform/SerialQueue.h"

namespace penvale {

/// A QR code in a picture. It has no text when it holds bytes that are not text.
struct QRCode {
    std::optional<std::string> text;
};

/// The first QR code in the picture, if there is one.
std::optional<QRCode> findQRCode(const QImage& picture);

/// The text of a QR code in the picture, if there is one that holds text.
std::optional<std::string> recognizeQRCode(const QImage& picture);

/// Looks for QR codes in a stream of frames, away from the main thread.
class QRRecognizer {
public:
    /// `onCode` gets each code found, also one without text. It is called on the main thread, and no more once the
    /// recognizer has gone.
    explicit QRRecognizer(std::function<void(const QRCode&)> onCode) : onCode_(std::move(onCode)) {}

    /// Drops the frame while an earlier one is still being examined. Main thread only.
    void examine(const QImage& frame);

private:
    std::function<void(const QRCode&)> onCode_;
    bool isBusy_ = false;
    QObject mainThread_;
    // Last, so that its running task has ended before the other members go.
    SerialQueue queue_{"Scanning Queue"};
};

}  // namespace penvale
