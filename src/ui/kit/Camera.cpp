#include "ui/kit/Camera.h"

#include <algorithm>

#include <QCamera>
#include <QDir>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

namespace penvale {
namespace {

QCameraDevice preferredDevice() {
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    for (const QCameraDevice& device : devices) {
        if (device.position() == QCameraDevice::BackFace) return device;
    }
    return devices.isEmpty() ? QCameraDevice() : QMediaDevices::defaultVideoInput();
}

/// Qt does not list a camera that this user may not open, so only its device file tells it from a missing one.
bool hasForbiddenDevice() {
    const QFileInfoList files = QDir("/dev").entryInfoList({"video*"}, QDir::System);
    return std::ranges::any_of(files, [](const QFileInfo& file) { return !file.isReadable() || !file.isWritable(); });
}

class CameraStream final : public QObject {
public:
    explicit CameraStream(FrameSource::Receiver receiver) : receiver_(std::move(receiver)), camera_(preferredDevice()) {
        connect(
            &sink_, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { deliver(frame); },
            Qt::QueuedConnection);
        connect(
            &camera_, &QCamera::errorOccurred, this, [this] { receiver_.onFailure(); }, Qt::QueuedConnection);
        session_.setCamera(&camera_);
        session_.setVideoSink(&sink_);
        camera_.start();
    }

    ~CameraStream() override { camera_.stop(); }

private:
    void deliver(const QVideoFrame& frame) {
        // Frames that have queued up behind a busy main thread are not worth converting.
        if (frame != sink_.videoFrame()) return;
        if (const QImage image = frame.toImage(); !image.isNull()) receiver_.onFrame(image);
    }

    FrameSource::Receiver receiver_;
    QCamera camera_;
    QVideoSink sink_;
    QMediaCaptureSession session_;
};

}  // namespace

FrameSource::Status Camera::status() {
    if (!preferredDevice().isNull()) return Status::available;
    return hasForbiddenDevice() ? Status::notAuthorized : Status::notFound;
}

std::unique_ptr<QObject> Camera::open(Receiver receiver) {
    return std::make_unique<CameraStream>(std::move(receiver));
}

}  // namespace penvale
