#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <penvale/KeyValueRow.h>

#include "core/Json.h"

namespace penvale {

/// The form in which the server sends texts for a person: under "keys" the title of each identifier, under "values" its
/// value.
class KeysAndValues {
public:
    enum class NullTexts { dropped, refused };

    /// Throws `DecodingError`.
    KeysAndValues(JsonValue object, NullTexts nullTexts);

    /// One row for each identifier that has both a title and a value, in the order of the titles.
    KeyValueRows rows() const;

    std::optional<std::string> value(const std::string& identifier) const;

private:
    std::vector<std::pair<std::string, std::string>> titles_;
    std::map<std::string, std::string> values_;
};

}  // namespace penvale
