#pragma once

#include <optional>
#include <string_view>

#include <QColor>

namespace penvale {

/// The opaque colour of six characters that are hexadecimal digits, "0x" and its digits among them. White space around
/// them and every "#" are ignored; the number ends at the first other character.
std::optional<QColor> colorFromHex(std::string_view hex);

/// Whether dark things show better on `color` than light ones. Its alpha plays no part.
bool isLight(const QColor& color);

}  // namespace penvale
