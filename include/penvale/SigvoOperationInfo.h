#pragma once

#include <optional>
#include <string>
#include <vector>

#include <penvale/RawValue.h>

namespace penvale {

/// Where one operation stands at the server. Its times are the server's numbers, unchanged.
struct SigvoOperationInfo {
    enum class State {
        created,
        challenged,
        processing,
        running,
        cancelled,
        declined,
        confirmed,
        completed,
        error,
        expired
    };

    struct Action {
        /// The decision that was taken.
        enum class Status { considering, approved, declined, postponed };
        /// How far carrying it out has come.
        enum class State { pending, executing, executed, error };

        std::string id;
        std::optional<std::string> documentId;
        std::optional<std::string> originalDocumentId;
        Status status = Status::considering;
        State state = State::pending;
        std::optional<std::string> resultValue;
        std::optional<std::string> error;
        std::optional<std::string> errorDescription;

        bool operator==(const Action&) const = default;
    };

    std::string id;
    std::string type;
    std::string description;
    State state = State::created;
    std::optional<double> createdAt;
    std::optional<double> confirmedAt;
    std::optional<double> completedAt;
    std::optional<std::string> externalId;
    std::vector<Action> actions;

    bool operator==(const SigvoOperationInfo&) const = default;
};

template <>
inline constexpr auto rawValues<SigvoOperationInfo::State> =
    std::to_array<std::string_view>({"Created", "Challenged", "Processing", "Running", "Cancelled", "Declined",
                                     "Confirmed", "Completed", "Error", "Expired"});

template <>
inline constexpr auto rawValues<SigvoOperationInfo::Action::Status> =
    std::to_array<std::string_view>({"Considering", "Approved", "Declined", "Postponed"});

template <>
inline constexpr auto rawValues<SigvoOperationInfo::Action::State> =
    std::to_array<std::string_view>({"Pending", "Executing", "Executed", "Error"});

}  // namespace penvale
