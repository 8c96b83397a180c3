#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Bytes.h"
#include "core/Coding.h"
#include "core/Log.h"
#include "keys/Cryptor.h"
#include "model/Schemas.h"
#include "network/APIInteractor.h"
#include "network/SigvoURLSession.h"

// The steps that the calls of `APIInteractor` are made of. Those that build a request throw when it cannot be built, so
// a call runs them inside `attempt` or `owning`.

namespace penvale {

using Method = Request::HTTPMethod;

/// As `attempt`, for a call that owns `handle`: it is released once the result is known, however early that is.
template <class Start>
auto owning(KeyDataHandle handle, Start&& start) {
    return attempt(std::forward<Start>(start)).free(handle);
}

/// Adds the user's "Authorization", whose MAC covers the body that the request has by now. When no header can be made
/// the request goes without, and the server decides.
Request authorized(Request request, const SigvoUser& user, KeyDataHandle key);

/// A request without a body to the user's server.
Request signedRequest(Method method, Endpoint::Path path, const SigvoUser& user, KeyDataHandle key,
                      const std::vector<URLQueryItem>& queryItems = {});

template <class Body>
void setJsonBody(Request& request, const Body& body) {
    request.setBody(toBytes(encodeJson(body)), Request::BodyDataType::json);
}

/// A POST to the user's server, signed together with its JSON body.
template <class Body>
Request signedPost(Endpoint::Path path, const Body& body, const SigvoUser& user, KeyDataHandle key) {
    Request request(Endpoint(user.serviceURL, path), Method::post);
    setJsonBody(request, body);
    return authorized(std::move(request), user, key);
}

/// The nearest whole number, halves away from zero. Throws `missingRequiredData` when 64 bits do not hold it.
std::int64_t wholeSeconds(double seconds);

Future<Reply> send(Request request);

/// The member `key` of a JSON object. Throws `missingRequiredData` unless there is one for which `hasType` holds.
JsonValue unwrap(JsonValue object, std::string_view key, bool (JsonValue::*hasType)() const);

template <class Record>
Future<Record> decodeRecord(const Future<Reply>& pending) {
    return pending.transformed([](const Reply& reply) { return decodeJson<Record>(asText(reply.data)); });
}

/// The records of the array under `key`.
template <class Record>
Future<std::vector<Record>> decodeList(const Future<Reply>& pending, std::string key) {
    return pending.transformed([key = std::move(key)](const Reply& reply) {
        const JsonDocument document(asText(reply.data));
        return decodeMember<std::vector<Record>>(key, unwrap(document.root(), key, &JsonValue::isArray));
    });
}

Future<void> ignoreBody(const Future<Reply>& pending);

}  // namespace penvale
