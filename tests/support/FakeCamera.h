#pragma once

#include <memory>
#include <string_view>

#include <QImage>

#include <penvale/Bytes.h>

#include "ui/kit/FrameSource.h"

namespace penvale::test {

/// A QR code of `text` on white, `side` pixels wide.
QImage qrPicture(std::string_view text, int side);

/// The same of bytes that are no text in any character set.
QImage qrPictureOfBytes(const Bytes& bytes, int side);

/// A PNG file of `text` as a QR code.
Bytes qrImageData(std::string_view text);

/// Takes the place of the machine's camera for as long as it lives. At first it sees a bare desk.
class FakeCamera {
public:
    explicit FakeCamera(FrameSource::Status status = FrameSource::Status::available);
    FakeCamera(const FakeCamera&) = delete;
    FakeCamera& operator=(const FakeCamera&) = delete;
    ~FakeCamera();

    /// From now on the frames show a QR code of `text`, held a little askew.
    void showQRCode(std::string_view text);

    /// From now on the camera reports failures in the place of frames.
    void breakDown();

    bool isRunning() const;

private:
    class Source;

    std::shared_ptr<Source> source_;
    std::shared_ptr<FrameSource> previous_;
};

}  // namespace penvale::test
