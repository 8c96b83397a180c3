#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/SigvoDocument.h>

namespace penvale {

/// Work that waits at the server for the user to confirm or decline it.
struct SigvoOperation {
    struct Description {
        std::string type;
        /// A JSON text of titles and values.
        std::string caption;
        std::optional<std::string> description;
    };

    Description description;
    double expiresAt = 0;
    /// As the server sent it, which need not be the size of `documents`.
    std::int64_t documentCount = 0;
    std::string transactionId;
    std::optional<std::map<std::string, std::string>> parameters;
    std::vector<SigvoDocument> documents;
};

}  // namespace penvale
