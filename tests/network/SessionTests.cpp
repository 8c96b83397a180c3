/*
 * Checks how calls behave on the shared SigvoURLSession: which error a broken connection becomes,
 * that exchanges run in turn, what the log leaves out, and that the process can exit in the middle
 * of one. Most calls go through policyOf(); upload() builds a Request by hand where a test needs a
 * body and an Authorization header. Scripted faults are used up one per request, so their order
 * has to match the order of the calls. The flag shouldVerify is static and affects later calls
 * too, so a test that clears it has to set it again.
 */
#include <cstdlib>

#include <unistd.h>

#include <penvale/CodingErrors.h>
#include <penvale/SigvoNetworkError.h>

#include "core/Text.h"
#include "model/ConnectionErrors.h"
#include "network/APIInteractor.h"
#include "network/LoopbackPort.h"
#include "network/SigvoURLSession.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/SandboxFixture.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

using sandbox::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

Future<SigvoParams> policyOf(const std::string& serviceURL) {
    return APIInteractor::getSigvoParams(URL::parse(serviceURL).value());
}

// Turns the retriever's code into the error that a caller of the client sees. The code must be one
// that errorFromWinCode knows, since its result is unwrapped.
auto FailsToConnect(std::uint32_t code) {
    return FailsWith(errorFromWinCode(code).value());
}

// The size decides whether the body is announced with Expect, which happens above 1024 bytes. The
// word "secret" in the header is what the log test searches for.
Future<Reply> upload(const std::string& serviceURL, std::size_t size) {
    Request request(Endpoint(URL::parse(serviceURL).value(), {"v1", "data"}), Request::HTTPMethod::post);
    request.setBody(Bytes(size), Request::BodyDataType::octetStream);
    request.setHeader("Penvale secret", Request::HeaderFieldKey::authorization);
    return SigvoURLSession::shared().perform(std::move(request));
}

using Session = SandboxFixture;

TEST_F(Session, ReachesAnUnknownRootOrAWrongHostNameOnlyWithoutVerification) {
    // This server's root is not in the store. The next one has a trusted root but a certificate
    // for another host, so each fails verification for a reason of its own.
    const sandbox::Server unknown;
    const TrustedSandbox misnamed({.hasWrongHostName = true});
    for (const sandbox::Server* impostor : std::initializer_list<const sandbox::Server*>{&unknown, &misnamed}) {
        // The call without verification comes first and shows that the server works, which leaves
        // verification as the cause of the failure that follows.
        SigvoURLSession::shouldVerify = false;
        EXPECT_THAT(await(policyOf(impostor->serviceURL())), Succeeds());

        SigvoURLSession::shouldVerify = true;
        EXPECT_THAT(await(policyOf(impostor->serviceURL())), FailsToConnect(12045));
        // The one request is that of the unverified call; the verified one ended in the handshake,
        // before a request was sent.
        EXPECT_THAT(impostor->requests(), SizeIs(1));
    }
}

TEST_F(Session, FailsWhereNoServerCanBeReached) {
    const LoopbackPort closed;
    EXPECT_THAT(await(policyOf(closed.url())), FailsToConnect(12029));
    EXPECT_THAT(await(policyOf(closed.url("gopher"))), FailsToConnect(12006));
    EXPECT_THAT(await(policyOf("/no/host")), FailsToConnect(12005));
    EXPECT_THAT(await(APIInteractor::getSigvoParams(URL())), FailsToConnect(12005));
}

TEST_F(Session, FailsOnceForABrokenReplyAndGoesOn) {
    // The first two replies break off, and the third is whole but not JSON, so it fails in
    // decoding. Four calls make four requests, which shows that none was repeated.
    for (const Fault& fault : {Fault::cutOff(), Fault::drop(), Fault::body("<html>")}) server.script(fault);
    EXPECT_THAT(await(policyOf(server.serviceURL())), FailsToConnect(12030));
    EXPECT_THAT(await(policyOf(server.serviceURL())), FailsToConnect(12030));
    EXPECT_THAT(await(policyOf(server.serviceURL())), FailsWithA<DecodingError>());
    EXPECT_THAT(await(policyOf(server.serviceURL())), Succeeds());
    EXPECT_THAT(server.requests(), SizeIs(4));
}

TEST_F(Session, SeesTheServersErrorCodeBehindARedirectAndAnInterimResponse) {
    // At 2000 bytes the body is announced, so an interim response, a redirect and the refusal
    // follow one another. The error code has to come from the last of them.
    server.script(Fault::redirect(server.serviceURL() + "/moved"));
    server.script(Fault::refusal(403, "user_blocked"));
    EXPECT_THAT(await(upload(server.serviceURL(), 2000)),
                FailsWith(SigvoNetworkError(403, SigvoNetworkError::ErrorType::userBlocked,
                                            "sandbox: user_blocked. Scripted")));
}

TEST_F(Session, RunsExchangesInTurnAndReportsOnItsQueue) {
    // The observers write on the session's thread while the test reads from its own, hence the
    // lock.
    Locked<std::vector<int>> order;
    // Holding the first exchange keeps it open until all three calls are queued and observed.
    server.script(Fault::hold());
    for (const int index : {1, 2, 3}) {
        policyOf(server.serviceURL()).observe([&, index, caller = std::this_thread::get_id()](const auto&) {
            EXPECT_NE(std::this_thread::get_id(), caller);
            // When call number index reports, the server has seen exactly index requests: the next
            // exchange does not start until the report is done.
            EXPECT_THAT(server.requests(), SizeIs(index));
            order.with([&](auto& indices) { indices.push_back(index); });
        });
    }
    server.release();
    waitUntil([&] { return order.load().size() == 3; });
    EXPECT_THAT(order.load(), ElementsAre(1, 2, 3));
}

TEST_F(Session, LogsExchangesWithoutTheirSecrets) {
    const LogCapture capture(LogLevels::debug | LogLevels::keys);
    // The word "secret" is planted in a cookie, in a whole body, in one cut short and in one with
    // status 201, besides the request's own header. The body of the failed reply, in contrast, is
    // expected in the log.
    server.script(Fault::body("secret", {{"Set-Cookie", "session=secret"}, {"Server", "sandbox"}}));
    server.script(Fault::raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nsecret"));
    server.script(Fault::reply(201, "Created", "secret"));
    server.script(Fault::reply(500, "Failed", "out of paper"));
    for (int count = 0; count < 4; ++count) await(upload(server.serviceURL(), 1));

    const std::string text = joined(capture.texts(), "\n");
    EXPECT_THAT(text, HasSubstr("Performing POST request to " + server.serviceURL() + "/v1/data?"));
    EXPECT_THAT(text, HasSubstr("Server: sandbox"));
    EXPECT_THAT(text, HasSubstr("Response Data: out of paper"));
    EXPECT_THAT(text, Not(HasSubstr("secret")));
}

TEST_F(Session, AssumesTheFirstAPIVersionOfAServerThatDoesNotSay) {
    const auto versions = [&] {
        return await(APIInteractor::getAvailableAPIVersions(server.url(), SigvoEndpoint::operations));
    };
    EXPECT_THAT(versions().value(), ElementsAre("1.0", "1.1"));
    EXPECT_EQ(server.lastRequest().method + ' ' + server.lastRequest().target, "OPTIONS /operations?");

    // The list is split at commas. The empty entry is dropped, but the blank before the 2 is kept.
    server.script(Fault::body("", {{"api-supported-versions", "1.0,, 2"}}));
    EXPECT_THAT(versions().value(), ElementsAre("1.0", " 2"));
    // A missing header and a bare 404 both mean version 1.0. A 404 that carries an error code, or
    // a 500, is a failure, as the steps below show.
    for (const Fault& fault : {Fault::body(""), Fault::reply(404, "Not Found")}) {
        server.script(fault);
        EXPECT_THAT(versions().value(), ElementsAre("1.0"));
    }

    server.script(Fault::refusal(404, "user_not_found"));
    EXPECT_THAT(versions(), FailsWithA<SigvoNetworkError>());
    server.script(Fault::reply(500, "Failed"));
    EXPECT_THAT(versions(), FailsWith(SigvoError::networkError(500, "Failed")));
}

// EXPECT_EXIT runs the function in a child process, so the cleared flag and the alarm do not reach
// other tests. If the exit hangs, the alarm kills the child and the expected exit code is missed.
TEST(SessionDeathTest, LetsTheProcessExitWithARequestInFlight) {
    const auto exitDuringHandshake = [] {
        // Well before the time-out would end the exchange.
        alarm(20);
        // Under an empty root store, libcurl would give up right after connecting, and report before the exit.
        SigvoURLSession::shouldVerify = false;
        const LoopbackPort silent;
        silent.listen();
        // One request is in flight and the other waits behind it. Neither may report during the
        // exit, since abort() would change how the process ends.
        for (int count = 0; count < 2; ++count) policyOf(silent.url()).observe([](const auto&) { std::abort(); });
        // Accepting waits until the client has connected. Nothing is ever answered, so the exit
        // falls into the handshake.
        const FileDescriptor connection(silent.accept());
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringHandshake(), testing::ExitedWithCode(0), "^$");
}

}  // namespace
}  // namespace penvale::test
