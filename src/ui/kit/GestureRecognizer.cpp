/*
 * Filters the left-button events of a widget and turns them into taps and pans. A press leads to
 * `pressed`, enough movement to `panning`, and the release reports a tap or the end of the pan,
 * depending on the phase it finds. Events used this way are accepted and stop here, so the
 * widget's own handlers do not see them.
 */
#include "ui/kit/GestureRecognizer.h"

#include <QMouseEvent>
#include <QWidget>

namespace penvale {
namespace {

/// How far a finger may slip during a tap.
constexpr qreal tapTolerance = 10;

/// The velocity is that of the last moments only, so a finger that has come to rest has none.
constexpr quint64 velocityMilliseconds = 100;

}  // namespace

GestureRecognizer::GestureRecognizer(QWidget& widget) : QObject(&widget) {
    widget.installEventFilter(this);
}

bool GestureRecognizer::eventFilter(QObject*, QEvent* event) {
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse) return false;

    // Qt sends the second press of a quick pair as a double click; it starts a gesture like any
    // other, so both taps count.
    if (mouse->isBeginEvent() || mouse->type() == QEvent::MouseButtonDblClick) {
        if (mouse->button() != Qt::LeftButton) return false;
        phase_ = Phase::pressed;
        start_ = mouse->globalPosition();
        recent_ = {{start_, mouse->timestamp()}};
    } else if (phase_ != Phase::idle && mouse->buttons().testFlag(Qt::LeftButton)) {
        move(*mouse);
    } else if (phase_ != Phase::idle && mouse->button() == Qt::LeftButton) {
        release(*mouse);
    } else {
        return false;
    }
    event->accept();
    return true;
}

void GestureRecognizer::move(const QMouseEvent& event) {
    if (phase_ == Phase::panning) {
        report(Pan::State::changed, event);
    } else if ((event.globalPosition() - start_).manhattanLength() >= tapTolerance) {
        phase_ = Phase::panning;
        report(Pan::State::began, event);
    }
}

void GestureRecognizer::release(const QMouseEvent& event) {
    if (std::exchange(phase_, Phase::idle) == Phase::panning) {
        report(Pan::State::ended, event);
    } else if (onTap) {
        onTap(event.position());
    }
}

void GestureRecognizer::report(Pan::State state, const QMouseEvent& event) {
    const Sample now{event.globalPosition(), event.timestamp()};
    // Old samples go first, and the velocity runs from the oldest one left. 30 pixels in 60 ms
    // give 500 per second; after a rest of more than 100 ms only `now` remains, no time has
    // passed, and the velocity is zero.
    std::erase_if(recent_,
                  [&](const Sample& old) { return now.milliseconds - old.milliseconds > velocityMilliseconds; });
    recent_.push_back(now);

    const Sample& oldest = recent_.front();
    const qreal seconds = static_cast<qreal>(now.milliseconds - oldest.milliseconds) / 1000;
    const QPointF velocity = seconds > 0 ? (now.location - oldest.location) / seconds : QPointF();
    if (onPan) onPan({state, now.location, now.location - start_, velocity});
}

}  // namespace penvale
