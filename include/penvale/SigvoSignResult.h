/*
 * Carries a document's signing status with optional identifiers and error texts, and pairs the
 * statuses with their text forms.
 */
#pragma once

#include <optional>
#include <string>

#include <penvale/RawValue.h>

namespace penvale {

/// The server's outcome for one document of a signing request.
struct SigvoSignResult {
    enum class OperationStatus { completed, inProgress, waiting, error };

    std::optional<std::string> refId;
    std::optional<std::string> originalRefId;
    OperationStatus status = OperationStatus::waiting;
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;

    bool operator==(const SigvoSignResult&) const = default;
};

// Keep the enumerators' order: `inProgress` is 1 and "InProgress" stands at index 1.
template <>
inline constexpr auto rawValues<SigvoSignResult::OperationStatus> =
    std::to_array<std::string_view>({"Completed", "InProgress", "Waiting", "Error"});

}  // namespace penvale
