#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <penvale/URL.h>

namespace penvale {

struct URLQueryItem {
    std::string name;
    std::optional<std::string> value;
};

/// The address of one call.
class Endpoint {
public:
    using Path = std::initializer_list<std::string_view>;

    /// Each piece of `path` becomes exactly one more segment of the base's path, and `queryItems` replace its query.
    /// Throws `missingRequiredData` for a piece that cannot be a segment: "", "." and "..".
    Endpoint(const URL& base, Path path, const std::vector<URLQueryItem>& queryItems = {});

    /// Always holds a "?", also without query items. Empty when the base is not an absolute URL.
    const std::string& url() const { return url_; }

private:
    std::string url_;
};

}  // namespace penvale
