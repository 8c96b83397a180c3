/*
 * Holds what one HTTP exchange needs: address, method, optional body and a small fixed set of
 * headers. Enumerators stand for the protocol's words and are turned into text through the
 * `rawValues` tables below. The body has to be set before the request is signed, since a later
 * `setBody` does not renew "Authorization".
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/Bytes.h>
#include <penvale/RawValue.h>

#include "network/Endpoint.h"

namespace penvale {

/// One HTTP request.
class Request {
public:
    enum class HTTPMethod { get, post, options };
    enum class BodyDataType { json, octetStream };
    enum class HeaderFieldKey { authorization, contentLength, contentType, upload };

    Request(Endpoint endpoint, HTTPMethod method);

    const Endpoint& endpoint() const { return endpoint_; }
    HTTPMethod method() const { return method_; }
    const std::optional<Bytes>& body() const { return body_; }

    /// Sets "Content-Length" and "Content-Type" with it.
    void setBody(Bytes data, BodyDataType type);

    /// No value removes the header.
    void setHeader(std::optional<std::string> value, HeaderFieldKey key);

    /// A line "Name: value" for each header.
    std::vector<std::string> headersDescription() const;

private:
    Endpoint endpoint_;
    HTTPMethod method_;
    // Empty means that there is no body, which differs from a body of zero bytes: that one has a
    // "Content-Length" of 0.
    std::optional<Bytes> body_;
    // One value for each key, so setting a header twice replaces it.
    std::map<HeaderFieldKey, std::string> headers_;
};

// The texts follow the order of the enumerators, here and in the tables below. A new enumerator
// needs its text at the same position.
template <>
inline constexpr auto rawValues<Request::HTTPMethod> = std::to_array<std::string_view>({"GET", "POST", "OPTIONS"});

template <>
inline constexpr auto rawValues<Request::BodyDataType> =
    std::to_array<std::string_view>({"application/json", "application/octet-stream"});

template <>
inline constexpr auto rawValues<Request::HeaderFieldKey> =
    std::to_array<std::string_view>({"Authorization", "Content-Length", "Content-Type", "DUDE-UPLOAD"});

}  // namespace penvale
