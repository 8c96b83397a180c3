#include "ui/theme/Color.h"

#include <charconv>
#include <string>

#include "core/Text.h"

namespace penvale {

std::optional<QColor> colorFromHex(std::string_view hex) {
    constexpr std::size_t digitCount = 6;
    std::string text(trimmed(hex));
    std::erase(text, '#');
    if (text.size() != digitCount) return std::nullopt;

    QRgb rgb = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), rgb, 16).ec != std::errc()) return std::nullopt;
    return QColor(rgb);
}

bool isLight(const QColor& color) {
    // The luminance weights of ITU-R BT.709.
    return color.isValid() && 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF() > 0.5;
}

}  // namespace penvale
