#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penvale {

/// One page of the server's audit log of a user.
struct SigvoOperationsHistory {
    struct AuditRecord {
        std::int64_t id = 0;
        std::int64_t operationCode = 0;
        std::string text;
        double date = 0;
    };

    std::vector<AuditRecord> records;
    /// Of all pages.
    std::int64_t totalCount = 0;
    /// Asks for the next page when it is passed back.
    std::int64_t bookmark = 0;
};

}  // namespace penvale
