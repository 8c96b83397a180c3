#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace penvale {

/// The text of a URL, kept as it was given. Whether a server can be reached under it shows when a call is made.
class URL {
public:
    /// The empty URL, under which every call fails.
    URL() = default;

    /// Nothing for an empty text, for one that is not UTF-8 and for one with a character that no URL may hold.
    static std::optional<URL> parse(std::string_view text);

    const std::string& absoluteString() const { return text_; }

    bool operator==(const URL&) const = default;

private:
    std::string text_;
};

}  // namespace penvale
