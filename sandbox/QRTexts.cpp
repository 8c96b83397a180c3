#include "sandbox/QRTexts.h"

#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "sandbox/Keys.h"
#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

std::string envelope(std::string_view type, const Json& data) {
    return Json{{"type", type}, {"data", data}}.dump();
}

}  // namespace

std::string issueKinitQR(State& state, const std::string& uid, const std::optional<std::string>& activationCode) {
    const auto kid = newIdentifier("kinit");
    const auto key = newSecret();
    state.activationKeys[kid] = {state.account(uid).uid, key};
    const auto blob = protectedKeyBlob(key, 0, kid, activationCode.value_or(std::string(defaultPassword)));
    return envelope("Kinit", {{"kid", kid},
                              {"uid", uid},
                              {"service_url", state.serviceURL},
                              {"key_content", base64Encoded(blob)},
                              {"activation_required", activationCode.has_value()},
                              {"weakness", false}});
}

std::string verificationQR(const State& state, const Device& device) {
    if (!device.verificationNonce) throw Refusal::wrongOperation("The device needs no verification code");
    return envelope("Verification", {{"kid", device.kid},
                                     {"uid", device.uid},
                                     {"service_url", state.serviceURL},
                                     {"seed", base64Encoded(newSecret())},
                                     {"nonce", base64Encoded(*device.verificationNonce)}});
}

std::string newDeviceQR(const Device& device) {
    return envelope("NewDev", {{"keys", {{"name", "Device"}, {"kid", "Key"}}},
                               {"values", {{"name", device.name}, {"kid", device.kid}}}});
}

}  // namespace penvale::sandbox
