/*
 * Runs the calls of `APIInteractor` against the sandbox server and checks what was sent, what came
 * back and which keys remain open. The fixture supplies a confirmed `user` and a `confirmKey` that
 * has to outlive the calls, while `authKey()` opens a handle that the call receiving it has to
 * close. `server.script` replaces the reply to the next request, which is how refusals, broken
 * bodies and lost connections are produced. Since the fixture counts the open keys after each
 * test, a call that leaks its handle fails even a test about something else.
 */
#include <cmath>
#include <filesystem>
#include <functional>

#include <penvale/CodingErrors.h>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "keys/Approval.h"
#include "model/ConnectionErrors.h"
#include "network/CallFixture.h"
#include "platform/Files.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;

using API = APIInteractor;
using sandbox::Fault;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
constexpr auto none = std::nullopt;

// Waits for the future and drops its value, so that calls with different result types fit into one
// table and only success or the error remains.
template <class T>
Result<void> outcome(const Future<T>& future) {
    const Result<T> result = await(future);
    return result ? Result<void>() : result.error();
}

class Calls : public CallFixture {
protected:
    // Opens a new authentication key for each description, because the previous call has closed
    // its own.
    SigvoDocument describe(const std::string& id) {
        return await(API::getDocumentDescription(id, user, authKey())).value();
    }
    // Returns the result unopened, so tests can examine a failed download as well.
    Result<fs::path> download(const std::string& id) { return await(API::getDocumentBinaryData(id, user, authKey())); }
    std::string sentBody() const { return server.lastRequest().body; }
};

TEST_F(Calls, ReadTheSignServersPolicy) {
    EXPECT_THAT(await(API::getSigvoSignServerParams(user, false, authKey())).value().caPolicies, SizeIs(1));
    // The question mark stays even when there are no parameters.
    EXPECT_EQ(sent(), "GET /v1/policy/signserver?");
    EXPECT_THAT(await(API::getSigvoSignServerParams(user, true, authKey())), Succeeds());
    EXPECT_EQ(sent(), "GET /v1/policy/signserverex?");
}

TEST_F(Calls, ApproveRejectAndRevokeDevices) {
    // Adds a device that awaits approval and gives its `kid`. A separate device for each call
    // keeps the three outcomes apart in the list below.
    const auto addWaiting = [&](const char* name) {
        return server.addDevice(user.sigvoUserId, name, "ApproveRequired").kid;
    };
    EXPECT_THAT(await(API::approve(addWaiting("Phone"), user, confirmKey)), Succeeds());
    EXPECT_THAT(await(API::reject(addWaiting("Tablet"), user, confirmKey)), Succeeds());
    EXPECT_THAT(await(API::revoke(addWaiting("Watch"), user, confirmKey)), Succeeds());

    using enum SigvoDevice::State;
    const auto isIn = [](SigvoDevice::State state) { return Field(&SigvoDevice::state, state); };
    // The first device is the user's own, followed by the approved `Phone` and the rejected
    // `Tablet`. The revoked `Watch` is no longer listed, so three remain of four.
    EXPECT_THAT(await(API::listDevices(user, authKey())).value(),
                ElementsAre(isIn(active), isIn(active), isIn(rejected)));
}

TEST_F(Calls, PickTheOwnDeviceFromTheReply) {
    const auto record = [](const std::string& kid) {
        return R"({"uid": "u", "notBefore": 0, "notAfter": 1, "state": "Active", "kid": ")" + kid + "\"}";
    };
    // The own device comes second, so a call that simply took the first entry would fail.
    server.script(Fault::body(R"({"devices": [)" + record("other") + ',' + record(user.penvaleKeyId) + "]}"));
    EXPECT_EQ(await(API::device(server.url(), user, authKey())).value().penvaleKeyId, user.penvaleKeyId);

    server.script(Fault::body(R"({"devices": [)" + record("other") + "]}"));
    EXPECT_THAT(await(API::device(server.url(), user, authKey())), FailsWith(SigvoError::deviceNotFound()));
}

TEST_F(Calls, NeedTheirListInTheReply) {
    // A reply that is no object, has no list, or has something else in its place counts as missing
    // data.
    for (const char* body : {"[]", "{}", R"({"devices": {}})", R"({"devices": null})"}) {
        server.script(Fault::body(body));
        EXPECT_THAT(await(API::listDevices(user, authKey())), FailsWith(SigvoError::missingRequiredData())) << body;
    }
    // Here the list exists but its entry is incomplete, so the decoding error itself comes
    // through.
    server.script(Fault::body(R"({"devices": [{}]})"));
    EXPECT_THAT(await(API::listDevices(user, authKey())), FailsWithA<DecodingError>());
}

TEST_F(Calls, GoUnsignedWhenNoHeaderCanBeMade) {
    // With an interval of 0 no authorization header can be made. The request is sent nevertheless,
    // and the error is the one the server answers with.
    user.codeExpirationInterval = 0;
    EXPECT_THAT(await(API::listDevices(user, authKey())), FailsWithA<SigvoNetworkError>());
    EXPECT_EQ(server.lastRequest().header("Authorization"), none);
}

TEST_F(Calls, FilterOperationsAndTheirHistory) {
    server.addOperation(user.sigvoUserId, {.type = "Login"});
    // The `&` in the type must reach the server as `%26`, otherwise it would start another
    // parameter.
    const std::string id = server.addOperation(user.sigvoUserId, {.type = "Sign & send"});
    EXPECT_THAT(await(API::getOperationsList(user, none, none, authKey())).value(), SizeIs(2));
    EXPECT_THAT(await(API::getOperationsList(user, "Sign & send", id, authKey())).value(), SizeIs(1));
    EXPECT_EQ(sent(), "GET /v1/operations?type=Sign%20%26%20send&opid=" + id);

    // The interval is sent as a whole number with halves rounded away from zero, so 299.5 becomes
    // 300.
    EXPECT_THAT(await(API::getOperationsInfo(user, 299.5, id, authKey())).value(), SizeIs(1));
    EXPECT_EQ(sent(), "GET /v1.1/operations/info?interval=300&opid=" + id);

    // An absent bookmark and an empty list of codes leave their parameters out. In the next call a
    // bookmark of 0 is a value and is sent, and the codes keep the order given.
    EXPECT_THAT(await(API::getOperationsHistory(user, 20, none, {}, authKey())), Succeeds());
    EXPECT_EQ(sent(), "GET /v1/history?Count=20");
    EXPECT_THAT(await(API::getOperationsHistory(user, 5, 0, {3, 17, 5}, authKey())), Succeeds());
    EXPECT_EQ(sent(), "GET /v1/history?Count=5&Bookmark=0&OperationCodes=3,17,5");
}

TEST_F(Calls, SubmitApprovalsInTheFormThatEachRouteChecks) {
    const std::vector ids{server.addDocument({}), server.addDocument({})};
    // The caption contains quotes, a backslash and Cyrillic letters, so it needs escaping wherever
    // it is placed inside JSON.
    server.addOperation(user.sigvoUserId, {.caption = {{"Сумма", R"("5" \ 100)"}}, .documentIds = ids});
    const SigvoOperation operation = await(API::getOperationsList(user, none, none, authKey())).value().at(0);
    const std::vector confirmed{describe(ids[0])};
    const std::vector declined{describe(ids[1])};

    // Covers both documents of the operation, one confirmed and one declined.
    const auto approval = makeApproveRequest(operation, confirmed, declined, user, none, confirmKey);
    EXPECT_THAT(await(API::confirmOperation(approval, authKey())), Succeeds());

    // Without an operation the approval covers documents alone and goes to the signing call, whose
    // result refers back to the original document.
    const auto signing = makeApproveRequest(none, confirmed, {}, user, none, confirmKey);
    EXPECT_THAT(await(API::signDocuments(signing, authKey())).value(),
                ElementsAre(Field(&SigvoSignResult::originalRefId, ids[0])));
    // Counts one approval from each of the two routes.
    EXPECT_THAT(server.approvals(), SizeIs(2));
}

TEST_F(Calls, UploadADocumentAndDownloadItIntoTheCache) {
    Bytes content(3'000'000);
    for (std::size_t index = 0; index < content.size(); ++index) {
        // The pattern repeats every 251 bytes, which is no divisor of the usual power-of-two block
        // sizes, so blocks written in the wrong order would not look alike.
        content[index] = static_cast<std::uint8_t>(index % 251);
    }
    const std::string id = await(API::uploadDocument(content, "Счёт", "<b/>", none, user, authKey())).value();
    // The description travels in a header as Base64 of its JSON, which keeps the Cyrillic title
    // within ASCII.
    EXPECT_EQ(server.lastRequest().header("DUDE-UPLOAD"),
              base64Encoded(asBytes(R"({"documentInfo":"Счёт","snippetTemplate":"<b/>"})")));
    EXPECT_EQ(describe(id).documentInfo, "Счёт");

    const fs::path file = download(id).value();
    // The file name is a hash of the document and the user together, so the same document fetched
    // by two users gets two files.
    EXPECT_EQ(file, cacheFolder() / hexadecimal(sha256(asBytes(id + user.sigvoUserId))));
    EXPECT_TRUE(readFile(file) == content);

    // The identifier must be a string, so a number is treated as if it were absent.
    server.script(Fault::body(R"({"docId": 17})"));
    EXPECT_THAT(await(API::uploadDocument({}, "", none, none, user, authKey())),
                FailsWith(SigvoError::missingRequiredData()));
}

TEST_F(Calls, CacheNothingOfADownloadThatFails) {
    const std::string id = server.addDocument({.content = std::string(100'000, 'x')});
    // The connection breaks off during the reply, and no partial file may remain in the cache.
    server.script(Fault::cutOff());
    EXPECT_THAT(download(id), FailsWith(errorFromWinCode(12030).value()));
    EXPECT_TRUE(fs::is_empty(cacheFolder()));

    // A directory in the place of the cache file makes writing fail although the download itself
    // succeeds.
    fs::create_directory(API::cacheFile(id, user));
    const auto unwritable = download(id);
    // Has to stop the test on failure, because the next line reads the error as a `SigvoError`.
    ASSERT_THAT(unwritable, FailsWithA<SigvoError>());
    EXPECT_EQ(unwritable.error().as<SigvoError>()->kind(), SigvoError::Kind::downloadingError);
}

TEST_F(Calls, FetchThePagesOfADocument) {
    const std::string id = server.addDocument({.pageCount = 12});
    const std::string target = "GET /v1/data/" + id + "/preview?type=";
    EXPECT_TRUE(asText(await(API::getDocumentPreview(id, user, authKey())).value()).starts_with("%PDF"));
    EXPECT_EQ(sent(), target + "printable");

    // The offset counts from zero, so skipping 4 pages makes `Page 5` the first one returned. The
    // call takes the offset before the count, while the address names the count first.
    const SigvoRawPDFData pages = await(API::getDocumentRawPDF(id, 4, 2, user, authKey())).value();
    EXPECT_EQ(sent(), target + "raw&pageCount=2&pageOffset=4");
    EXPECT_EQ(pages.totalPageCount, 12);
    EXPECT_THAT(std::string(asText(pages.data)), HasSubstr("Page 5 of 12"));

    // A header that is not purely a number gives a total of 0, and the pages are still delivered.
    server.script(Fault::body("pages", {{"Tarvex-TotalPageCount", "12 pages"}}));
    EXPECT_EQ(await(API::getDocumentRawPDF(id, none, none, user, authKey())).value().totalPageCount, 0);
    EXPECT_EQ(sent(), target + "raw");
}

TEST_F(Calls, TakeACertificateThroughItsLife) {
    using enum SigvoCertificate::CertificateState;
    // Fetches the list anew each time, so every check sees what the server has stored, not what a
    // call returned.
    const auto listed = [&] { return await(API::listCertificates(user, authKey())).value(); };
    const auto request = await(API::createCertificate(user, {{"2.5.4.3", "Alice"}}, "basic", 7, confirmKey)).value();
    EXPECT_EQ(sentBody(), R"({"caId":7,"tid":"basic","dn":{"2.5.4.3":"Alice"}})");

    EXPECT_THAT(await(API::setCertificate(user, "issued", confirmKey)), Succeeds());
    // The order of steps matters from here on: the identifier is read after the issued certificate
    // has been set, and the later calls name the certificate by it.
    const std::string cid = listed().at(0).sigvoCertificateId.value();
    const std::string bodyStart = R"({"cid":")" + cid + "\",";
    EXPECT_THAT(await(API::setCertificateFriendlyName(user, cid, "Work", authKey())), Succeeds());
    EXPECT_THAT(await(API::setDefaultCertificate(user, cid, authKey())), Succeeds());
    const SigvoCertificate certificate = listed().at(0);
    EXPECT_EQ(std::tie(certificate.content, certificate.friendlyName, certificate.isDefault),
              std::tuple("issued", "Work", true));

    // An absent start is sent as 0, and the end of -2.5 is rounded away from zero to -3.
    EXPECT_THAT(await(API::suspendCertificate(user, cid, none, -2.5, confirmKey)), Succeeds());
    EXPECT_EQ(sentBody(), bodyStart + R"("holdDate":0,"unholdDate":-3})");
    EXPECT_THAT(await(API::unSuspendCertificate(user, cid, confirmKey)), Succeeds());
    EXPECT_EQ(listed().at(0).state, active);

    const auto reason = CertificateRevokingReason::superseded;
    // Unlike the dates of a suspension, the date of a revocation keeps its fraction. The reason is
    // sent as its number, 4.
    EXPECT_THAT(await(API::revokeCertificate(user, cid, 1700000000.75, reason, confirmKey)), Succeeds());
    EXPECT_EQ(sentBody(), bodyStart + R"("date":1700000000.75,"reason":4})");

    // Deletes by the identifier of the request, with no certificate identifier given.
    EXPECT_THAT(await(API::deleteCertificate(user, none, request.sigvoRequestId, confirmKey)), Succeeds());
    EXPECT_THAT(listed(), IsEmpty());
}

TEST_F(Calls, SendNothingOfARequestThatCannotBeBuilt) {
    // Taken before the failing calls and compared at the end, to prove that none of them reached
    // the server.
    const std::size_t requestCount = server.requests().size();
    const auto isUnusable = FailsWith(SigvoError::missingRequiredData());
    // None of these fits a signed 64-bit integer: not a number, minus infinity, and 2^63, which is
    // one more than the largest such value.
    for (const double time : {std::nan(""), -HUGE_VAL, 0x1p63}) {
        EXPECT_THAT(await(API::getOperationsInfo(user, time, none, authKey())), isUnusable);
        EXPECT_THAT(await(API::suspendCertificate(user, "c", time, 1, confirmKey)), isUnusable);
    }
    // As a piece of the path, `..` would lead out of the folder of documents, so no address is
    // built from it.
    EXPECT_THAT(download(".."), isUnusable);

    const auto hasNoJsonForm = FailsWithA<EncodingError>();
    // This date is written as a floating-point number, so infinity fails in the JSON encoder and
    // not in the conversion to an integer.
    EXPECT_THAT(await(API::revokeCertificate(user, "c", HUGE_VAL, {}, confirmKey)), hasNoJsonForm);
    // The byte `FF` never occurs in UTF-8, so such a text cannot be written as JSON.
    EXPECT_THAT(await(API::setCertificateFriendlyName(user, "c", "\xFF", authKey())), hasNoJsonForm);
    EXPECT_THAT(await(API::uploadDocument({}, "\xFF", none, none, user, authKey())), hasNoJsonForm);
    EXPECT_THAT(await(API::revoke("\xFF", user, confirmKey)), hasNoJsonForm);

    // The key is opened before the identifier changes, so that the failure comes from the request
    // and not from looking up the key.
    const KeyDataHandle key = authKey();
    // The line break would end a header line and begin another, so the request must be refused
    // before it is sent.
    user.penvaleKeyId += "\r\nInjected: 1";
    EXPECT_THAT(await(API::listDevices(user, key)), FailsWith(errorFromWinCode(12004).value()));
    EXPECT_THAT(server.requests(), SizeIs(requestCount));
}

TEST_F(Calls, ReleaseTheirAuthenticationKeyWhenTheServerRefuses) {
    const auto approval = makeApproveRequest(none, {}, {}, user, none, confirmKey);
    user.verification = SigvoUser::VerificationType::required;
    // Each entry takes the handle as its parameter, so that the loop can still ask about it after
    // the call. A new call that takes an authentication key belongs in this table.
    const std::function<Result<void>(KeyDataHandle)> calls[] = {
        [&](auto key) { return outcome(API::getSigvoSignServerParams(user, true, key)); },
        [&](auto key) { return outcome(API::listDevices(user, key)); },
        [&](auto key) { return outcome(API::updateStatus(user, key)); },
        [&](auto key) { return outcome(API::checkApprovalStatus(user, key)); },
        [&](auto key) { return outcome(API::verify(user, none, key, confirmKey)); },
        [&](auto key) { return outcome(API::getOperationsList(user, none, none, key)); },
        [&](auto key) { return outcome(API::getOperationsInfo(user, none, none, key)); },
        [&](auto key) { return outcome(API::getOperationsHistory(user, 1, none, {}, key)); },
        [&](auto key) { return outcome(API::signDocuments(approval, key)); },
        [&](auto key) { return outcome(API::confirmOperation(approval, key)); },
        [&](auto key) { return outcome(API::getDocumentDescription("d", user, key)); },
        [&](auto key) { return outcome(API::getDocumentPreview("d", user, key)); },
        [&](auto key) { return outcome(API::getDocumentRawPDF("d", none, none, user, key)); },
        [&](auto key) { return outcome(API::getDocumentBinaryData("d", user, key)); },
        [&](auto key) { return outcome(API::uploadDocument({}, "t", none, none, user, key)); },
        [&](auto key) { return outcome(API::listCertificates(user, key)); },
        [&](auto key) { return outcome(API::setCertificateFriendlyName(user, "c", "n", key)); },
        [&](auto key) { return outcome(API::setDefaultCertificate(user, "c", key)); },
        [&](auto key) { return outcome(API::confirm(user, key)); },
    };
    for (const auto& call : calls) {
        // The refusal is scripted anew for each call, and each call gets a key of its own, so one
        // leak cannot hide behind another.
        server.script(Fault::refusal(403, "user_blocked"));
        const KeyDataHandle key = authKey();
        EXPECT_THAT(call(key), FailsWithA<SigvoNetworkError>()) << sent();
        EXPECT_FALSE(isOpen(key)) << sent();
    }
}

}  // namespace
}  // namespace penvale::test
