#pragma once

#include <new>
#include <type_traits>

#include <penvale/bridge/KeyLayer.h>

#include "provider/ProviderContext.h"
#include "provider/ProviderError.h"

// What the key layer's own files share. Inside the layer a failure of the provider is an exception and every key is a
// `ScopedKey`, so that no path leaks one; `resultOf` turns back to codes at the border.

namespace penvale {

inline constexpr GostParameterSet userKeyParameters = GostParameterSet::rfc7836;

/// Opened once, by whoever comes first; after a failure, by the next.
const ProviderContext& sharedContext();

/// The code that `work` returns, `success` when it returns nothing, or the code of what it throws.
template <class Work>
KeyResult resultOf(const Work& work) {
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Work>>) {
            work();
            return KeyResult::success;
        } else {
            return work();
        }
    } catch (const ProviderError&) {
        return KeyResult::providerFailure;
    } catch (const std::bad_alloc&) {
        return KeyResult::outOfMemory;
    }
}

inline bool isMissing(ByteView argument) {
    return argument.data() == nullptr;
}

/// Tells the caller how much room the output needs.
inline KeyResult reportSize(std::size_t needed, std::size_t& size, KeyResult result) {
    size = needed;
    return result;
}

/// The end of an export: a blob is whole or all zeroes, and any failure is the provider's.
KeyResult wholeOrZeroes(MutableByteView blob, KeyResult result);

/// `mask` is at least as long as `bytes`.
void xorInto(MutableByteView bytes, ByteView mask);

}  // namespace penvale
