#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace penvale::sandbox {

using Headers = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string method;

    /// Path and query as they were sent: "/v1/devices?".
    std::string target;
    Headers headers;
    std::string body;

    /// The first value under that name, whatever its letter case.
    std::optional<std::string> header(std::string_view name) const;

    /// The target without its query, not decoded.
    std::string path() const;

    /// The decoded value of a query item.
    std::optional<std::string> query(std::string_view name) const;

    /// The decoded pieces of the path.
    std::vector<std::string> segments() const;
};

struct HttpReply {
    int status = 200;
    std::string reason = "OK";

    /// "Content-Length" is added.
    Headers headers;

    /// Shared, so that a large document is served without a copy.
    std::shared_ptr<const std::string> body = std::make_shared<std::string>();
};

enum class Delivery {
    whole,
    /// The connection closes after half the body.
    cutOff,
    /// The connection closes in place of the reply.
    dropped,
    /// The body alone goes out, as all the bytes of the reply, and the connection closes.
    raw,
};

}  // namespace penvale::sandbox
