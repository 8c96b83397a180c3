#pragma once

#include <functional>
#include <string_view>

#include <penvale/Bytes.h>
#include <penvale/Result.h>
#include <penvale/bridge/ProviderTypes.h>

#include "core/Bytes.h"
#include "core/Catching.h"

namespace penvale::test {

/// Tries one input. It is a finding when it throws, and when it leaves a key open.
using Target = std::function<void(ByteView input)>;

/// Each fuzzer defines it. Called once, in a home and with a keyring of the process's own.
Target makeTarget();

/// The key identifier and the password of the blobs among the seeds, which come from tests/data/keys.json.
inline constexpr std::string_view seedKid = "28034063";
inline constexpr std::string_view seedPassword = "135790";

/// Ends the run with a finding unless the property holds.
void expect(bool holds, std::string_view property);

/// Expects a success or one of the errors that the call's documentation names.
template <class T, class... Errors>
void expectOnly(const Result<T>& result, const Errors&... stated) {
    if (result) return;
    expect(((result.error() == stated) || ...),
           "only the stated errors come out, and not: " + result.error().localizedDescription());
}

bool haveSameValue(KeyHandle first, KeyHandle second);

}  // namespace penvale::test
