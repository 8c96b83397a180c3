#pragma once

#include <string>
#include <vector>

namespace penvale {

/// One line of what a person is shown about an operation, an account or a device.
struct KeyValueRow {
    std::string title;
    std::string value;

    bool operator==(const KeyValueRow&) const = default;
};

using KeyValueRows = std::vector<KeyValueRow>;

}  // namespace penvale
