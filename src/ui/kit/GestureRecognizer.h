#pragma once

#include <functional>
#include <vector>

#include <QObject>
#include <QPointF>

class QMouseEvent;
class QWidget;

namespace penvale {

struct Pan {
    enum class State { began, changed, ended };

    State state;
    /// On the display, since the dragged widget may itself be moving.
    QPointF globalLocation;
    /// From where the finger went down.
    QPointF translation;
    /// In logical pixels per second.
    QPointF velocity;
};

/// Tells taps from drags, by mouse or finger, on a widget and on those of its children that ignore the mouse. The
/// widget owns it.
class GestureRecognizer : public QObject {
public:
    explicit GestureRecognizer(QWidget& widget);

    /// Gets the place in the widget.
    std::function<void(QPointF location)> onTap;
    std::function<void(const Pan&)> onPan;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Phase { idle, pressed, panning };

    struct Sample {
        QPointF location;
        quint64 milliseconds = 0;
    };

    void move(const QMouseEvent& event);
    void release(const QMouseEvent& event);
    void report(Pan::State state, const QMouseEvent& event);

    Phase phase_ = Phase::idle;
    QPointF start_;
    std::vector<Sample> recent_;
};

}  // namespace penvale
