/*
 * Turns the raw result of a transfer into header fields or an error. `replyError` goes from the
 * most specific cause to the least: the transfer's own error codes, then a reason phrase that is a
 * known server code, then the bare status with whatever text the body offers. The header block may
 * hold several responses, so the status line is searched for instead of taken from the top.
 */
#include "network/Reply.h"

#include <penvale/SigvoError.h>
#include <penvale/SigvoNetworkError.h>

#include "core/Bytes.h"
#include "core/Coding.h"
#include "core/Text.h"
#include "model/ConnectionErrors.h"

namespace penvale {
namespace {

constexpr std::uint64_t successStatus = 200;

struct ServerErrorResponse {
    std::string error;
    std::string errorDescription;
    std::string errorSource;
};

}  // namespace

// Stands between two unnamed namespaces because a specialisation cannot be declared inside one
// that does not hold the primary template. It has to come before `serverErrorText`, which is the
// first to use it.
template <>
struct Fields<ServerErrorResponse> {
    static void of(auto& response, auto& field) {
        field("error", response.error);
        field("errorDescription", response.errorDescription);
        field("errorSource", response.errorSource);
    }
};

namespace {

// Source "gate", error "denied" and description "No access" give "gate: denied. No access". A body
// of another form, such as an HTML page, gives nothing, so that the status is still reported.
std::optional<std::string> serverErrorText(ByteView body) {
    try {
        const auto response = decodeJson<ServerErrorResponse>(asText(body));
        return response.errorSource + ": " + response.error + ". " + response.errorDescription;
    } catch (const DecodingError&) {
        return std::nullopt;
    }
}

/// Interim responses and redirects come first, each closed by an empty line; the trailers of a chunked body come last.
std::string finalStatusLine(const std::vector<std::string>& lines) {
    std::string statusLine;
    bool startsResponse = true;
    for (const std::string& line : lines) {
        // Both conditions count. For "HTTP/1.1 100 Continue", "", "HTTP/1.1 403 Forbidden", "" the
        // second status line wins, and trailers after the last empty line do not replace it.
        if (startsResponse && line.starts_with("HTTP/")) statusLine = line;
        startsResponse = line.empty();
    }
    return statusLine;
}

}  // namespace

std::vector<std::string> headerLines(ByteView header) {
    return lines(utf8String(header));
}

Reply::Headers parseHeaders(const std::vector<std::string>& lines) {
    Reply::Headers headers;
    for (const std::string& line : lines) {
        const auto pieces = split(line, ':');
        // The status line has no colon and drops out, as does a time like "10:20:30" with its
        // extra colons. Fields of an earlier response in the block stay unless a later one repeats
        // the name.
        if (pieces.size() == 2) headers[std::string(trimmed(pieces[0]))] = trimmed(pieces[1]);
    }
    return headers;
}

std::optional<Error> replyError(const CSPRetrievingResult& result) {
    // Other 2xx statuses are errors too.
    if (result.httpCode == successStatus) return std::nullopt;
    for (const std::uint32_t code : {result.errorCode, result.connectionErrorCode}) {
        if (const auto error = errorFromWinCode(code)) return *error;
    }

    const auto status = static_cast<std::int64_t>(result.httpCode);
    const auto serverText = serverErrorText(result.data);
    const auto words = split(finalStatusLine(headerLines(result.header)), ' ');
    if (words.empty()) return SigvoError::networkError(status, serverText);

    const std::string& reason = words.back();
    // Looks at the last word alone, before the words are counted.
    if (const auto type = fromRawValue<SigvoNetworkError::ErrorType>(reason)) {
        return SigvoNetworkError(status, *type, serverText);
    }
    constexpr std::size_t versionStatusAndReason = 3;
    // "HTTP/1.1 404 Missing" has three words, and "Missing" goes into the text. "HTTP/1.1 404 Not
    // Found" has four, so its last word is not the whole reason and is left out.
    if (words.size() != versionStatusAndReason) return SigvoError::networkError(status, serverText);
    return SigvoError::networkError(status, serverText ? reason + ", " + *serverText : reason);
}

}  // namespace penvale
