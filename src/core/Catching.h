#pragma once

#include <type_traits>
#include <utility>

#include <penvale/Result.h>

namespace penvale {

/// What `work` returns, or what it throws.
template <class Work>
Result<std::invoke_result_t<Work>> catching(Work&& work) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            std::forward<Work>(work)();
            return {};
        } else {
            return std::forward<Work>(work)();
        }
    } catch (...) {
        return Error::current();
    }
}

}  // namespace penvale
