#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QWidget>

#include "ui/kit/ScreenStack.h"

namespace penvale {

class InputGuard;

/// The SDK's window: a widget that covers a window of the host, follows its size and takes all its input. Of several
/// over one host, the latest is in front. Main queue only.
///
/// It belongs to the host's window and goes with it, so whoever needs it later keeps a `QPointer`.
class OverlayWindow : public QWidget {
public:
    /// Covers `host` at once. Unless the window is being removed already, `onHostClosed` is posted to the main queue
    /// when the host is closed or destroyed. The window and its screens are then gone or about to go, and transitions
    /// under way never complete.
    static OverlayWindow& cover(QWidget& host, std::unique_ptr<ViewController> rootViewController,
                                std::function<void()> onHostClosed = {});

    ~OverlayWindow() override;

    ViewController& rootViewController() const { return screens_.root(); }

    /// The presented screen in front, or the root.
    ViewController& frontViewController() const { return screens_.front(); }

    bool isTransitioning() const { return screens_.isTransitioning(); }

    /// None, unless they are set.
    const QMargins& safeAreaInsets() const { return safeAreaInsets_; }
    void setSafeAreaInsets(const QMargins& insets);

    void fadeIn(Completion completion = {});

    /// Fades out if `animated`, gives the input and the focus back to the host, and destroys the window with its
    /// screens. Then `completion` is posted to the main queue, also if the host goes first. Only the first call counts.
    void remove(bool animated = true, Completion completion = {});

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    friend class NavigationController;
    friend class ViewController;

    OverlayWindow(QWidget& host, std::unique_ptr<ViewController> rootViewController,
                  std::function<void()> onHostClosed);

    void fade(qreal from, qreal to, Completion completion);
    void leave();

    ScreenStack screens_;
    std::unique_ptr<InputGuard> inputGuard_;
    Animator fade_;
    QMargins safeAreaInsets_;
    /// Posted when the window has gone, for whichever reason.
    std::function<void()> onGone_;
    /// Lives while the host is being asked to close.
    QPointer<QObject> closeRequest_;
    bool isBeingRemoved_ = false;
};

}  // namespace penvale
