#pragma once

#include <optional>
#include <string_view>

#include <QColor>
#include <QIcon>

namespace penvale {

/// A colour of `resources/colors.json`.
std::optional<QColor> namedColor(std::string_view name);

/// An image of `resources/images`. It is sharp at any size, and its one available size is the one it was drawn for.
std::optional<QIcon> namedImage(std::string_view name);

}  // namespace penvale
