#pragma once

#include <optional>
#include <vector>

#include <QColor>
#include <QWidget>

namespace penvale {

/// Stands for one digit of a code, typed or not.
class DotView : public QWidget {
public:
    DotView(const std::optional<QColor>& activeColor, const std::optional<QColor>& inactiveColor, QWidget* parent);

    bool isActive() const { return isActive_; }
    void setActive(bool isActive);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> activeColor_;
    std::optional<QColor> inactiveColor_;
    bool isActive_ = false;
};

/// Shows how many digits of a code have been typed. A code too long for one row is spread evenly over several.
class DotsSetView : public QWidget {
public:
    explicit DotsSetView(int count, QWidget* parent = nullptr);

    const std::vector<DotView*>& dots() const { return dots_; }

    /// Shows the first `count` dots as typed, and no others.
    void setActive(int count);

    /// The size in which the dots take as few rows as `width` allows.
    QSize sizeThatFits(int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    /// In columns and rows.
    QSize gridThatFits(int width) const;

    std::vector<DotView*> dots_;
};

}  // namespace penvale
