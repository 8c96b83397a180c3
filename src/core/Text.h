#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <penvale/Bytes.h>

namespace penvale {

/// The bytes as UTF-8, with U+FFFD in the place of each ill-formed sequence.
std::string utf8String(ByteView bytes);

/// The lines without their terminators: LF, CR, CR LF, U+2028 and U+2029. A final terminator adds no line.
std::vector<std::string> lines(std::string_view text);

/// The pieces between the separators. Empty ones are dropped.
std::vector<std::string> split(std::string_view text, char separator);

std::string joined(const std::vector<std::string>& pieces, std::string_view separator);

/// The text without the ASCII white space at its ends.
std::string_view trimmed(std::string_view text);

/// The whole text as a decimal number with an optional sign.
std::optional<std::int64_t> parseInteger(std::string_view text);

}  // namespace penvale
