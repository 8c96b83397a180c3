/*
 * Carries out HTTP exchanges for the whole process through one shared session. `exchange` runs the
 * transfer, logs the headers, and then either throws the error that `replyError` finds or returns
 * the body with the parsed headers. Logging is filtered on the way: header values with telling
 * names are hidden, and a body is logged only for an error status.
 */
#include "network/SigvoURLSession.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "core/Log.h"
#include "core/Text.h"
#include "provider/GostEngine.h"

namespace penvale {
namespace {

constexpr std::uint64_t timeoutSeconds = 30;

/// Below it a body is content, or the beginning of some, and may hold keys or a document.
constexpr std::uint64_t firstErrorStatus = 400;

std::string withoutSecret(const std::string& headerLine) {
    constexpr auto secretMarks = std::to_array({"auth", "cookie", "token"});
    // Without a colon `find` gives `npos` and the name is the whole line, so a status line is kept
    // as it is. "Set-Cookie: a=b" becomes "Set-Cookie: <hidden>", in any letter case.
    const std::string name = headerLine.substr(0, headerLine.find(':'));
    const auto isInName = [&](const char* mark) { return strcasestr(name.c_str(), mark) != nullptr; };
    return name != headerLine && std::ranges::any_of(secretMarks, isInName) ? name + ": <hidden>" : headerLine;
}

// Takes a copy to overwrite, because the caller still parses the original lines.
void logHeaders(std::vector<std::string> lines) {
    std::ranges::transform(lines, lines.begin(), withoutSecret);
    log(OSLog::network, "Response Headers:\n" + joined(lines, "\n"));
}

void logFailure(const CSPRetrievingResult& result, const Error& error) {
    // A transfer can also fail with a status below 400, and then only the error's description is
    // logged.
    if (result.httpCode >= firstErrorStatus && !result.data.empty()) {
        logError(OSLog::network, "Response Data: " + utf8String(result.data));
    }
    logError(OSLog::network, error.localizedDescription());
}

}  // namespace

// Shared by all exchanges and read once at the start of each, so a change does not affect a
// transfer that is already running.
std::atomic<bool> SigvoURLSession::shouldVerify = true;

SigvoURLSession& SigvoURLSession::shared() {
    static Immortal<SigvoURLSession> session;
    return *session;
}

SigvoURLSession::SigvoURLSession() {
    // Exit handlers run last to first. OpenSSL has to register its clean-up now, for that to come after the stop.
    loadGostEngine();
    // `atexit` takes a plain function, which cannot capture `this`. The call to `shared()` happens
    // at exit, when the session has long been built; calling it here would enter its
    // initialisation again.
    std::atexit([] { shared().sessionQueue_.stop(); });
}

Future<Reply> SigvoURLSession::perform(Request request) {
    return perform(std::move(request), [](Reply reply) { return reply; });
}

void SigvoURLSession::logRequest(const Request& request) {
    // Names the method and the URL with its query, but neither headers nor body.
    log(OSLog::network,
        "Performing " + std::string(rawValue(request.method())) + " request to " + request.endpoint().url());
}

Reply SigvoURLSession::exchange(const Request& request) const {
    CSPRetrievingResult result = CSPURLRetriever::retrieve(request.endpoint().url(), request.headersDescription(),
                                                           std::string(rawValue(request.method())), request.body(),
                                                           timeoutSeconds, shouldVerify, sessionQueue_.stopToken());

    const auto lines = headerLines(result.header);
    // Comes before the error check, so the headers of a failed exchange are logged as well.
    if (Logger::isEnabled()) logHeaders(lines);
    if (const auto error = replyError(result)) {
        if (Logger::isEnabled()) logFailure(result, *error);
        error->rethrow();
    }
    // The body is moved out only now, as the error check and the failure log read it first.
    return {std::move(result.data), parseHeaders(lines)};
}

}  // namespace penvale
