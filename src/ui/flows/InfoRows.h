#pragma once

#include <optional>
#include <string>

#include <penvale/KeyValueRow.h>

// What the information screens show of a text of the server. One that is absent or malformed gives no rows.

namespace penvale {

KeyValueRows parseCaption(const std::optional<std::string>& caption);
KeyValueRows parseProfile(const std::optional<std::string>& profile);

}  // namespace penvale
