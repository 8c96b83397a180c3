#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "sandbox/Http.h"
#include "sandbox/State.h"

namespace penvale::sandbox {

using Json = nlohmann::ordered_json;

/// A request that has passed its route's checks.
struct Call {
    State& state;
    const HttpRequest& request;

    /// The segment that the route's "*" stood for.
    std::string identifier;

    /// The signer, on a route that has one.
    Device* device = nullptr;

    Account& account() const { return state.account(device->uid); }

    /// The body. Whatever nlohmann throws over it, here or later, is answered with "invalid_input".
    Json json() const;

    std::optional<std::int64_t> integerQuery(std::string_view name) const;
};

enum class Key { none, authentication, confirmation };

struct Route {
    std::string_view method;
    std::string_view path;
    HttpReply (*answer)(const Call&);
    Key key = Key::authentication;
    bool signsBody = true;
    bool needsActiveDevice = true;
};

std::vector<Route> certificateRoutes();
std::vector<Route> deviceRoutes();
std::vector<Route> documentRoutes();
std::vector<Route> operationRoutes();
std::vector<Route> policyRoutes();

/// The reply of the request's route, or a refusal.
HttpReply answer(State& state, const HttpRequest& request);

HttpReply jsonReply(const Json& body);
HttpReply refusalReply(const Refusal& refusal);

/// The form of a caption and of a profile.
Json keysAndValues(const Rows& rows);

Json documentRecord(const StoredDocument& document);

}  // namespace penvale::sandbox
