#include "sandbox/Routes.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "sandbox/Authorization.h"

namespace penvale::sandbox {
namespace {

/// When the route is the request's: what its "*" stands for, if it has one.
std::optional<std::string> match(const Route& route, const HttpRequest& request) {
    if (route.method != request.method) return std::nullopt;
    std::string identifier;
    const auto fits = [&](const std::string& expected, const std::string& segment) {
        if (expected == "*") identifier = segment;
        return expected == "*" || expected == segment;
    };
    if (!std::ranges::equal(split(route.path, '/'), request.segments(), fits)) return std::nullopt;
    return identifier;
}

Device& signer(State& state, const Route& route, const HttpRequest& request) {
    const Authorization authorization(request);
    auto& device = state.device(authorization.kid());
    authorization.verify(state, route.key == Key::confirmation ? device.confirmKey : device.authKey,
                         macPrefix(device) + (route.signsBody ? request.body : ""));
    if (device.notAfter < now()) throw Refusal(401, "key_expired_or_not_yet_valid", "The key has expired");
    if (route.needsActiveDevice && device.state != "Active") {
        throw Refusal(403, "device_blocked", "The device is " + device.state);
    }
    return device;
}

HttpReply dispatch(State& state, const HttpRequest& request) {
    for (const auto routes : {deviceRoutes, policyRoutes, operationRoutes, documentRoutes, certificateRoutes}) {
        for (const auto& route : routes()) {
            const auto identifier = match(route, request);
            if (!identifier) continue;
            auto* device = route.key == Key::none ? nullptr : &signer(state, route, request);
            return route.answer({state, request, *identifier, device});
        }
    }
    return {.status = 404, .reason = "Not Found"};
}

}  // namespace

Json Call::json() const {
    if (request.header("Content-Type") != "application/json") throw Refusal::invalidInput("The body is not JSON");
    return Json::parse(request.body);
}

std::optional<std::int64_t> Call::integerQuery(std::string_view name) const {
    const auto text = request.query(name);
    if (!text) return std::nullopt;
    const auto number = parseInteger(*text);
    if (!number) throw Refusal::invalidInput(std::string(name) + " is not a whole number");
    return number;
}

HttpReply answer(State& state, const HttpRequest& request) {
    try {
        return dispatch(state, request);
    } catch (const Refusal& refusal) {
        return refusalReply(refusal);
    } catch (const Json::exception& error) {
        return refusalReply(Refusal::invalidInput(error.what()));
    } catch (const std::exception& error) {
        return refusalReply(Refusal(500, "internal_error", error.what()));
    }
}

HttpReply jsonReply(const Json& body) {
    return {.headers = {{"Content-Type", "application/json"}},
            .body = std::make_shared<std::string>(body.dump(-1, ' ', false, Json::error_handler_t::replace))};
}

HttpReply refusalReply(const Refusal& refusal) {
    auto reply = jsonReply({{"error", refusal.code}, {"errorDescription", refusal.what()}, {"errorSource", "sandbox"}});
    reply.status = refusal.status;
    reply.reason = refusal.code;
    return reply;
}

Json keysAndValues(const Rows& rows) {
    auto keys = Json::object();
    auto values = Json::object();
    for (const auto& [title, value] : rows) {
        const auto identifier = "row" + std::to_string(keys.size() + 1);
        keys[identifier] = title;
        values[identifier] = value;
    }
    return {{"keys", keys}, {"values", values}};
}

}  // namespace penvale::sandbox
