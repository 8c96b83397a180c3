/*
 * Picks the host's window to work over, and announces when one is shown or activated.
 * `followKeyWindow` installs a filter on the application that records each activation, and
 * `keyWindow` falls back on that record when Qt names no active window.
 */
#include "ui/kit/KeyWindow.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "core/Immortal.h"
#include "platform/Application.h"
#include "platform/NotificationCenter.h"

namespace penvale {
namespace {

// Becomes null by itself when the window is destroyed, and `canBeKey` turns null down.
QPointer<QWidget>& lastActiveWindow() {
    static Immortal<QPointer<QWidget>> window;
    return *window;
}

/// Menus, tool tips and splash screens cannot.
bool canBeKey(const QWidget* window) {
    return window && window->isVisible() && !window->testAttribute(Qt::WA_DontShowOnScreen) &&
           (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
}

class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool isActivated = event->type() == QEvent::WindowActivate;
        if (!isActivated && event->type() != QEvent::Show) return false;
        auto* window = qobject_cast<QWidget*>(watched);
        if (!canBeKey(window)) return false;

        if (isActivated) lastActiveWindow() = window;
        onMainQueue([] {
            if (keyWindow()) NotificationCenter::default_().post(Notification::windowDidBecomeKey);
        });
        return false;
    }
};

}  // namespace

QWidget* keyWindow() {
    // A host may run without widgets, on a plain `QCoreApplication`.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    // The order is the preference, as the first that can be key wins; nulls and repeats do no
    // harm.
    QWidgetList candidates{QApplication::activeWindow(), QApplication::activeModalWidget(), lastActiveWindow()};
    candidates += QApplication::topLevelWidgets();
    const auto found = std::ranges::find_if(candidates, canBeKey);
    return found == candidates.end() ? nullptr : *found;
}

void followKeyWindow(QApplication& application) {
    // A window activated before the filter was there would otherwise go unrecorded.
    lastActiveWindow() = QApplication::activeWindow();
    application.installEventFilter(new WindowWatcher(&application));
}

}  // namespace penvale
