#pragma once

#include <QFont>

namespace penvale {

/// The SDK's own typeface, whatever the host's is. `size` is in logical pixels.
QFont systemFont(int size, QFont::Weight weight = QFont::Normal);

}  // namespace penvale
