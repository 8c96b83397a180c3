#pragma once

#include <variant>

#include <penvale/detail/KeyDataHandle.h>

namespace penvale {

/// The keys of a user who has been registered and not yet stored.
struct ActivatedKeys {
    KeyDataHandle authKey;
    KeyDataHandle confirmKey;

    bool operator==(const ActivatedKeys&) const = default;
};

/// The keys exist only sealed, in the store.
struct StoredKeys {
    bool operator==(const StoredKeys&) const = default;
};

using Keys = std::variant<StoredKeys, ActivatedKeys>;

}  // namespace penvale
