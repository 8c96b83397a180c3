#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/Error.h>
#include <penvale/bridge/CSPURLRetriever.h>

namespace penvale {

/// What a successful exchange brought.
struct Reply {
    /// Names are compared exactly.
    using Headers = std::map<std::string, std::string>;

    Bytes data;
    Headers headers;
};

/// The lines of a header block, as UTF-8.
std::vector<std::string> headerLines(ByteView header);

/// Keeps the lines that are one name and one value around a colon, and of each name the last.
Reply::Headers parseHeaders(const std::vector<std::string>& lines);

/// Nothing for a completed transfer whose final status is 200. Else a `SigvoNetworkError` where the reason phrase is
/// one of the server's error codes, and `SigvoError::networkError` for the rest.
std::optional<Error> replyError(const CSPRetrievingResult& result);

}  // namespace penvale
