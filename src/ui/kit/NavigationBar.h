#pragma once

#include <functional>
#include <optional>

#include "ui/kit/BarButtonItem.h"
#include "ui/kit/View.h"

namespace penvale {

class Button;
class Label;

/// The opaque bar above the screens of a navigation controller: a black title between two buttons.
class NavigationBar : public View {
public:
    /// Without the safe area.
    static constexpr int standardHeight = 44;

    explicit NavigationBar(QWidget* parent);

    /// Colours the buttons. Not set is black.
    void setTintColor(const std::optional<QColor>& color);

    /// Not set is white.
    void setBarTintColor(const std::optional<QColor>& color);

    /// The line along the lower edge. Not set gives a hairline, a null image no line.
    void setShadowImage(const std::optional<QIcon>& image);

    /// Stretched over the bar's colour.
    void setBackgroundImage(const std::optional<QIcon>& image);

    /// A back button, which calls `goBack`, is shown if that is not empty and the item has no left button.
    void setItem(NavigationItem item, std::function<void()> goBack);

    /// The item's left button or the back button; null if there is neither.
    Button* leftButton() const { return leftButton_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    Button* makeButton(const BarButtonItem& item);
    void layOut();

    NavigationItem item_;
    std::function<void()> goBack_;
    QColor tintColor_ = Qt::black;
    std::optional<QIcon> shadowImage_;
    QIcon backgroundImage_;
    Label* titleLabel_;
    Button* leftButton_ = nullptr;
    Button* rightButton_ = nullptr;
};

}  // namespace penvale
