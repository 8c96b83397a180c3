#pragma once

#include <cstdint>

#include <penvale/KeyFlags.h>

namespace penvale {

/// Names one open key of the provider, without owning it. Public records hold these in their private fields.
struct KeyDataHandle {
    std::int64_t handle = 0;
    KeyFlags flags;

    bool operator==(const KeyDataHandle&) const = default;
};

}  // namespace penvale
