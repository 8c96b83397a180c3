#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/kit/QRRecognizer.h"
#include "ui/kit/ViewController.h"

namespace penvale {

class Label;
class VideoPreviewView;

/// Shows the camera's picture and hands over the text of a QR code in it, at most once in a second and a half; a code
/// without text also starts that wait again. It does not interpret the text and never dismisses itself. A
/// problem with the camera is only shown, not reported.
class QRScannerViewController : public ViewController {
public:
    /// Returns whether to stop the camera.
    using RecognizeActionHandler = std::function<bool(QRScannerViewController& vc, const std::string& text)>;

    QRScannerViewController();

    /// Shown while the camera works, also when it is set after the screen has been shown.
    void setNormalMessage(std::string message);
    void setRecognizeActionHandler(RecognizeActionHandler handler) { recognizeActionHandler_ = std::move(handler); }
    void setCancelActionHandler(std::function<void()> handler) { cancelActionHandler_ = std::move(handler); }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    enum class SessionSetupResult { success, notAuthorized, configurationFailed };

    void startRunning(bool animated);
    void handleFrame(const QImage& frame);
    void handleFailure();
    void handleCode(const QRCode& code);
    void pauseRecognition();

    /// The message stays, because the screen does not try the camera again.
    void fail(SessionSetupResult result, std::string_view messageKey);

    std::string normalMessage_;
    RecognizeActionHandler recognizeActionHandler_;
    std::function<void()> cancelActionHandler_;

    VideoPreviewView* videoPreviewView_;
    View* overlayView_;
    Label* messageLabel_;
    Animator previewFade_;

    SessionSetupResult setupResult_ = SessionSetupResult::success;
    bool isShowingNormalMessage_ = false;
    bool isRecognitionPaused_ = false;
    QRRecognizer recognizer_;
    /// Null while the camera is off.
    std::unique_ptr<QObject> captureSession_;
};

}  // namespace penvale
