#include <nlohmann/json.hpp>

#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

constexpr std::string_view signServerPolicy = R"({
    "caPolicies": [{
        "id": 1, "name": "Sandbox CA", "caType": "SigvoOutOfBandEnroll",
        "active": true, "snChangesEnable": false, "allowUserMode": true,
        "namePolicy": [
            {"isRequired": true, "order": 1, "oid": "2.5.4.3", "name": "Common name", "stringIdentifier": "CN"},
            {"isRequired": false, "order": 2, "oid": "2.5.4.10", "name": "Organisation", "stringIdentifier": "O"}
        ],
        "ekuTemplates": {"Signing": ["1.3.6.1.5.5.7.3.4"]},
        "templates": [{"name": "Personal", "descriptionUri": "https://ca.example/personal", "templates": ["personal"]}]
    }],
    "processingTemplates": [{"id": 1, "description": "Detached signature"}]
})";

HttpReply showPolicy(const Call& call) {
    const auto& policy = call.state.policy;
    return jsonReply({{"selfRegistrationEnabled", policy.selfRegistrationEnabled},
                      {"externalLoginRequired", policy.externalLoginRequired},
                      {"keyActivationRequired", policy.keyActivationRequired},
                      {"activationCodeLength", policy.activationCodeLength}});
}

HttpReply showSignServerPolicy(const Call&) {
    return jsonReply(Json::parse(signServerPolicy));
}

HttpReply showVersions(const Call& call) {
    return {.headers = {{"api-supported-versions", call.identifier == "operations" ? "1.0,1.1" : "1.0"}}};
}

}  // namespace

std::vector<Route> policyRoutes() {
    return {
        {"GET", "/v1/policy", showPolicy, Key::none},
        {"GET", "/v1/policy/signserver", showSignServerPolicy},
        {"GET", "/v1/policy/signserverex", showSignServerPolicy},
        {"OPTIONS", "/*", showVersions, Key::none},
    };
}

}  // namespace penvale::sandbox
