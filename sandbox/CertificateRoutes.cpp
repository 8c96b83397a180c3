/*
 * Answers the certificate calls of the sandbox on the list kept in the caller's account. An entry
 * starts as a pending request with a rid and no cid; installing gives it a cid, a validity period
 * and the state "active". From there it moves between "active" and "hold" until it is revoked,
 * which is final, since no handler leads out of that state. Refusals are thrown as `Refusal`, and
 * a handler with nothing to report returns an empty reply.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "sandbox/Keys.h"
#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

constexpr double certificateLifetime = 365 * 24 * 3600;

Json certificateRecord(const Certificate& certificate) {
    // The type follows from the cid alone: an entry that has not been installed yet is a "Req",
    // and it turns into a "Crt" once it gets one.
    Json record{{"type", certificate.cid ? "Crt" : "Req"},
                {"rid", certificate.rid},
                {"caId", certificate.caId},
                {"content", certificate.content},
                {"state", certificate.state},
                {"dn", certificate.dn},
                {"notBefore", certificate.notBefore},
                {"notAfter", certificate.notAfter},
                {"isDefault", certificate.isDefault}};
    if (certificate.cid) record["cid"] = *certificate.cid;
    if (certificate.friendlyName) record["friendlyName"] = *certificate.friendlyName;
    return record;
}

// Tests for presence only: the values may be of any type, and null counts as present.
void requireMembers(const Call& call, std::initializer_list<const char*> keys) {
    const auto body = call.json();
    for (const auto* key : keys) {
        if (!body.contains(key)) throw Refusal::invalidInput(std::string(key) + " is missing");
    }
}

Certificate& namedCertificate(const Call& call) {
    auto& certificates = call.account().certificates;
    // Wrapped in an optional to match the type of the field. A pending request holds no cid, so it
    // equals no text and cannot be found here.
    const std::optional cid = call.json().at("cid").get<std::string>();
    const auto found = std::ranges::find(certificates, cid, &Certificate::cid);
    if (found == certificates.end()) throw Refusal::unknown("certificate");
    return *found;
}

// Throws before it writes, so a refused change leaves the state as it was. With `from` as "active"
// and "hold", a held certificate can be revoked, but a revoked one is refused a second time.
HttpReply changeState(const Call& call, std::initializer_list<std::string_view> from, std::string_view to) {
    auto& state = namedCertificate(call).state;
    if (std::ranges::find(from, state) == from.end()) throw Refusal::wrongOperation("The certificate is " + state);
    state = to;
    return {};
}

HttpReply create(const Call& call) {
    requireMembers(call, {"tid"});
    const auto body = call.json();
    const Certificate request{.rid = newIdentifier("request"),
                              .caId = body.at("caId"),
                              .dn = body.at("dn"),
                              .content = base64Encoded(newSecret()),
                              .state = "pending"};
    call.account().certificates.push_back(request);
    call.account().record(Event::certificateRequested, "Requested a certificate");
    return jsonReply(certificateRecord(request));
}

HttpReply list(const Call& call) {
    auto records = Json::array();
    for (const auto& certificate : call.account().certificates) records.push_back(certificateRecord(certificate));
    return jsonReply({{"certificates", records}});
}

HttpReply remove(const Call& call) {
    const auto body = call.json();
    const auto isNamed = [&](const Certificate& certificate) {
        // Either identifier is enough, and an installed certificate still answers to its rid. An
        // entry without a cid is unequal to any text, so leaving "cid" out of the body does not
        // match the pending requests.
        return certificate.cid == body.value("cid", "") || certificate.rid == body.value("rid", "");
    };
    if (std::erase_if(call.account().certificates, isNamed) == 0) throw Refusal::unknown("certificate");
    return {};
}

/// The content is not read: it answers the oldest request.
HttpReply install(const Call& call) {
    auto& certificates = call.account().certificates;
    // `create` appends to the list, so the first pending entry found is the oldest.
    const auto request = std::ranges::find(certificates, "pending", &Certificate::state);
    if (request == certificates.end()) throw Refusal::wrongOperation("No request is pending");
    // `at` throws when "crt" is missing, before the request has been altered.
    request->content = call.json().at("crt");
    request->cid = newIdentifier("certificate");
    request->state = "active";
    request->notBefore = now();
    request->notAfter = request->notBefore + certificateLifetime;
    return {};
}

HttpReply setFriendlyName(const Call& call) {
    namedCertificate(call).friendlyName = call.json().at("friendlyName").get<std::string>();
    return {};
}

HttpReply setDefault(const Call& call) {
    const auto& chosen = namedCertificate(call);
    const bool isDefault = call.json().at("isDefault");
    // Walks the whole list so that at most one certificate is the default. Choosing B while A is
    // the default clears A in the same pass; sending false leaves none, whichever certificate is
    // named.
    for (auto& certificate : call.account().certificates) certificate.isDefault = isDefault && &certificate == &chosen;
    return {};
}

HttpReply revoke(const Call& call) {
    // Both members must be there, but their values are neither read nor stored.
    requireMembers(call, {"date", "reason"});
    return changeState(call, {"active", "hold"}, "revoked");
}

HttpReply hold(const Call& call) {
    requireMembers(call, {"holdDate", "unholdDate"});
    return changeState(call, {"active"}, "hold");
}

HttpReply unhold(const Call& call) {
    return changeState(call, {"hold"}, "active");
}

}  // namespace

std::vector<Route> certificateRoutes() {
    return {
        {"POST", "/v1/certificates/get", list},
        {"POST", "/v1/certificates/friendlyname", setFriendlyName},
        {"POST", "/v1/certificates/default", setDefault},
        {"POST", "/v1/certificates/create", create, Key::confirmation},
        {"POST", "/v1/certificates/delete", remove, Key::confirmation},
        {"POST", "/v1/certificates/install", install, Key::confirmation},
        {"POST", "/v1/certificates/revoke", revoke, Key::confirmation},
        {"POST", "/v1/certificates/hold", hold, Key::confirmation},
        {"POST", "/v1/certificates/unhold", unhold, Key::confirmation},
    };
}

}  // namespace penvale::sandbox
