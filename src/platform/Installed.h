#pragma once

#include <memory>

#include "core/Immortal.h"
#include "core/Locked.h"

namespace penvale {

/// Holds the implementation of `Interface` that the process uses, at first a `Default`.
template <class Interface, class Default>
Locked<std::shared_ptr<Interface>>& installed() {
    static Immortal<Locked<std::shared_ptr<Interface>>> current(std::make_shared<Default>());
    return *current;
}

}  // namespace penvale
