#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include <QWidget>

#include "support/Waiting.h"
#include "ui/kit/Animation.h"
#include "ui/kit/KeyWindow.h"

// What a person sees and does in the key window. Input enters at the window, as the display's own does, so it reaches
// only what is uncovered, enabled and not held back by a transition.

namespace penvale::test {

/// The visible widgets of that type within `root`, from back to front.
template <class T>
std::vector<T*> findAll(const QWidget* root = keyWindow()) {
    std::vector<T*> found;
    for (QWidget* widget : root ? root->findChildren<QWidget*>() : QWidgetList()) {
        auto* typed = dynamic_cast<T*>(widget);
        if (typed && widget->isVisible()) found.push_back(typed);
    }
    return found;
}

/// The foremost visible widget with exactly that text or accessible name, or null.
QWidget* findWidget(std::string_view text);

inline bool isShown(std::string_view text) {
    return findWidget(text) != nullptr;
}

/// Waits until no transition runs.
void settle();

/// Waits until the delayed steps that are due within `time`, as the screens count it, have run.
void letTimePass(Seconds time);

/// The animations and delayed steps that start during `work` do not end within the test.
void withTimeStopped(const std::function<void()>& work);

/// Waits until `findWidget` finds one while no transition runs. Fails with a list of the texts that are shown instead.
QWidget& waitFor(std::string_view text);

/// Waits until a widget of that type is visible while no transition runs, and gives the foremost.
template <class T>
T& waitFor() {
    waitUntil([] {
        settle();
        return !findAll<T>().empty();
    });
    return *findAll<T>().back();
}

/// Where `widget` is in its window.
QRect frameOf(const QWidget& widget);

/// Clicks at once, whatever is there.
void click(QPoint location);
void click(const QWidget& widget);

/// Clicks each in turn with no pass of the event loop in between, as when the input piles up behind a busy host.
void clickInOneBurst(const std::vector<const QWidget*>& widgets);

/// Waits for the widget with that text or accessible name to be uncovered and at rest, and clicks it.
void tap(std::string_view text);

/// Types ASCII characters.
void type(std::string_view characters);
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});

/// Drags with the mouse at an even speed. The duration is only what the events say; nothing waits for it.
void drag(QPoint from, QPoint translation, std::chrono::milliseconds duration = std::chrono::seconds(2));

/// Puts a finger on a touch screen, moves it unless `translation` is zero, and lifts it.
void touch(QPoint from, QPoint translation = {});

/// Puts two fingers on either side of `center` and moves them until they are `factor` times as far apart.
void pinch(QPoint center, qreal factor);

/// Turns the wheel by `notches`; positive is away from the person, which scrolls up.
void turnWheel(QPoint location, int notches, Qt::KeyboardModifiers modifiers = {});

/// The colour that the window shows there.
QColor colorAt(QPoint location);

}  // namespace penvale::test
