#include <set>

#include <penvale/SigvoNetworkError.h>

#include "core/Immortal.h"
#include "core/Localization.h"
#include "core/Locked.h"

namespace penvale {

const char* SigvoNetworkError::what() const noexcept {
    // The host may change `type`, so the text cannot be kept in the error. There are only so many.
    static Immortal<Locked<std::set<std::string>>> texts;
    const std::string text = localizedNetworkError(rawValue(type));
    return texts->with([&](auto& known) { return known.insert(text).first->c_str(); });
}

}  // namespace penvale
