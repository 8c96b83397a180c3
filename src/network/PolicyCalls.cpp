/*
 * Asks a service which API versions and which policy it has. The version query and the general
 * policy go out unsigned, as they need no user, while the sign server's policy is signed and runs
 * within `owning` to release the key. `checkSelfRegistration` is a filter to put between fetching
 * the policy and registering.
 */
#include <penvale/SigvoError.h>

#include "core/Text.h"
#include "network/ServerCall.h"

namespace penvale {
namespace {

using Versions = std::vector<std::string>;

constexpr const char* assumedVersion = "1.0";

// The name is looked up exactly as written, in lower case. "1.0,1.1" gives two versions, and a
// reply without the header counts as version 1.0.
Versions supportedVersions(const Reply& reply) {
    const auto header = reply.headers.find("api-supported-versions");
    return header == reply.headers.end() ? Versions{assumedVersion} : split(header->second, ',');
}

// Both pointers may be null, for an error of another type or with another payload, and then the
// answer is no.
bool isNotFound(const Error& error) {
    constexpr std::int64_t notFoundStatus = 404;
    const auto* failure = error.as<SigvoError>();
    const auto* values = failure ? std::get_if<SigvoError::NetworkFailure>(&failure->payload()) : nullptr;
    return values && values->code == notFoundStatus;
}

}  // namespace

Future<Versions> APIInteractor::getAvailableAPIVersions(const URL& serviceURL, SigvoEndpoint endpoint) {
    return send(Request(Endpoint(serviceURL, {rawValue(endpoint)}), Method::options))
        .transformed(supportedVersions)
        .catch_([](const Error& error) {
            // A service that answers 404 is taken to have version 1.0. Other errors are passed on
            // unchanged, so a lost connection is not mistaken for an old service.
            return isNotFound(error) ? Promise<Versions>(Versions{assumedVersion}) : Promise<Versions>(error);
        });
}

Future<SigvoParams> APIInteractor::getSigvoParams(const URL& serviceURL) {
    log(OSLog::network, "Getting server's policy");
    return decodeRecord<SigvoParams>(send(Request(Endpoint(serviceURL, {"v1", "policy"}), Method::get)));
}

Future<SigvoSignServerParams> APIInteractor::getSigvoSignServerParams(const SigvoUser& user, bool extended,
                                                                      KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting sign server's policy");
    return owning(authKeyHandle, [&] {
        // The view points at a literal, so it stays valid for as long as the path needs it.
        const std::string_view word = extended ? "signserverex" : "signserver";
        return decodeRecord<SigvoSignServerParams>(
            send(signedRequest(Method::get, {"v1", "policy", word}, user, authKeyHandle)));
    });
}

Future<SigvoParams> checkSelfRegistration(const Future<SigvoParams>& policy) {
    return policy.transformed([](const SigvoParams& params) {
        log(OSLog::network, "Checking if self registration is enabled");
        // Throwing here puts the error in the policy's place, which keeps a step chained to it
        // from registering anything.
        if (!params.selfRegistrationEnabled) throw SigvoError::selfRegistrationIsForbidden();
        return params;
    });
}

}  // namespace penvale
