#include "ui/kit/Font.h"

#include <QString>

namespace penvale {

QFont systemFont(int size, QFont::Weight weight) {
    QFont font(QStringLiteral("Inter"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setWeight(weight);
    // What a font leaves unsaid, a painter takes from the widget, and so from the host.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace penvale
