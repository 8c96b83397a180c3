/*
 * Finds widgets by text and sends mouse, key, wheel and touch events to the key window, in that
 * window's coordinates. `tap` joins the two: it polls until the widget exists, no overlay is in
 * transition and nothing covers its centre, and then clicks there. The plain input functions do
 * not wait for any of this, so a test calls `settle` or `waitFor` first where it matters.
 */
#include "support/Input.h"

#include <algorithm>
#include <stdexcept>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

#include "core/Ownership.h"
#include "support/Desktop.h"
#include "ui/kit/OverlayWindow.h"
#include "ui/kit/Strings.h"

namespace penvale::test {
namespace {

constexpr int stepsPerDrag = 20;

// Looked up anew for each event, so when one event changes the key window, the next goes to the
// new one.
QWindow* inputWindow() {
    if (!keyWindow()) throw std::runtime_error("There is no window");
    return keyWindow()->windowHandle();
}

QPointingDevice* touchScreen() {
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

QString textOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
    return {};
}

bool isAtRest() {
    return std::ranges::none_of(findAll<OverlayWindow>(), &OverlayWindow::isTransitioning);
}

bool isUncovered(const QWidget& widget) {
    // `childAt` gives the topmost child at the centre, or null. `isAncestorOf` accepts the widget
    // itself, so a button passes when it or a child of its own is on top, and fails beneath an
    // overlay or with its centre outside the window.
    return widget.isAncestorOf(widget.window()->childAt(frameOf(widget).center()));
}

QWidget& waitForWidget(std::string_view text, const std::function<bool(const QWidget&)>& isReady) {
    runEventLoopOnce();
    QWidget* found = nullptr;
    try {
        waitUntil([&] {
            // Searched again on each poll, since the screen may replace its widgets while this
            // waits.
            found = findWidget(text);
            return found && isAtRest() && isReady(*found);
        });
    } catch (const std::runtime_error&) {
        QStringList shown;
        for (const QWidget* widget : findAll<QWidget>()) shown << textOf(*widget) << widget->accessibleName();
        shown.removeAll(QString());
        throw std::runtime_error("Gave up waiting for \"" + std::string(text) +
                                 "\" among: " + shown.join(" | ").toStdString());
    }
    return *found;
}

}  // namespace

QWidget* findWidget(std::string_view text) {
    const QString wanted = toQString(text);
    const std::vector<QWidget*> widgets = findAll<QWidget>();
    // `findAll` lists from back to front, so the search runs backwards: if a page and a dialog
    // above it both show the same text, the dialog's widget is found.
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(), [&](const QWidget* widget) {
        return textOf(*widget) == wanted || widget->accessibleName() == wanted;
    });
    return found == widgets.rend() ? nullptr : *found;
}

void settle() {
    // Lets a transition that the last input has only queued begin, or the wait could end before it
    // starts.
    runEventLoopOnce();
    waitUntil(isAtRest);
}

void letTimePass(Seconds time) {
    Animator clock;
    // The animator runs at the same raised speed as the screens: at 50 times, 2 seconds pass in
    // about 40 milliseconds.
    clock.start({time});
    waitUntil([&] { return !clock.isRunning(); });
}

void withTimeStopped(const std::function<void()>& work) {
    // At this speed an animation of one second would take 10,000 seconds.
    setAnimationSpeed(0.0001);
    const ScopeGuard resume([] { setAnimationSpeed(Desktop::animationSpeed); });
    work();
}

QWidget& waitFor(std::string_view text) {
    return waitForWidget(text, [](const QWidget&) { return true; });
}

QRect frameOf(const QWidget& widget) {
    return {widget.mapTo(widget.window(), QPoint()), widget.size()};
}

void click(QPoint location) {
    QTest::mouseClick(inputWindow(), Qt::LeftButton, {}, location);
}

void click(const QWidget& widget) {
    click(frameOf(widget).center());
}

void clickInOneBurst(const std::vector<const QWidget*>& widgets) {
    for (const QWidget* widget : widgets) {
        const QPoint location = frameOf(*widget).center();
        for (const bool isDown : {true, false}) {
            // The events go straight to `notify`, because the click functions of `QTest` process
            // events on the way. The last button argument is the state after the event: held after
            // the press, none after the release.
            QMouseEvent event(isDown ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, location,
                              inputWindow()->mapToGlobal(location), Qt::LeftButton,
                              isDown ? Qt::LeftButton : Qt::NoButton, {});
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(inputWindow(), &event);
        }
    }
}

void tap(std::string_view text) {
    click(waitForWidget(text, isUncovered));
}

void type(std::string_view characters) {
    for (const char character : characters) QTest::keyClick(inputWindow(), character);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(inputWindow(), key, modifiers);
}

void drag(QPoint from, QPoint translation, std::chrono::milliseconds duration) {
    // Two seconds over 20 steps make 100 milliseconds for each move; a duration below 20
    // milliseconds rounds down to 0.
    const int delay = static_cast<int>(duration.count()) / stepsPerDrag;
    QTest::mousePress(inputWindow(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= stepsPerDrag; ++step) {
        // Each position is counted from `from`, so rounding does not add up, and the last step
        // lands exactly on the end.
        QTest::mouseMove(inputWindow(), from + translation * step / stepsPerDrag, delay);
    }
    QTest::mouseRelease(inputWindow(), Qt::LeftButton, {}, from + translation);
}

void touch(QPoint from, QPoint translation) {
    QPointingDevice* const screen = touchScreen();
    // `QTest` sends a touch sequence when the temporary dies at the end of the statement, so
    // press, moves and release arrive as separate events.
    QTest::touchEvent(inputWindow(), screen).press(0, from);
    for (int step = 1; step <= stepsPerDrag && !translation.isNull(); ++step) {
        QTest::touchEvent(inputWindow(), screen).move(0, from + translation * step / stepsPerDrag);
    }
    QTest::touchEvent(inputWindow(), screen).release(0, from + translation);
}

void pinch(QPoint center, qreal factor) {
    constexpr QPoint start(40, 0);
    QPoint reach = start;
    QTest::touchEvent(inputWindow(), touchScreen()).press(0, center - reach).press(1, center + reach);
    for (int step = 0; step <= stepsPerDrag; ++step) {
        // `reach` is half the distance between the fingers. With a factor of 2 it grows from 40 to
        // 80, and is 60 at step 10.
        reach = start + start * (factor - 1) * step / stepsPerDrag;
        QTest::touchEvent(inputWindow(), touchScreen()).move(0, center - reach).move(1, center + reach);
    }
    QTest::touchEvent(inputWindow(), touchScreen()).release(0, center - reach).release(1, center + reach);
}

void turnWheel(QPoint location, int notches, Qt::KeyboardModifiers modifiers) {
    // The pixel delta stays empty, so only the angle counts: 2 notches make 240, at 120 for each.
    QWheelEvent event(location, inputWindow()->mapToGlobal(location), {},
                      {0, notches * QWheelEvent::DefaultDeltasPerStep}, {}, modifiers, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(inputWindow(), &event);
    runEventLoopOnce();
}

QColor colorAt(QPoint location) {
    // `grab` has the window paint itself into a picture, so other windows on the display do not
    // show up in it.
    return keyWindow()->grab({location, QSize(1, 1)}).toImage().pixelColor(0, 0);
}

}  // namespace penvale::test
