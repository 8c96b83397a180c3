#pragma once

#include <string>

#include <penvale/Bytes.h>

namespace penvale::sandbox {

/// The text as a QR code in a PNG file.
Bytes qrPicture(const std::string& text);

}  // namespace penvale::sandbox
