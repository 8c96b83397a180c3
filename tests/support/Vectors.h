#pragma once

#include <string>
#include <string_view>

#include <penvale/Bytes.h>

#include "core/Json.h"

namespace penvale::test {

Bytes fromHex(std::string_view text);

/// One section of tests/data/keys.json: known answers from a second implementation. Never regenerate them from ours.
JsonValue keyVectors(std::string_view section);

Bytes bytesAt(JsonValue vector, std::string_view key);
std::string textAt(JsonValue vector, std::string_view key);
std::int64_t integerAt(JsonValue vector, std::string_view key);

}  // namespace penvale::test
