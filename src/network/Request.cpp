/*
 * Keeps a request's body and the headers that describe it in step, and writes the headers out as
 * lines for the transfer.
 */
#include "network/Request.h"

#include <utility>

namespace penvale {

Request::Request(Endpoint endpoint, HTTPMethod method) : endpoint_(std::move(endpoint)), method_(method) {}

void Request::setBody(Bytes data, BodyDataType type) {
    // The size is read before `data` is moved from. Setting a body again overwrites both headers.
    setHeader(std::to_string(data.size()), HeaderFieldKey::contentLength);
    setHeader(std::string(rawValue(type)), HeaderFieldKey::contentType);
    body_ = std::move(data);
}

void Request::setHeader(std::optional<std::string> value, HeaderFieldKey key) {
    if (value) {
        headers_.insert_or_assign(key, *std::move(value));
    } else {
        headers_.erase(key);
    }
}

std::vector<std::string> Request::headersDescription() const {
    std::vector<std::string> lines;
    lines.reserve(headers_.size());
    // The lines come in the order of the enumerators, not in that of the `setHeader` calls.
    for (const auto& [key, value] : headers_) lines.push_back(std::string(rawValue(key)) + ": " + value);
    return lines;
}

}  // namespace penvale
