/*
 * Shows the camera picture and looks for QR codes in it. Each frame goes to the preview and,
 * unless recognition is paused, to the recognizer, whose finds reach the handler through
 * `handleCode`. If the handler returns true the capture ends; otherwise scanning resumes after the
 * pause. `viewDidLoad` checks the camera's status, and the session is held only from appearing to
 * disappearing, or until a code is accepted or the camera fails.
 */
#include "ui/screens/QRScannerViewController.h"

#include "core/Localization.h"
#include "ui/kit/FrameSource.h"
#include "ui/kit/VideoPreviewView.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr qreal overlayShareOfHeight = 0.2;
constexpr QMargins messageMargins(12, 8, 12, 8);

constexpr Seconds scanningFrequency(1.5);
constexpr Seconds previewFadeDuration(0.7);

}  // namespace

QRScannerViewController::QRScannerViewController()
    : videoPreviewView_(new VideoPreviewView(this)),
      overlayView_(makeView(Penvale::appearance().views.scannerOverlay, this)),
      messageLabel_(makeLabel("", Penvale::appearance().labels.scannerMessage, Qt::AlignCenter)),
      recognizer_([this](const QRCode& code) { handleCode(code); }) {
    setBackgroundColor(Qt::black);
    setAlpha(*videoPreviewView_, 0);
    messageLabel_->setParent(overlayView_);
    setLeftBarButtonItem(makeClose([this] {
        if (cancelActionHandler_) cancelActionHandler_();
    }));
    // Recognition starts paused, so no code is reported in the first 1.5 seconds after
    // construction.
    pauseRecognition();
}

void QRScannerViewController::setNormalMessage(std::string message) {
    normalMessage_ = std::move(message);
    // While an error is on display, or before the view has loaded, the text is only stored.
    if (isShowingNormalMessage_) messageLabel_->setText(normalMessage_);
}

void QRScannerViewController::viewDidLoad() {
    switch (FrameSource::shared()->status()) {
        case FrameSource::Status::available:
            isShowingNormalMessage_ = true;
            messageLabel_->setText(normalMessage_);
            break;
        case FrameSource::Status::notAuthorized:
            fail(SessionSetupResult::notAuthorized, "scaner_camera_not_available");
            break;
        case FrameSource::Status::notFound:
            fail(SessionSetupResult::configurationFailed, "scaner_camera_not_found");
            break;
    }
}

void QRScannerViewController::viewWillAppear(bool animated) {
    // After a failed set-up the camera is not opened and the error message stays.
    if (setupResult_ == SessionSetupResult::success) startRunning(animated);
}

void QRScannerViewController::viewWillDisappear(bool) {
    captureSession_.reset();
}

void QRScannerViewController::viewDidLayoutSubviews() {
    videoPreviewView_->setGeometry(rect());
    const int overlayHeight = qRound(overlayShareOfHeight * height());
    overlayView_->setGeometry(0, height() - overlayHeight, width(), overlayHeight);
    // The overlay reaches the window's lower edge, but its text keeps clear of the bottom inset.
    const QMargins covered(0, 0, 0, safeAreaInsets().bottom());
    messageLabel_->setGeometry(overlayView_->rect().marginsRemoved(messageMargins + covered));
}

void QRScannerViewController::startRunning(bool animated) {
    captureSession_ = FrameSource::shared()->open(
        {.onFrame = [this](const QImage& frame) { handleFrame(frame); }, .onFailure = [this] { handleFailure(); }});
    // Once fully faded in, the preview is not faded again when the screen reappears.
    if (alpha(*videoPreviewView_) >= 1) return;
    previewFade_.start({animated ? previewFadeDuration : Seconds(),
                        [this](qreal progress) { setAlpha(*videoPreviewView_, progress); }});
}

void QRScannerViewController::handleFrame(const QImage& frame) {
    videoPreviewView_->setFrame(frame);
    if (!isRecognitionPaused_) recognizer_.examine(frame);
}

void QRScannerViewController::handleFailure() {
    fail(SessionSetupResult::configurationFailed, "scaner_configuration_error");
    // This runs inside a callback that belongs to the session, so the session is let go in a later
    // step and not under its own call.
    after({}, *this, [this] {
        captureSession_.reset();
        videoPreviewView_->setFrame({});
    });
}

void QRScannerViewController::handleCode(const QRCode& code) {
    // Checked again here, so that a find from a frame handed over earlier is dropped once a pause
    // has begun or the session has ended.
    if (isRecognitionPaused_ || !captureSession_ || isBeingDismissed()) return;
    // Begins before the handler is called, so a code held in front of the camera is not reported
    // for every frame. A code without text also causes the pause, but does not reach the handler.
    pauseRecognition();
    if (code.text && recognizeActionHandler_ && recognizeActionHandler_(*this, *code.text)) captureSession_.reset();
}

void QRScannerViewController::pauseRecognition() {
    isRecognitionPaused_ = true;
    after(scanningFrequency, *this, [this] { isRecognitionPaused_ = false; });
}

void QRScannerViewController::fail(SessionSetupResult result, std::string_view messageKey) {
    setupResult_ = result;
    // Keeps a later `setNormalMessage` from overwriting the error.
    isShowingNormalMessage_ = false;
    messageLabel_->setText(localized(messageKey));
}

}  // namespace penvale
