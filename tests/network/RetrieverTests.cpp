/*
 * Checks what CSPURLRetriever::retrieve sends and what it reports, with the sandbox scripted to
 * refuse, redirect, break off or stay silent. The helpers get() and post() fix the time-out, and
 * codes() reduces a result to three numbers to compare with success or failure(code). An exchange
 * that breaks down has no status and repeats its code in both error fields, while an HTTP error
 * such as 404 fills all three with the status. The last test leaves the sandbox for a gnutls-serv
 * process, to show that another TLS implementation agrees on GOST suites.
 */
#include <cstdlib>

#include <penvale/SigvoError.h>
#include <penvale/bridge/CSPCertificatesManager.h>
#include <penvale/bridge/CSPURLRetriever.h>

#include "core/Bytes.h"
#include "keys/Certificate.h"
#include "network/LoopbackPort.h"
#include "network/Reply.h"
#include "support/Environment.h"
#include "support/Matchers.h"
#include "support/Processes.h"
#include "support/SandboxFixture.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

using sandbox::Fault;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Lines = std::vector<std::string>;

// The 30 is the time-out; TimesOutOnASilentServer passes 1 in its place.
CSPRetrievingResult get(const std::string& url, const Lines& headers = {}) {
    return CSPURLRetriever::retrieve(url, headers, "GET", std::nullopt, 30, true);
}

CSPRetrievingResult post(const std::string& url, const Lines& headers, std::optional<ByteView> body) {
    return CSPURLRetriever::retrieve(url, headers, "POST", body, 30, true);
}

/// The status, the error code and the connection error code.
std::tuple<int, int, int> codes(const CSPRetrievingResult& result) {
    return {result.httpCode, result.errorCode, result.connectionErrorCode};
}

// For example, failure(12029) is (0, 12029, 12029): no status, and one code in both error fields.
auto failure(int code) {
    return std::tuple(0, code, code);
}

constexpr std::tuple success(200, 0, 0);

class Retriever : public SandboxFixture {
protected:
    const std::string policyURL = server.serviceURL() + "/v1/policy";
};

TEST_F(Retriever, ReportsTheFinalStatusAndKeepsItsBody) {
    server.script(Fault::reply(404, "Not Found", "gone"));
    const auto missing = get(policyURL);
    EXPECT_EQ(codes(missing), std::tuple(404, 404, 404));
    EXPECT_EQ(asText(missing.data), "gone");

    // Without a Location there is nowhere to go, so the 301 is itself the final reply, and it does
    // not count as an error.
    server.script(Fault::reply(301, "Moved Permanently"));
    EXPECT_EQ(codes(get(policyURL)), std::tuple(301, 0, 0));

    server.script(Fault::reply(302, "Found", "moved", {{"Location", policyURL}}));
    const auto redirected = get(policyURL);
    EXPECT_EQ(codes(redirected), success);
    // The header text collects the blocks of both replies in order, while the data holds the last
    // body alone: "moved" is gone and the policy's JSON is there.
    EXPECT_THAT(std::string(asText(redirected.header)),
                testing::AllOf(StartsWith("HTTP/1.1 302 Found\r\n"), HasSubstr("\r\n\r\nHTTP/1.1 200 OK\r\n")));
    EXPECT_THAT(std::string(asText(redirected.data)), StartsWith("{"));
}

TEST_F(Retriever, SendsABodyOnlyWithAPostAndAnnouncesALargeOne) {
    // A GET drops the body and also the caller's Content-Length, which would otherwise announce
    // four bytes that never come.
    CSPURLRetriever::retrieve(policyURL, {"Content-Length: 4"}, "GET", asBytes("body"), 30, true);
    EXPECT_EQ(server.lastRequest().header("Content-Length"), std::nullopt);
    EXPECT_EQ(server.lastRequest().header("User-Agent"), "UrlRetriever (Mozilla MSIE 6 Win 2000)");

    post(policyURL, {}, std::nullopt);
    EXPECT_EQ(server.lastRequest().header("Content-Length"), "0");
    // Left to itself, libcurl would add application/x-www-form-urlencoded to a POST.
    EXPECT_EQ(server.lastRequest().header("Content-Type"), std::nullopt);

    // The sizes lie on both sides of the limit: 1024 bytes go out at once, 1025 are announced with
    // Expect. A body of zero bytes also shows that its length is not taken from a terminator.
    for (const std::size_t size : {1024, 1025}) {
        const std::string body(size, '\0');
        post(policyURL, {"Content-Type: text/plain"}, asBytes(body));
        const auto request = server.lastRequest();
        EXPECT_EQ(request.body, body);
        EXPECT_EQ(request.header("Content-Type"), "text/plain");
        EXPECT_EQ(request.header("Expect").value_or(""), size > 1024 ? "100-continue" : "");
    }
}

TEST_F(Retriever, RefusesALineThatWouldBecomeAnother) {
    using namespace std::string_literals;
    // The s suffix keeps the zero byte in the third line; as a plain literal it would end at "A:
    // b".
    for (const std::string& line : {"A: b\r\nC: d"s, "A: b\nC: d"s, "A: b\0c"s}) {
        EXPECT_EQ(codes(get(policyURL, {line})), failure(12004));
    }
    // The lines are refused before anything reaches the server.
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Retriever, SpeaksOnlyHttpAlsoAfterARedirect) {
    // The file exists and can be read, so a client that took file URLs would succeed. The failure
    // can therefore come from the scheme alone.
    writeFile(home() / "secret", "secret");
    for (const std::string& url : {"file://" + (home() / "secret").string(), LoopbackPort().url("ftp")}) {
        EXPECT_EQ(codes(get(url)), failure(12006));
        server.script(Fault::redirect(url));
        EXPECT_EQ(codes(get(policyURL)), failure(12006));
    }
}

TEST_F(Retriever, FollowsNoRedirectOutOfTls) {
    const std::string plainURL = LoopbackPort().url("http");
    // Plain HTTP is allowed when asked for directly: the attempt gets as far as a refused
    // connection, 12029. The same URL behind a redirect gives 12006, so there it is turned down
    // for its scheme and the body is not sent on.
    EXPECT_EQ(codes(get(plainURL)), failure(12029));

    server.script(Fault::redirect(plainURL));
    EXPECT_EQ(codes(post(policyURL, {}, asBytes("secret"))), failure(12006));
}

TEST_F(Retriever, TakesAuthorizationAlongToTheSameServerOnly) {
    // A second sandbox counts as another server although both run on this machine. The first
    // request is redirected to the same server, the second to the other one, so the header must
    // arrive twice here and be missing there.
    const TrustedSandbox other;
    server.script(Fault::redirect(policyURL));
    server.script(Fault::redirect(other.serviceURL() + "/v1/policy"));

    EXPECT_EQ(codes(get(policyURL, {"Authorization: secret"})), success);
    EXPECT_THAT(server.requests(), SizeIs(2));
    EXPECT_EQ(server.lastRequest().header("Authorization"), "secret");
    EXPECT_EQ(other.lastRequest().header("Authorization"), std::nullopt);
}

TEST_F(Retriever, RepeatsAMovedPostUnlessToldToSeeOther) {
    for (const int status : {301, 302, 303, 307}) {
        server.script(Fault::redirect(policyURL, status));
        post(policyURL, {"Content-Length: 4"}, asBytes("body"));
        const auto request = server.lastRequest();
        // After 303 the method becomes GET and the body is dropped. The others repeat the POST
        // with its body, even 301 and 302, after which many clients switch to GET.
        EXPECT_EQ(request.method + ' ' + request.body, status == 303 ? "GET " : "POST body") << status;
    }
}

TEST_F(Retriever, GivesUpAfterTenRedirects) {
    // Eleven redirects are scripted and eleven requests arrive: the first one and the ten that
    // were followed. The eleventh redirect is where the client gives up.
    for (int count = 0; count < 11; ++count) server.script(Fault::redirect(policyURL));
    EXPECT_EQ(get(policyURL).errorCode, 0x80090020);
    EXPECT_THAT(server.requests(), SizeIs(11));
}

TEST_F(Retriever, TrustsNobodyWithAnEmptyStoreWhateverTheSystemTrusts) {
    // OpenSSL takes its default roots from SSL_CERT_FILE, so the sandbox's root is offered from
    // outside the store. The connection must fail all the same once the store is empty.
    writeFile(home() / "system.pem", server.rootCertificate());
    for (const char* variable : {"SSL_CERT_FILE", "CURL_CA_BUNDLE"}) {
        setenv(variable, (home() / "system.pem").c_str(), 1);
    }
    ASSERT_TRUE(CSPCertificatesManager::removeCertificates());
    EXPECT_EQ(codes(get(policyURL)), failure(12045));
}

TEST_F(Retriever, TellsAWholeReplyFromOneThatBreaksOff) {
    // The headers end and one chunk of one byte arrives, but the closing chunk of size 0 is
    // missing. The fourth case adds it, with a trailer, and so makes the reply whole.
    const std::string chunk = "Transfer-Encoding: chunked\r\n\r\n1\r\na\r\n";
    const std::pair<std::string, bool> cases[] = {
        {"Content-Le", false},
        {"Server: x\r\n", false},
        {chunk, false},
        {chunk + "0\r\nTrailer: x\r\n\r\n", true},
        {"Server: x\r\n\r\nup to the end", true},
    };
    for (const auto& [rest, isWhole] : cases) {
        server.script(Fault::raw("HTTP/1.1 200 OK\r\n" + rest));
        EXPECT_EQ(codes(get(policyURL)), isWhole ? success : failure(12030)) << rest;
    }
}

TEST_F(Retriever, DoesNotBelieveAnAnnouncedLength) {
    // The length fits into 64 bits but into no memory, so reserving room for it up front would
    // fail. The six bytes that did arrive are kept along with the error.
    server.script(Fault::raw("HTTP/1.1 200 OK\r\nContent-Length: 4000000000000000000\r\n\r\nlittle"));
    const auto result = get(policyURL);
    EXPECT_EQ(codes(result), failure(12030));
    EXPECT_EQ(asText(result.data), "little");
}

TEST_F(Retriever, TimesOutOnASilentServer) {
    server.script(Fault::hold());
    const auto result = CSPURLRetriever::retrieve(policyURL, {}, "GET", std::nullopt, 1, true);
    EXPECT_EQ(codes(result), failure(12002));
    EXPECT_EQ(replyError(result).value(), SigvoError::networkError(12002, "The request has timed out."));
}

TEST(RetrieverAndGnuTLS, CompleteAnExchangeOverGostTls) {
    const std::string key = home() / "key.pem";
    const std::string certificate = home() / "certificate.pem";
    const std::string subject = home() / "template";
    // The address has to match the host in the URL below, or verification would fail on the name.
    // The certificate signs itself, so it is also the root that is added to the store.
    writeFile(subject, "cn = Peer\nip_address = 127.0.0.1\nca\ntls_www_server\nsigning_key\nencryption_key\n");
    ASSERT_TRUE(
        ChildProcess({"certtool", "--generate-privkey", "--key-type", "gost12-256", "--outfile", key}).succeeds());
    ASSERT_TRUE(ChildProcess({"certtool", "--generate-self-signed", "--load-privkey", key, "--template", subject,
                              "--outfile", certificate})
                    .succeeds());
    ASSERT_EQ(CSPCertificatesManager::addCertificate(Certificate{readFile(certificate)}.toDER()), 0);

    const std::string port = LoopbackPort().number();
    // The priority string leaves the server nothing but TLS 1.2 with GOST suites, so a handshake
    // can succeed only if the client offers one of them.
    const ChildProcess server({"gnutls-serv", "--http", "--disable-client-cert", "--port", port, "--x509keyfile", key,
                               "--x509certfile", certificate, "--priority", "NONE:+VERS-TLS1.2:+GOST-ALL:+COMP-NULL"});
    CSPRetrievingResult result;
    // The process needs time before it listens, and until then connecting fails with 12029. Any
    // other outcome ends the wait, so a failed handshake shows up in the comparison below at once.
    waitUntil([&] {
        result = get("https://127.0.0.1:" + port);
        return codes(result) != failure(12029);
    });
    EXPECT_EQ(codes(result), success);
    // The page describes the connection that it came over.
    EXPECT_THAT(std::string(asText(result.data)), HasSubstr("VKO-GOST-12"));
}

}  // namespace
}  // namespace penvale::test
