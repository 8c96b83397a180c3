/*
 * Lays out and paints the dots that show how much of a code has been typed. `gridThatFits` chooses
 * columns and rows for a width; `sizeThatFits` turns them into a size, and `resizeEvent` works out
 * the grid again for the actual width and centres it. Activating dots only repaints them and moves
 * nothing.
 */
#include "ui/views/DotsSetView.h"

#include <algorithm>

#include <QPainter>

#include "ui/theme/Styling.h"

namespace penvale {
namespace {

constexpr int diameter = 8;
constexpr int spacing = 24;
constexpr int pitch = diameter + spacing;
constexpr int margin = 8;

// For a dividend of 0 or more and a divisor above 0: 7 dots in rows of 4 need (7 + 4 - 1) / 4 = 2
// rows.
int dividedRoundingUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

/// Of a grid of dots, from the edge of the first to that of the last.
QSize extent(const QSize& grid) {
    // No spacing follows the last dot: 4 columns and 1 row measure 4 * 32 - 24 = 104 by 8.
    return grid * pitch - QSize(spacing, spacing);
}

}  // namespace

DotView::DotView(const std::optional<QColor>& activeColor, const std::optional<QColor>& inactiveColor, QWidget* parent)
    : QWidget(parent), activeColor_(activeColor), inactiveColor_(inactiveColor) {
    setFixedSize(diameter, diameter);
}

void DotView::setActive(bool isActive) {
    isActive_ = isActive;
    update();
}

void DotView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush((isActive_ ? activeColor_ : inactiveColor_).value_or(Qt::black));
    painter.drawEllipse(rect());
}

DotsSetView::DotsSetView(int count, QWidget* parent) : QWidget(parent) {
    const auto& views = Penvale::appearance().views;
    while (std::ssize(dots_) < count) {
        // The view owns the dots as their parent; the vector only points to them.
        dots_.push_back(new DotView(views.pinDotActive.backgroundColor, views.pinDotInactive.backgroundColor, this));
    }
}

void DotsSetView::setActive(int count) {
    for (int index = 0; index < std::ssize(dots_); ++index) dots_[index]->setActive(index < count);
}

QSize DotsSetView::sizeThatFits(int width) const {
    return extent(gridThatFits(width)).grownBy({margin, margin, margin, margin});
}

void DotsSetView::resizeEvent(QResizeEvent*) {
    const QSize grid = gridThatFits(width());
    const QSize room = size() - extent(grid);
    const QPoint origin(room.width() / 2, room.height() / 2);
    for (int index = 0; index < std::ssize(dots_); ++index) {
        // Fills row by row: with 4 columns, index 5 goes to column 1 of row 1, which is 32 to the
        // right and 32 down.
        dots_[index]->move(origin + QPoint(index % grid.width(), index / grid.width()) * pitch);
    }
}

QSize DotsSetView::gridThatFits(int width) const {
    // Without dots the count would give 0 rows, and the last division would be by zero.
    const int count = std::max(1, static_cast<int>(dots_.size()));
    // The last dot needs no spacing, so one is added before dividing: a width of 200 holds (200 -
    // 16 + 24) / 32 = 6 dots. Even a view that is too narrow gets one column.
    const int longestRow = std::max(1, (width - 2 * margin + spacing) / pitch);
    const int rows = dividedRoundingUp(count, longestRow);
    // Evens out the rows: 8 dots where 6 fit become two rows of 4, not 6 and 2.
    return {dividedRoundingUp(count, rows), rows};
}

}  // namespace penvale
