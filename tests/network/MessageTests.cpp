/*
 * Checks both ends of an HTTP exchange without a server. `Endpoint` turns a base address, path
 * pieces and parameters into the address to request. On the way back `headerLines` and
 * `parseHeaders` take the raw header block apart, and `replyError` decides from status, header and
 * body which error a reply stands for.
 */
#include <penvale/SigvoError.h>
#include <penvale/SigvoNetworkError.h>

#include "core/Bytes.h"
#include "network/Endpoint.h"
#include "network/Reply.h"
#include "support/Matchers.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Only for texts that parse, since the result is taken without a check.
URL url(std::string_view text) {
    return URL::parse(text).value();
}

TEST(Endpoint, ContinuesThePathOfItsBase) {
    // A slash at the end of the base is not doubled, its query and fragment are dropped, and an
    // existing `%20` is not encoded again. A base without a scheme gives an empty address.
    const std::pair<const char*, const char*> cases[] = {
        {"https://example.org", "https://example.org/v1/devices?"},
        {"https://example.org:8443/api", "https://example.org:8443/api/v1/devices?"},
        {"https://example.org/api/", "https://example.org/api/v1/devices?"},
        {"https://[::1]/a%20b?old=1#top", "https://[::1]/a%20b/v1/devices?"},
        {"example.org/api", ""},
    };
    for (const auto& [base, expected] : cases) EXPECT_EQ(Endpoint(url(base), {"v1", "devices"}).url(), expected);
}

TEST(Endpoint, LetsNoOutsideTextChangeTheRequest) {
    const URL base = url("https://example.org");
    // The percent sign is encoded as well, so `%2F` becomes `%252F` and cannot turn into a slash
    // when decoded.
    EXPECT_EQ(Endpoint(base, {"data", "../a b?c#d%2Fя", "content"}).url(),
              "https://example.org/data/..%2Fa%20b%3Fc%23d%252F%D1%8F/content?");
    // A parameter without a value gets no equals sign, and commas stay as they are.
    EXPECT_EQ(Endpoint(base, {"list"}, {{"type", "a&b=c+d\r\n"}, {"flag"}, {"codes", "3,-17"}}).url(),
              "https://example.org/list?type=a%26b%3Dc%2Bd%0D%0A&flag&codes=3,-17");
    for (const std::string_view piece : {"", ".", ".."}) {
        EXPECT_THAT(catching([&] { Endpoint(base, {"data", piece}); }), FailsWith(SigvoError::missingRequiredData()));
    }
}

TEST(Reply, KeepsTheLastOfEachHeaderThatIsOneNameAndOneValue) {
    // `Date` is dropped because its value contains colons, and `None` because it has no value. The
    // doubled colon after `Versions` does no harm. Names differ by case, so only the two
    // `versions` lines compete, and the later one wins.
    const auto lines =
        headerLines(asBytes("HTTP/1.1 200 OK\r\nversions: 1.0\r\nDate: 10:20:30\r\nVersions :: other \r\nversions: "
                            "1.0,1.1\r\nNone:\r\n\r\n"));
    EXPECT_THAT(parseHeaders(lines), ElementsAre(Pair("Versions", "other"), Pair("versions", "1.0,1.1")));
}

constexpr std::string_view record =
    R"({"error": "invalid_hmac", "errorDescription": "MAC check failed", "errorSource": "auth"})";
const std::string recordText = "auth: invalid_hmac. MAC check failed";

// Uses one number for all the numeric fields of the reply, and turns the absence of an error into
// success.
Result<void> classify(std::uint32_t status, std::string_view header, std::string_view body) {
    const auto error = replyError({toBytes(body), toBytes(header), status, status, status});
    return error ? Result<void>(*error) : Result<void>();
}

TEST(Reply, TakesTheServersErrorCodeFromTheFinalStatusLine) {
    const auto invalidHmac = SigvoNetworkError::ErrorType::invalidHmac;
    for (const std::string earlier : {"", "HTTP/1.1 100 Continue\r\n\r\n", "HTTP/1.1 200 OK\r\nA: b\r\n\r\n"}) {
        // The code must come from the last status line, not from an interim reply before it or
        // from the trailer after it.
        const std::string header = earlier + "HTTP/1.1 401 invalid_hmac\r\nA: b\r\n\r\nTrailer: user_blocked\r\n";
        EXPECT_THAT(classify(401, header, record), FailsWith(SigvoNetworkError(401, invalidHmac, recordText)));
        // A body that is not a record costs only the message, not the type of the error.
        EXPECT_THAT(classify(401, header, "<html>"), FailsWith(SigvoNetworkError(401, invalidHmac, std::nullopt)));
    }
}

TEST(Reply, DescribesEveryOtherStatusByItsReasonAndRecord) {
    const struct {
        std::uint32_t status;
        std::string_view header;
        std::string_view body;
        // The reason and the record are joined with a comma when both count. The standard reasons
        // of 204 and 500 are left out of the message, and a record without all its members is
        // ignored.
        std::optional<std::string> message;
    } cases[] = {
        {201, "HTTP/1.1 201 Created\r\n\r\n", "", "Created"},
        {204, "HTTP/1.1 204 No Content\r\n\r\n", "", std::nullopt},
        {400, "HTTP/1.1 400 Bad\r\n\r\n", record, "Bad, " + recordText},
        {500, "HTTP/1.1 500 Internal Server Error\r\n\r\n", record, recordText},
        {500, "HTTP/1.1 500 \r\n\r\n", R"({"error": "incomplete"})", std::nullopt},
    };
    for (const auto& [status, header, body, message] : cases) {
        EXPECT_THAT(classify(status, header, body), FailsWith(SigvoError::networkError(status, message))) << header;
    }
}

TEST(Reply, HasNoMessageForAConnectionErrorWithoutText) {
    // This code has no entry in the connection table, so what remains is status 0 and no message.
    const auto error = replyError({.connectionErrorCode = 12178, .errorCode = 12178});
    EXPECT_EQ(error.value(), SigvoError::networkError(0, std::nullopt));
}

}  // namespace
}  // namespace penvale::test
