/*
 * Filters the application's input events and lets the host's window act only through the front
 * screen of the overlay. Presses and wheel turns elsewhere, or during a transition, are dropped;
 * keys are redirected to the front screen, and Tab moves among its widgets alone. Focus that lands
 * elsewhere in the window is pulled back by `keepFocus`. Several guards may live at once, but for
 * one host window only the latest acts.
 */
#include "ui/kit/InputGuard.h"

#include <algorithm>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "core/Immortal.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale {
namespace {

/// The latest comes first.
std::vector<const InputGuard*>& livingGuards() {
    static Immortal<std::vector<const InputGuard*>> guards;
    return *guards;
}

void moveFocus(QWidget& screen, bool isForward) {
    QWidgetList stops = screen.findChildren<QWidget*>();
    stops.removeIf([](const QWidget* each) {
        return !(each->focusPolicy() & Qt::TabFocus) || !each->isVisible() || !each->isEnabled();
    });
    if (stops.empty()) return;
    if (!isForward) std::ranges::reverse(stops);

    // Without a current stop the index is -1, which leads to 0, the first one. From the last of
    // three, (2 + 1) % 3 is 0 again, so the focus goes round.
    QWidget* next = stops[(stops.indexOf(screen.focusWidget()) + 1) % stops.size()];
    next->setFocus(isForward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    for (QWidget* outer = next; outer != &screen; outer = outer->parentWidget()) {
        // The margin also clears a bar that lies over the area.
        if (auto* area = qobject_cast<QScrollArea*>(outer)) area->ensureWidgetVisible(next, 0, area->height() / 3);
    }
}

QAbstractSlider::SliderAction scrollAction(int key) {
    switch (key) {
        case Qt::Key_Up: return QAbstractSlider::SliderSingleStepSub;
        case Qt::Key_Down: return QAbstractSlider::SliderSingleStepAdd;
        case Qt::Key_PageUp: return QAbstractSlider::SliderPageStepSub;
        case Qt::Key_PageDown: return QAbstractSlider::SliderPageStepAdd;
        case Qt::Key_Home: return QAbstractSlider::SliderToMinimum;
        case Qt::Key_End: return QAbstractSlider::SliderToMaximum;
        default: return QAbstractSlider::SliderNoAction;
    }
}

}  // namespace

InputGuard::InputGuard(OverlayWindow& window)
    : window_(window), host_(window.window()), displacedFocus_(host_->focusWidget()) {
    // In front, so that this guard takes over from an earlier one for the same window, which acts
    // again once this one is destroyed.
    livingGuards().insert(livingGuards().begin(), this);
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* focused) { keepFocus(focused); });
}

InputGuard::~InputGuard() {
    std::erase(livingGuards(), this);
}

void InputGuard::handleUnusedKey(const QKeyEvent& event) {
    ViewController& screen = window_.frontViewController();
    if (event.key() == Qt::Key_Escape) {
        // Holding the key down escapes once, not from one screen after another.
        if (!event.isAutoRepeat()) screen.performEscape();
        return;
    }
    for (const auto* area : screen.findChildren<QAbstractScrollArea*>()) {
        // Other keys map to `SliderNoAction`, which moves nothing.
        if (area->isVisible()) area->verticalScrollBar()->triggerAction(scrollAction(event.key()));
    }
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
    // Qt gives input to the native window object before the widget in it; only the widget's turn
    // is judged here.
    if (!event->isInputEvent() || !watched->isWidgetType()) return false;
    auto& receiver = static_cast<QWidget&>(*watched);
    if (!guards(receiver)) return false;

    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Accepting it makes an ordinary key of what would be a shortcut of the host.
            event->accept();
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return filterKey(receiver, static_cast<QKeyEvent&>(*event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel: return !accepts(receiver);
        case QEvent::MouseButtonRelease:
            // A press from before the transition is let go of, without a click.
            if (auto* button = qobject_cast<QAbstractButton*>(watched); button && !accepts(receiver)) {
                button->setDown(false);
            }
            return false;
        default: return false;
    }
}

bool InputGuard::guards(const QWidget& widget) const {
    // The search cannot come up empty: this guard is in the list from construction to destruction,
    // and its own `host_` matches.
    return widget.window() == host_ && *std::ranges::find(livingGuards(), host_, &InputGuard::host_) == this;
}

bool InputGuard::isOnFrontScreen(const QWidget& widget) const {
    return window_.frontViewController().isAncestorOf(&widget);
}

bool InputGuard::accepts(const QWidget& receiver) const {
    return !window_.isTransitioning() && isOnFrontScreen(receiver);
}

bool InputGuard::filterKey(const QWidget& receiver, QKeyEvent& event) {
    if (window_.isTransitioning()) return true;

    ViewController& screen = window_.frontViewController();
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        // Shift+Tab may come as `Key_Backtab` or as `Key_Tab` with the modifier; both go backward.
        const bool isForward = event.key() == Qt::Key_Tab && !event.modifiers().testFlag(Qt::ShiftModifier);
        // The release is swallowed as well, but moves nothing.
        if (event.type() == QEvent::KeyPress) moveFocus(screen, isForward);
        return true;
    }
    if (&receiver == &window_ || isOnFrontScreen(receiver)) return false;

    screen.setFocus();
    // The event passes this filter again, now with a receiver on the front screen, and is let
    // through there, so this does not go on for ever.
    QCoreApplication::sendEvent(screen.focusProxy() ? screen.focusProxy() : &screen, &event);
    // The screen may have left it ignored, and Qt offers an ignored key to the parents of the
    // host's widget.
    event.accept();
    return true;
}

void InputGuard::keepFocus(QWidget* focused) {
    if (!focused || !guards(*focused) || isOnFrontScreen(*focused)) return;
    // Only a widget of the host is remembered; one on a covered screen of the overlay is not what
    // the focus should return to.
    if (!window_.isAncestorOf(focused)) displacedFocus_ = focused;
    // This brings `keepFocus` back through `focusChanged`, where the check for the front screen
    // ends it.
    window_.frontViewController().setFocus();
}

}  // namespace penvale
