#include "ui/kit/OverlayWindow.h"

#include <cmath>
#include <utility>

#include <QDialog>
#include <QDropEvent>
#include <QKeyEvent>
#include <QTimer>

#include "platform/Application.h"
#include "ui/kit/InputGuard.h"

namespace penvale {
namespace {

constexpr Seconds fadeDuration{0.3};

/// The nearest style sheet wins, so this keeps one of the host from painting behind our widgets or padding them.
constexpr auto neutralStyleSheet = "* { background: transparent; border: none; margin: 0; padding: 0; }";

}  // namespace

OverlayWindow& OverlayWindow::cover(QWidget& host, std::unique_ptr<ViewController> rootViewController,
                                    std::function<void()> onHostClosed) {
    return *new OverlayWindow(*host.window(), std::move(rootViewController), std::move(onHostClosed));
}

OverlayWindow::OverlayWindow(QWidget& host, std::unique_ptr<ViewController> rootViewController,
                             std::function<void()> onHostClosed)
    : screens_(*this), onGone_(std::move(onHostClosed)) {
    // A host such as a splitter would make a pane of a child that it hears of.
    setAttribute(Qt::WA_NoChildEventsForParent);
    setParent(&host);
    setAttribute(Qt::WA_NoMousePropagation);
    setAcceptDrops(true);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setCursor(Qt::ArrowCursor);
    setLayoutDirection(Qt::LeftToRight);
    setStyleSheet(neutralStyleSheet);
    setGeometry(host.rect());
    host.installEventFilter(this);
    // A dialog that is accepted or rejected keeps its close event from the filters.
    if (auto* dialog = qobject_cast<QDialog*>(&host)) connect(dialog, &QDialog::finished, this, [this] { leave(); });

    inputGuard_ = std::make_unique<InputGuard>(*this);
    screens_.present(std::move(rootViewController), false, {});
    raise();
    show();
}

OverlayWindow::~OverlayWindow() {
    if (onGone_) onMainQueue(std::move(onGone_));
}

void OverlayWindow::setSafeAreaInsets(const QMargins& insets) {
    safeAreaInsets_ = insets;
    for (QWidget* child : findChildren<QWidget*>()) {
        if (auto* screen = dynamic_cast<ViewController*>(child)) screen->layOut();
    }
}

void OverlayWindow::fadeIn(Completion completion) {
    fade(0, 1, std::move(completion));
}

void OverlayWindow::remove(bool animated, Completion completion) {
    if (std::exchange(isBeingRemoved_, true)) return;
    onGone_ = std::move(completion);
    if (animated) {
        fade(1, 0, [this] { leave(); });
    } else {
        leave();
    }
}

bool OverlayWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (inputGuard_) inputGuard_->handleUnusedKey(static_cast<QKeyEvent&>(*event));
            break;
        case QEvent::DragEnter: static_cast<QDropEvent&>(*event).setDropAction(Qt::IgnoreAction); break;
        case QEvent::KeyRelease:
        case QEvent::ToolTip: break;
        case QEvent::Resize: screens_.layOut(); return true;
        default: return QWidget::event(event);
    }
    // Qt would hand an ignored event on to the host.
    event->accept();
    return true;
}

bool OverlayWindow::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize: setGeometry(parentWidget()->rect()); break;
        case QEvent::ChildAdded: QTimer::singleShot(0, this, [this] { raise(); }); break;
        case QEvent::Close:
            // The host may still refuse. It has agreed if it is hidden before this event is over, and a deferred
            // deletion marks that moment even when the host asks in a dialog first.
            closeRequest_ = new QObject(this);
            closeRequest_->deleteLater();
            break;
        case QEvent::Hide:
            if (closeRequest_) leave();
            break;
        default: break;
    }
    return false;
}

bool OverlayWindow::focusNextPrevChild(bool) {
    // Qt asks for this when the focused widget is hidden or disabled. No button gets the focus unasked.
    if (inputGuard_) frontViewController().setFocus();
    return true;
}

void OverlayWindow::fade(qreal from, qreal to, Completion completion) {
    const Animation animation{fadeDuration,
                              [=, this](qreal progress) { setAlpha(*this, std::lerp(from, to, progress)); }};
    screens_.enqueue([this, animation](Completion done) { fade_.start(animation, std::move(done)); },
                     std::move(completion));
}

void OverlayWindow::leave() {
    if (!inputGuard_) return;
    isBeingRemoved_ = true;
    parentWidget()->removeEventFilter(this);
    const QPointer<QWidget> displacedFocus = inputGuard_->displacedFocus();
    inputGuard_.reset();

    if (QWidget* focused = focusWidget()) focused->clearFocus();
    fade_.stop();
    screens_.close();
    hide();
    if (displacedFocus) displacedFocus->setFocus();
    deleteLater();
    if (onGone_) onMainQueue(std::exchange(onGone_, {}));
}

}  // namespace penvale
