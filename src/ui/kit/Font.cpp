#include "ui/kit/Font.h"

namespace penvale {

QFont systemFont(int size, QFont::Weight weight) {
    QFont font(QStringList{"Inter", "sans-serif"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(size);
    font.setWeight(weight);
    // What a font leaves unsaid, a painter takes from the widget, and so from the host.
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace penvale
