/*
 * Draws QR codes as images and plays a camera whose frames come from one such image. A
 * `FakeCamera` installs its `Source` in the place of the current frame source and puts the earlier
 * one back at its end. The source shares its scene with the timers of the streams it opens, so a
 * change of scene shows in the next frame of a running stream. A null scene makes the timer report
 * failures.
 */
#include "support/FakeCamera.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <QBuffer>
#include <QPainter>
#include <QPointer>
#include <QTimer>

namespace penvale::test {
namespace {

constexpr int frameMilliseconds = 20;

QImage bareDesk() {
    QImage desk(1280, 960, QImage::Format_RGB32);
    desk.fill(QColor(0x8A, 0x7B, 0x6A));
    return desk;
}

template <class Content>
QImage qrPicture(const Content& content, ZXing::CharacterSet encoding, int side) {
    const ZXing::BitMatrix modules =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setEncoding(encoding).encode(content, side, side);
    const auto pixels = ZXing::ToMatrix<std::uint8_t>(modules);
    // The `QImage` only borrows `pixels`, which is gone on return, so `copy` gives it memory of
    // its own. The line length is passed because Qt would otherwise expect lines padded to four
    // bytes.
    return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8).copy();
}

}  // namespace

QImage qrPicture(std::string_view text, int side) {
    return qrPicture(std::string(text), ZXing::CharacterSet::UTF8, side);
}

QImage qrPictureOfBytes(const Bytes& bytes, int side) {
    // Each character stands for one byte.
    return qrPicture(std::wstring(bytes.begin(), bytes.end()), ZXing::CharacterSet::BINARY, side);
}

Bytes qrImageData(std::string_view text) {
    QBuffer file;
    qrPicture(text, 200).save(&file, "PNG");
    return {file.data().begin(), file.data().end()};
}

class FakeCamera::Source final : public FrameSource {
public:
    explicit Source(Status status) : status_(status) {}

    Status status() override { return status_; }

    std::unique_ptr<QObject> open(Receiver receiver) override {
        auto timer = std::make_unique<QTimer>();
        timer->callOnTimeout(
            [scene = scene, receiver] { scene->isNull() ? receiver.onFailure() : receiver.onFrame(*scene); });
        timer->start(frameMilliseconds);
        // The caller owns the timer, and deleting it ends the stream. The `QPointer` then turns
        // null by itself, which is what `isRunning` looks at.
        stream = timer.get();
        return timer;
    }

    const std::shared_ptr<QImage> scene = std::make_shared<QImage>(bareDesk());
    QPointer<QObject> stream;

private:
    Status status_;
};

FakeCamera::FakeCamera(FrameSource::Status status)
    : source_(std::make_shared<Source>(status)), previous_(FrameSource::install(source_)) {}

FakeCamera::~FakeCamera() {
    FrameSource::install(previous_);
}

void FakeCamera::showQRCode(std::string_view text) {
    constexpr int side = 400;
    QImage& scene = *source_->scene = bareDesk();
    QPainter painter(&scene);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(scene.rect().center());
    // Turned by 4 degrees, a code of 400 pixels takes up about 427 each way, which still fits the
    // 960 of the desk's height.
    painter.rotate(4);
    painter.drawImage(-side / 2, -side / 2, qrPicture(text, side));
}

void FakeCamera::breakDown() {
    *source_->scene = QImage();
}

bool FakeCamera::isRunning() const {
    return !source_->stream.isNull();
}

}  // namespace penvale::test
