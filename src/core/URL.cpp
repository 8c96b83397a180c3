#include <algorithm>

#include <penvale/URL.h>

#include "core/Bytes.h"
#include "core/Text.h"

namespace penvale {
namespace {

/// What RFC 3986 allows nowhere. Letters beyond ASCII pass, for international host names and paths.
bool isForbidden(std::uint8_t byte) {
    constexpr std::string_view excluded = "\"<>\\^`{|}\x7F";
    return byte <= ' ' || excluded.find(static_cast<char>(byte)) != std::string_view::npos;
}

}  // namespace

std::optional<URL> URL::parse(std::string_view text) {
    const ByteView bytes = asBytes(text);
    if (text.empty() || std::ranges::any_of(bytes, isForbidden) || utf8String(bytes) != text) return std::nullopt;
    URL url;
    url.text_ = text;
    return url;
}

}  // namespace penvale
