#pragma once

#include <functional>
#include <optional>
#include <string>

#include <QColor>
#include <QIcon>

namespace penvale {

/// Describes a button of a navigation bar.
struct BarButtonItem {
    /// With an image, only a screen reader tells it.
    std::string title;
    std::function<void()> action;
    std::optional<QIcon> image;
    /// Not set is the bar's.
    std::optional<QColor> tintColor;
};

/// What a screen shows in the bar of its navigation controller.
struct NavigationItem {
    std::string title;
    /// Takes the place of the back button. Escape presses it.
    std::optional<BarButtonItem> leftBarButtonItem;
    std::optional<BarButtonItem> rightBarButtonItem;
};

}  // namespace penvale
