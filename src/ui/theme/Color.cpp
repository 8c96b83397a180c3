#include "ui/theme/Color.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "core/Text.h"

namespace penvale {
namespace {

bool isHexadecimalDigit(char character) {
    return std::isxdigit(static_cast<unsigned char>(character)) != 0;
}

}  // namespace

std::optional<QColor> colorFromHex(std::string_view hex) {
    constexpr std::size_t digitCount = 6;
    std::string text(trimmed(hex));
    std::erase(text, '#');
    if (text.size() != digitCount) return std::nullopt;

    std::string_view digits = text;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X') &&
        isHexadecimalDigit(digits[2])) {
        digits.remove_prefix(2);
    }
    QRgb rgb = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16).ec != std::errc()) return std::nullopt;
    return QColor(rgb);
}

bool isLight(const QColor& color) {
    if (!color.isValid()) return false;
    // The luminance weights of ITU-R BT.709.
    const double luminance = 0.2126 * color.redF() + 0.7152 * color.greenF() + 0.0722 * color.blueF();
    // A colour holds its components in steps of 1/65535, and 0.5 becomes the step just above it: compared in those
    // steps, a grey of 0.5 is not light.
    constexpr double steps = 0xFFFF;
    constexpr long middle = 0x8000;
    return std::lround(luminance * steps) > middle;
}

}  // namespace penvale
