#pragma once

#include <cstdint>
#include <optional>

#include <penvale/SigvoError.h>

namespace penvale {

/// The `networkError` of one of the retriever's connection error codes; nothing for a code that has no text.
std::optional<SigvoError> errorFromWinCode(std::uint32_t code);

}  // namespace penvale
