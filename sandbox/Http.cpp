/*
 * Answers questions about a stored request, working them out anew on each call from its target and
 * headers. The target is split first and percent escapes are decoded afterwards, so that an
 * encoded slash or ampersand stays inside its piece.
 */
#include "sandbox/Http.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/Text.h"

namespace penvale::sandbox {
namespace {

// An escape needs two hexadecimal digits; anything else is copied as it stands, a plus sign
// included. So "a%2Fb%zz" becomes "a/b%zz".
std::string percentDecoded(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

}  // namespace

std::optional<std::string> HttpRequest::header(std::string_view name) const {
    const auto lowerCase = [](unsigned char character) { return std::tolower(character); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lowerCase, lowerCase)) return value;
    }
    return std::nullopt;
}

std::string HttpRequest::path() const {
    // Without a question mark `find` gives `npos`, and the whole target is the path.
    return target.substr(0, target.find('?'));
}

std::optional<std::string> HttpRequest::query(std::string_view name) const {
    const auto start = target.find('?');
    if (start == std::string::npos) return std::nullopt;
    // With the equals sign in the prefix, a search for "op" does not match "opid=7", and an item
    // without an equals sign counts as absent.
    const auto prefix = std::string(name) + '=';
    for (const auto& item : split(target.substr(start + 1), '&')) {
        if (item.starts_with(prefix)) return percentDecoded(item.substr(prefix.size()));
    }
    return std::nullopt;
}

std::vector<std::string> HttpRequest::segments() const {
    auto pieces = split(path(), '/');
    std::ranges::transform(pieces, pieces.begin(), percentDecoded);
    return pieces;
}

}  // namespace penvale::sandbox
