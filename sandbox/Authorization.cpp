/*
 * Parses the Authorization header into kid, MAC and nonce, and later checks that MAC against a key
 * the caller supplies. The two steps are separate because the kid must be read first to find the
 * key.
 */
#include "sandbox/Authorization.h"

#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Text.h"
#include "sandbox/Keys.h"

namespace penvale::sandbox {
namespace {

constexpr std::string_view scheme = "Penvale ";
constexpr double stepSeconds = 180;

/// A request that was signed just before the end of a step may arrive in the next one, and clocks differ.
constexpr double toleratedSeconds = 60;

}  // namespace

Authorization::Authorization(const HttpRequest& request) {
    const auto header = request.header("Authorization").value_or("");
    const auto fields =
        header.starts_with(scheme) ? split(header.substr(scheme.size()), ':') : std::vector<std::string>();
    const auto nonce = fields.size() == 3 ? base64Decoded(fields[2]) : std::nullopt;
    if (!nonce || nonce->size() != secretSize) {
        throw Refusal(401, "invalid_authentication_scheme", "The Authorization header is missing or malformed");
    }
    kid_ = fields[0];
    mac_ = fields[1];
    nonce_ = *nonce;
}

void Authorization::verify(State& state, ByteView key, std::string_view signedText) const {
    // The step is the time divided by 180 and cut to a whole number. At 350 seconds the two tries
    // use 290 and 410, so steps 1 and 2 both pass; at 270 they use 210 and 330, and only step 1
    // does.
    const auto isSignedAt = [&](double time) {
        const auto step = std::to_string(static_cast<std::int64_t>(time / stepSeconds));
        return mac_ == macText(key, std::string(signedText).append(asText(nonce_)).append(step));
    };
    const auto time = now();
    if (!isSignedAt(time - toleratedSeconds) && !isSignedAt(time + toleratedSeconds)) {
        throw Refusal::invalidHmac("The request's MAC is wrong");
    }
    // Comes after the MAC check, so a request with a wrong MAC does not use up a nonce.
    if (!state.usedNonces.emplace(asText(nonce_)).second) {
        throw Refusal(401, "assertion_replay", "The nonce was used before");
    }
}

std::string macPrefix(const Device& device) {
    return device.keyFlags & fingerprintFlag ? device.kid + device.fingerprint : device.kid;
}

}  // namespace penvale::sandbox
