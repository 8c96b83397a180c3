/*
 * Reads known answers from a JSON file for the tests. A missing section or member is treated as an
 * error, not as an empty value.
 */
#include "support/Vectors.h"

#include "core/Bytes.h"
#include "platform/Files.h"
#include "support/Environment.h"

namespace penvale::test {

// Takes two digits for each byte, so "0aff" gives 0x0a and 0xff. std::stoi throws where a pair
// does not start with a hexadecimal digit.
Bytes fromHex(std::string_view text) {
    Bytes bytes;
    for (std::size_t index = 0; index < text.size(); index += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(text.substr(index, 2)), nullptr, 16)));
    }
    return bytes;
}

JsonValue keyVectors(std::string_view section) {
    // Parsed at the first call and kept until the process ends.
    static const JsonDocument document(asText(readFile(dataFile("keys.json"))));
    return document.root().member(section).value();
}

Bytes bytesAt(JsonValue vector, std::string_view key) {
    return fromHex(textAt(vector, key));
}

std::string textAt(JsonValue vector, std::string_view key) {
    return vector.member(key).value().string();
}

std::int64_t integerAt(JsonValue vector, std::string_view key) {
    return vector.member(key).value().integer();
}

}  // namespace penvale::test
