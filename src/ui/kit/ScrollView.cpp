/*
 * Builds a scroll area around a content widget that holds the column with a stretch below it. Both
 * scroll bars are hidden, but the vertical one still holds the position: scrolling by finger or
 * wheel and dragging the indicator all end in its value, and its signals move the indicator. The
 * inset has no field of its own, as it is the margins of the content's outer layout.
 */
#include "ui/kit/ScrollView.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScroller>
#include <QVBoxLayout>

#include "ui/kit/GestureRecognizer.h"
#include "ui/kit/View.h"

namespace penvale {
namespace {

/// Shows the position in a scroll area that has more than fits, and can be dragged.
class ScrollIndicator : public QWidget {
public:
    // The grip is a child of the area and not of the scrolled content, so it stays put while the
    // content moves. Its geometry follows from the bar's range, the bar's value and the area's
    // size, so it listens to all three. The signals tell only of changes, hence the first `place`
    // at the end.
    explicit ScrollIndicator(QAbstractScrollArea& area) : QWidget(&area), area_(area), bar_(*area.verticalScrollBar()) {
        connect(&bar_, &QScrollBar::rangeChanged, this, [this] { place(); });
        connect(&bar_, &QScrollBar::valueChanged, this, [this] { place(); });
        area.installEventFilter(this);
        (new GestureRecognizer(*this))->onPan = [this](const Pan& pan) { drag(pan); };
        place();
    }

protected:
    // A resize need not change the bar, so it has to be watched separately. Returning false lets
    // the area handle the event as well.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) place();
        return false;
    }

    // Without this the wheel would not reach the viewport while the pointer is over the grip.
    void wheelEvent(QWheelEvent* event) override { QCoreApplication::sendEvent(area_.viewport(), event); }

    void paintEvent(QPaintEvent*) override {
        constexpr QColor color(0x80, 0x80, 0x88, 0x70);
        constexpr qreal thickness = 4;
        constexpr qreal margin = 3;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        // The line is narrower than the widget, which leaves more to take hold of: at a width of
        // 12 it covers 5 to 9.
        painter.drawRoundedRect(QRectF(width() - margin - thickness, margin, thickness, height() - 2 * margin),
                                thickness / 2, thickness / 2);
    }

private:
    // How far the top of the grip can move. At least 1, because `drag` divides by it and the area
    // may be no taller than the grip.
    qreal travel() const { return std::max(1, area_.height() - height()); }

    void place() {
        constexpr int gripWidth = 12;
        constexpr int shortest = 36;
        const qreal range = bar_.maximum();
        setVisible(range > 0);
        if (range <= 0) return;
        // An area 400 high with a range of 600 shows 400 of 1000, so the grip is 160 high and can
        // travel 240. At the value 300 its top is at 120.
        const qreal shareInView = area_.height() / (area_.height() + range);
        resize(gripWidth, std::max(shortest, qRound(area_.height() * shareInView)));
        // Has to come after `resize`, since `travel` reads the new height.
        move(area_.width() - gripWidth, qRound(travel() * bar_.value() / range));
    }

    // The inverse of `place`: with a range of 600 and a travel of 240, a pan of 24 scrolls by 60.
    // Counting from the value at the start keeps rounding errors from adding up. The bar limits
    // the value to its range and, by its signal, moves the grip.
    void drag(const Pan& pan) {
        if (pan.state == Pan::State::began) valueBeforeDrag_ = bar_.value();
        bar_.setValue(valueBeforeDrag_ + qRound(pan.translation.y() * bar_.maximum() / travel()));
    }

    QAbstractScrollArea& area_;
    QScrollBar& bar_;
    int valueBeforeDrag_ = 0;
};

/// A button moves with the finger that scrolls it, and would take the finger's lifting for a tap.
void releaseButtons(const QWidget& viewport) {
    // A button released outside its bounds comes up without a click.
    constexpr QPointF outside(-1, -1);
    for (auto* button : viewport.findChildren<QAbstractButton*>()) {
        if (!button->isDown()) continue;
        QMouseEvent release(QEvent::MouseButtonRelease, outside, outside, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(button, &release);
    }
}

// Takes touches only, so dragging with a mouse does not scroll. Overshoot is off in both
// directions, so the content stops at its ends.
void scrollByFinger(QWidget& viewport) {
    QScroller::grabGesture(&viewport, QScroller::TouchGesture);
    QScroller* scroller = QScroller::scroller(&viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    const auto never = QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff);
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy, never);
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy, never);
    scroller->setScrollerProperties(properties);
    QObject::connect(scroller, &QScroller::stateChanged, &viewport, [&viewport](QScroller::State state) {
        if (state == QScroller::Dragging) releaseButtons(viewport);
    });
}

}  // namespace

ScrollView::ScrollView(QWidget* parent) : QScrollArea(parent), column_(makeLayout<QVBoxLayout>(nullptr)) {
    auto* content = new QWidget;
    auto* layout = makeLayout<QVBoxLayout>(content);
    // The column has no owner until the outer layout adopts it here. The stretch after it takes
    // the height left over, so a short column stays at the top.
    layout->addLayout(column_);
    layout->addStretch(1);
    setWidget(content);
    setWidgetResizable(true);
    // Has to follow `setWidget`, which turns the filling on.
    content->setAutoFillBackground(false);
    // Ignoring the width hint lets the content be narrower than a wide child asks for. Otherwise
    // it could outgrow the viewport sideways.
    content->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    scrollByFinger(*viewport());
    new ScrollIndicator(*this);
}

QMargins ScrollView::contentInset() const {
    return widget()->layout()->contentsMargins();
}

void ScrollView::setContentInset(const QMargins& inset) {
    widget()->layout()->setContentsMargins(inset);
}

void ScrollView::setTopInset(int inset) {
    // The other edges are read back and kept, so the top and bottom insets can be set in either
    // order.
    QMargins margins = contentInset();
    margins.setTop(inset);
    setContentInset(margins);
}

void ScrollView::setBottomInset(int inset) {
    QMargins margins = contentInset();
    margins.setBottom(inset);
    setContentInset(margins);
}

// Wrapped text needs more height in less width, so the side insets come off first: a view 300 wide
// with 20 on each side asks for the height at 260.
int ScrollView::columnHeight(int width) const {
    const QMargins inset = contentInset();
    return column_->hasHeightForWidth() ? column_->heightForWidth(width - inset.left() - inset.right())
                                        : column_->sizeHint().height();
}

}  // namespace penvale
