/*
 * Asks for a fingerprint in a window laid over the key window. `evaluate` moves to the main queue,
 * checks that a window and an enrolled finger exist, covers the window with a `FingerprintPrompt`
 * and calls `ask`. That presents an alert with a cancel button and starts the reader. The cancel
 * button, a verdict and a move to the background lead to `finish`, which stops the reader, removes
 * the overlay and then replies.
 */
#include "ui/kit/FingerprintAuthenticator.h"

#include <QPointer>

#include "core/Localization.h"
#include "platform/Application.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/AlertController.h"
#include "ui/kit/FingerprintReader.h"
#include "ui/kit/KeyWindow.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale {
namespace {

using Code = BiometricError::Code;
using Reply = BiometricAuthenticator::Reply;
using Verdict = FingerprintReader::Verdict;

/// The clear root of the prompt's window. The reader is claimed for no longer than this lives.
class FingerprintPrompt final : public ViewController {
public:
    explicit FingerprintPrompt(Reply reply) : reply_(std::move(reply)) {}
    ~FingerprintPrompt() override { stopReading(); }

    // Call this after the prompt is in its overlay window: it presents on the prompt, and `finish`
    // needs `overlayWindow()`.
    void ask(const std::string& reason) {
        const AlertAction cancel{localized("action_cancel"), AlertAction::Style::cancel,
                                 [this] { finish(Code::userCancel); }};
        auto alert = std::make_unique<AlertController>(localized("fingerprint_title"), reason,
                                                       AlertController::Style::alert, std::vector{cancel});
        alert_ = alert.get();
        present(std::move(alert));

        reader_ = FingerprintReader::verify(
            {.onRetry = [this] { askAgain(); }, .onVerdict = [this](Verdict verdict) { handle(verdict); }});
        // A touch that is meant for another program, or for the lock screen, must not give the password away.
        background_ = NotificationCenter::default_().addObserver(Notification::didEnterBackground,
                                                                 [this] { finish(Code::systemCancel); });
    }

private:
    // The cancel handler runs only when the alert has gone. A verdict or retry that arrives in
    // between is dropped, so a late match cannot overrule the person's choice.
    bool isCancelChosen() const { return !alert_ || alert_->isBeingDismissed(); }

    void askAgain() {
        if (!isCancelChosen()) alert_->setAlertTitle(localized("fingerprint_retry"));
    }

    void handle(Verdict verdict) {
        if (isCancelChosen()) return;
        switch (verdict) {
            case Verdict::match: return finish(std::nullopt);
            case Verdict::noMatch: return finish(Code::authenticationFailed);
            case Verdict::unavailable: return finish(Code::notAvailable);
        }
    }

    void finish(std::optional<Code> failure) {
        stopReading();
        // The callback holds its own copy of the reply and not `this`, as the prompt may be gone
        // when it runs.
        overlayWindow()->remove(true, [reply = reply_, failure] {
            if (failure) return reply(false, BiometricError(*failure));
            reply(true, std::nullopt);
        });
    }

    void stopReading() {
        // Runs from `finish` and again from the destructor. The `QPointer` is null once the reader
        // has been destroyed.
        if (reader_) reader_->cancel();
    }

    Reply reply_;
    QPointer<AlertController> alert_;
    QPointer<FingerprintReader> reader_;
    NotificationCenter::Token background_;
};

}  // namespace

BiometryType FingerprintAuthenticator::availableType() {
    return FingerprintReader::hasEnrolledFinger() ? BiometryType::touchID : BiometryType::none;
}

void FingerprintAuthenticator::evaluate(const std::string& reason, Reply reply) {
    onMainQueue([reason, reply = std::move(reply)] {
        QWidget* host = keyWindow();
        if (!host || !FingerprintReader::hasEnrolledFinger()) return reply(false, BiometricError(Code::notAvailable));

        auto root = std::make_unique<FingerprintPrompt>(reply);
        // Taken before the move, which hands over ownership but leaves the object where it is.
        FingerprintPrompt& prompt = *root;
        OverlayWindow::cover(*host, std::move(root), [reply] { reply(false, BiometricError(Code::systemCancel)); });
        prompt.ask(reason);
    });
}

}  // namespace penvale
