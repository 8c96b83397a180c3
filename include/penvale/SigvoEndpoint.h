#pragma once

#include <penvale/RawValue.h>

namespace penvale {

/// The groups of a server's calls, each with API versions of its own.
enum class SigvoEndpoint { certificates, data, devices, history, operations, policy };

template <>
inline constexpr auto rawValues<SigvoEndpoint> =
    std::to_array<std::string_view>({"certificates", "data", "devices", "history", "operations", "policy"});

}  // namespace penvale
