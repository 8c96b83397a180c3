#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <penvale/SigvoSignParams.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// The user's signed answer: which documents they confirmed, which they declined, and when.
///
/// Only the SDK makes one. The host may keep it and have it sent later; the server refuses one that was changed.
struct SigvoApproveRequest {
    struct ProcessedDocument {
        std::string id;
        std::string documentHash;
        std::string snippetHash;
        /// Of a declined document only.
        std::optional<std::string> reason;

        bool operator==(const ProcessedDocument&) const = default;
    };

    struct ApprovedOperation {
        /// These three are the operation's, and absent when documents are signed without one.
        std::optional<std::string> id;
        std::optional<std::string> type;
        std::optional<std::string> caption;
        std::optional<SigvoSignParams> parameters;
        std::optional<std::vector<ProcessedDocument>> confirmedDocuments;
        std::optional<std::vector<ProcessedDocument>> declinedDocuments;
        /// In seconds since 1970.
        std::int64_t timeStamp = 0;

        bool operator==(const ApprovedOperation&) const = default;
    };

    ApprovedOperation approvedOperation;
    /// The confirmation key's MAC of `approvedOperation`, in Base64.
    std::string hmac;
    /// Who signed. It is no part of the JSON form.
    SigvoUser user;

    bool operator==(const SigvoApproveRequest&) const = default;

private:
    friend struct RecordAccess;

    explicit SigvoApproveRequest(SigvoUser signer) : user(std::move(signer)) {}
};

}  // namespace penvale
