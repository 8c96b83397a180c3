#pragma once

#include <string_view>

#include <QString>

namespace penvale {

/// `text` is UTF-8. The way back is `QString::toStdString`.
QString toQString(std::string_view text);

}  // namespace penvale
