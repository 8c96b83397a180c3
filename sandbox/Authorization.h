#pragma once

#include <string>
#include <string_view>

#include "sandbox/Http.h"
#include "sandbox/State.h"

namespace penvale::sandbox {

/// The "Authorization" header of a request. Everything here throws `Refusal`.
class Authorization {
public:
    explicit Authorization(const HttpRequest& request);

    const std::string& kid() const { return kid_; }

    /// Checks that `key` made the MAC over `signedText`, the nonce and the present time step, and uses the nonce up.
    void verify(State& state, ByteView key, std::string_view signedText) const;

private:
    std::string kid_;
    std::string mac_;
    Bytes nonce_;
};

/// What every MAC of the device, but that of a profile, starts with: its kid and, if its flags say so, its fingerprint.
std::string macPrefix(const Device& device);

}  // namespace penvale::sandbox
