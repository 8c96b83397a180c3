/*
 * Holds the shared steps of the server calls that need no template: signing a request, handing it
 * to the session and checking what came back. Signing comes last before sending, because it covers
 * the body as it is at that moment.
 */
#include "network/ServerCall.h"

#include <cmath>

#include <penvale/SigvoError.h>

#include "keys/Device.h"

namespace penvale {

Request authorized(Request request, const SigvoUser& user, KeyDataHandle key) {
    request.setHeader(Cryptor::calculateAuthorizationHeader(key, user, Device::fingerprint(), request.body()),
                      Request::HeaderFieldKey::authorization);
    return request;
}

Request signedRequest(Method method, Endpoint::Path path, const SigvoUser& user, KeyDataHandle key,
                      const std::vector<URLQueryItem>& queryItems) {
    return authorized(Request(Endpoint(user.serviceURL, path, queryItems), method), user, key);
}

std::int64_t wholeSeconds(double seconds) {
    constexpr double limit = 0x1p63;
    const double whole = std::round(seconds);
    // The lower bound is included and the upper one is not: -2^63 fits into 64 bits, 2^63 does
    // not. The check has to precede the cast, which is undefined for a value out of range.
    if (!std::isfinite(whole) || whole < -limit || whole >= limit) throw SigvoError::missingRequiredData();
    return static_cast<std::int64_t>(whole);
}

Future<Reply> send(Request request) {
    return SigvoURLSession::shared().perform(std::move(request));
}

JsonValue unwrap(JsonValue object, std::string_view key, bool (JsonValue::*hasType)() const) {
    // A root that is not an object is treated like a missing member.
    const auto member = object.isObject() ? object.member(key) : std::nullopt;
    if (!member || !(*member.*hasType)()) throw SigvoError::missingRequiredData();
    return *member;
}

Future<void> ignoreBody(const Future<Reply>& pending) {
    return pending.transformed([](const Reply&) {});
}

}  // namespace penvale
