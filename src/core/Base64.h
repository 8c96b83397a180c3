#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <penvale/Bytes.h>

namespace penvale {

/// The standard alphabet of RFC 4648, padded, on one line.
std::string base64Encoded(ByteView bytes);

/// Nothing for any other form: missing padding, white space, the URL alphabet.
std::optional<Bytes> base64Decoded(std::string_view text);

}  // namespace penvale
