/*
 * Builds the text of a call's URL by pure string work on top of curl's URL parser. The base loses
 * its query and fragment and gains a final "/", then the encoded path pieces, a "?" and the
 * encoded query follow. Encoding each piece before the separators go in is what keeps a "/", "&"
 * or "=" inside a value from changing the structure.
 */
#include "network/Endpoint.h"

#include <curl/curl.h>

#include <penvale/SigvoError.h>

#include "core/Ownership.h"
#include "core/Text.h"

namespace penvale {
namespace {

/// Leaves the unreserved characters of RFC 3986 as they are, and the comma of a list.
std::string percentEncoded(std::string_view text) {
    // "%" is not in the list, so text that is already encoded gets encoded again: "%20" becomes
    // "%2520".
    constexpr std::string_view plain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~,";
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        // A plain `char` may be negative, which would spoil the two digit indexes. As an unsigned
        // byte, 0xD0 is 208, and 208 / 16 = 13 and 208 % 16 = 0 give "%D0".
        const auto byte = static_cast<std::uint8_t>(character);
        if (plain.find(character) != std::string_view::npos) {
            encoded += character;
        } else {
            encoded += {'%', digits[byte / digits.size()], digits[byte % digits.size()]};
        }
    }
    return encoded;
}

std::string pathText(Endpoint::Path path) {
    std::vector<std::string> segments;
    for (const std::string_view piece : path) {
        // Encoding would not help here: dots stay as they are, and a URL parser resolves "." and
        // ".." away as steps in the path.
        if (piece.empty() || piece == "." || piece == "..") throw SigvoError::missingRequiredData();
        segments.push_back(percentEncoded(piece));
    }
    return joined(segments, "/");
}

std::string queryText(const std::vector<URLQueryItem>& items) {
    std::vector<std::string> pairs;
    pairs.reserve(items.size());
    for (const auto& [name, value] : items) {
        // No value gives the bare name, "a", while an empty value gives "a=".
        pairs.push_back(percentEncoded(name) + (value ? '=' + percentEncoded(*value) : ""));
    }
    return joined(pairs, "&");
}

/// The URL up to the end of its path, with a final "/".
std::optional<std::string> folderOf(const URL& base) {
    const Owned<CURLU, curl_url_cleanup> url(curl_url());
    // The flag lets curl parse a scheme that it has no transfer support for.
    if (curl_url_set(url.get(), CURLUPART_URL, base.absoluteString().c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    // A null part removes it from the handle.
    curl_url_set(url.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(url.get(), CURLUPART_FRAGMENT, nullptr, 0);

    char* written = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &written, 0) != CURLUE_OK) return std::nullopt;
    // curl allocated the text, so `curl_free` has to release it.
    const Owned<char, curl_free> text(written);
    const std::string folder = text.get();
    return folder.ends_with('/') ? folder : folder + '/';
}

}  // namespace

Endpoint::Endpoint(const URL& base, Path path, const std::vector<URLQueryItem>& queryItems) {
    // Comes before the look at the base, so a bad piece throws even when the base is unusable.
    const std::string rest = pathText(path) + '?' + queryText(queryItems);
    if (const auto folder = folderOf(base)) url_ = *folder + rest;
}

}  // namespace penvale
