/*
 * Converts by the view's length, so no terminating null is needed.
 */
#include "ui/kit/Strings.h"

namespace penvale {

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace penvale
