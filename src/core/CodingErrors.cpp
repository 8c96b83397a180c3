#include <utility>

#include <penvale/CodingErrors.h>

#include "core/Localization.h"

namespace penvale {

DecodingError::DecodingError(Kind kind, std::string reason, std::string codingPath)
    : kind_(kind),
      reason_(std::move(reason)),
      codingPath_(std::move(codingPath)),
      description_(localizedError("decoding_error", {codingPath_.empty() ? reason_ : codingPath_ + ": " + reason_})) {}

DecodingError DecodingError::inside(std::string_view step) const {
    const bool needsDot = !codingPath_.empty() && !codingPath_.starts_with('[');
    return {kind_, reason_, std::string(step) + (needsDot ? "." : "") + codingPath_};
}

}  // namespace penvale
