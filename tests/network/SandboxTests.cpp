/*
 * Checks the sandbox server itself: which signed requests it refuses and why, how it holds a
 * request while it serves others, and whether its key blobs match known vectors. The fixture's
 * post() signs a body, sends it through CSPURLRetriever and gives the reason that the server
 * recorded. Requests are signed with the device's authKey unless a test passes a Signature of its
 * own; confirmKey is for what the user confirms, such as approvals and the profile.
 */
#include <algorithm>
#include <future>

#include <penvale/bridge/CSPURLRetriever.h>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "sandbox/Keys.h"
#include "sandbox/State.h"
#include "support/SandboxFixture.h"
#include "support/Vectors.h"
#include "support/Waiting.h"

// The other tests rely on the sandbox to refuse what a real server would. These speak to it without the client.

namespace penvale::test {
namespace {

using sandbox::Fault;

constexpr std::uint32_t connectionAborted = 12030;

CSPRetrievingResult fetchPolicy(const std::string& serviceURL) {
    return CSPURLRetriever::retrieve(serviceURL + "/v1/policy", {}, "GET", std::nullopt, 30, true);
}

class Sandbox : public SandboxFixture {
protected:
    // The defaults give a fresh nonce and the current time, so a test has to spoil just the part
    // it is about. A copy keeps its nonce, and sending the same object twice is therefore a
    // replay.
    struct Signature {
        Bytes key;
        std::string signedText;
        Bytes nonce = sandbox::newSecret();
        double age = 0;
    };

    /// Gives the reason phrase of the reply.
    std::string post(const std::string& path, const std::string& body, const Signature& signature) {
        // Time is cut into steps of 180. At 1000, an age of 0 gives step 5, 360 gives step 3 and
        // -360 gives step 7, so an age of 360 is two steps off wherever in a step the test happens
        // to run.
        const auto step = static_cast<std::int64_t>((sandbox::now() - signature.age) / 180);
        // The MAC covers the text, the raw nonce and the step in decimal, with nothing between
        // them. The header carries the nonce in Base64 but not the step, which the server has to
        // work out from its own clock.
        const auto mac = sandbox::macText(
            signature.key, signature.signedText + std::string(asText(signature.nonce)) + std::to_string(step));
        const auto authorization =
            "Authorization: Penvale " + phone.kid + ':' + mac + ':' + base64Encoded(signature.nonce);
        CSPURLRetriever::retrieve(server.serviceURL() + path, {authorization, "Content-Type: application/json"}, "POST",
                                  asBytes(body), 30, true);
        // This reads the server's latest request, so no other request may run at the same time.
        return server.lastRequest().reason;
    }

    std::string post(const std::string& path, const std::string& body) {
        return post(path, body, {phone.authKey, phone.kid + body});
    }

    // The order of the two members matters: phone is created under uid, and members are
    // initialised in the order of their declaration.
    const std::string uid = server.addAccount();
    const sandbox::Device phone = server.addDevice(uid, "Phone");
};

TEST_F(Sandbox, TakesARequestOnlyWithTheRightKeyTextAndTimeAndOnlyOnce) {
    const std::string path = "/v1/devices/approve";
    // The tablet waits for approval, so its state shows whether a request took effect.
    const auto body = R"({"kid":")" + server.addDevice(uid, "Tablet", "ApproveRequired").kid + R"("})";
    const Signature right{phone.confirmKey, phone.kid + body};

    // Each of these requests has one thing wrong: the key, a text without the body, a time too
    // early, a time too late, and an empty nonce.
    EXPECT_EQ(post(path, body, {phone.authKey, right.signedText}), "invalid_hmac");
    EXPECT_EQ(post(path, body, {right.key, phone.kid}), "invalid_hmac");
    EXPECT_EQ(post(path, body, {.key = right.key, .signedText = right.signedText, .age = 360}), "invalid_hmac");
    EXPECT_EQ(post(path, body, {.key = right.key, .signedText = right.signedText, .age = -360}), "invalid_hmac");
    EXPECT_EQ(post(path, body, {right.key, right.signedText, Bytes()}), "invalid_authentication_scheme");
    EXPECT_EQ(server.devices().back().state, "ApproveRequired");

    EXPECT_EQ(post(path, body, right), "OK");
    EXPECT_EQ(server.devices().back().state, "Active");
    // The same object brings the same nonce, and that alone turns an accepted request into a
    // refused one.
    EXPECT_EQ(post(path, body, right), "assertion_replay");
}

TEST_F(Sandbox, TakesAnApprovalOnlyUnderTheConfirmationKeyOfAnActiveDevice) {
    const std::string approved = R"({"confirmedDocuments":[],"timeStamp":1})";
    // There are two MACs. The inner one, made with the given key, covers the device's kid and the
    // approved text; the outer one comes from post() and uses authKey. The outer one is therefore
    // right each time, and invalid_hmac must be about the inner one.
    const auto sign = [&](const Bytes& key) {
        return post("/v1/operations/sign", R"({"approvedOperation":)" + approved + R"(,"hmac":")" +
                                               sandbox::macText(key, phone.kid + approved) + R"("})");
    };

    EXPECT_EQ(sign(phone.authKey), "invalid_hmac");
    EXPECT_EQ(sign(phone.confirmKey), "OK");
    server.setDeviceState(phone.kid, "Rejected");
    EXPECT_EQ(sign(phone.confirmKey), "device_blocked");
    // Just the accepted call left an approval.
    EXPECT_EQ(server.approvals().size(), 1U);
}

TEST_F(Sandbox, VerifiesOnlyWithTheNonceAndTheMacOfTheProfile) {
    server.setProfile(uid, {{"Name", "Alice"}});
    server.requireVerification(phone.kid, true);
    const auto nonce = *server.device(phone.kid).verificationNonce;
    const auto verify = [&](const Bytes& sentNonce, const Bytes& key) {
        // The profile is signed as JSON in which row1 links the name in "keys" to its value in
        // "values".
        const auto mac = sandbox::macText(key, R"({"keys":{"row1":"Name"},"values":{"row1":"Alice"}})");
        return post("/v1/devices/verify",
                    R"({"nonce":")" + base64Encoded(sentNonce) + R"(","profileHmac":")" + mac + R"("})");
    };

    // First the nonce is wrong, then the key. The third call reuses the real nonce, so a refusal
    // does not use it up.
    EXPECT_EQ(verify(sandbox::newSecret(), phone.confirmKey), "invalid_grant");
    EXPECT_EQ(verify(nonce, phone.authKey), "invalid_hmac");
    EXPECT_EQ(verify(nonce, phone.confirmKey), "OK");
}

TEST_F(Sandbox, ServesOthersWhileItHoldsARequest) {
    server.script(Fault::hold());
    auto held = std::async(std::launch::async, fetchPolicy, server.serviceURL());
    // The fault must have been taken by the first request before the second is sent; otherwise the
    // second one could be held, and the test would wait on itself.
    waitUntil([&] { return !server.requests().empty(); });

    EXPECT_EQ(fetchPolicy(server.serviceURL()).httpCode, 200U);
    // The status stays 0 as long as no reply has been given.
    EXPECT_EQ(server.requests().front().status, 0);
    server.release();
    EXPECT_EQ(held.get().httpCode, 200U);
}

TEST(SandboxShutdown, DropsAHeldRequest) {
    // The optional lets the test destroy the server while a request is still open. The URL is
    // copied into the other thread, so it outlives the server.
    auto server = std::make_optional<TrustedSandbox>();
    server->script(Fault::hold());
    auto held = std::async(std::launch::async, fetchPolicy, server->serviceURL());
    waitUntil([&] { return !server->requests().empty(); });

    server.reset();
    EXPECT_EQ(held.get().errorCode, connectionAborted);
}

TEST(SandboxKeys, AreProtectedAsInTheKnownAnswers) {
    // The expected blob carries the UKM it was made with. It is read out at this offset and passed
    // back in, because another UKM would give another blob.
    constexpr std::size_t ukmOffset = 16;
    const auto vectors = keyVectors("protectedKeyBlobs").elements();
    // The others have longer passwords than a server hands out.
    for (const auto& vector : std::span(vectors).first(2)) {
        const auto blob = bytesAt(vector, "blob");
        GostBlock ukm{};
        std::copy_n(blob.begin() + ukmOffset, ukm.size(), ukm.begin());
        EXPECT_EQ(
            sandbox::protectedKeyBlob(bytesAt(vector, "key"), static_cast<std::uint32_t>(integerAt(vector, "flags")),
                                      textAt(vector, "kidText"), textAt(vector, "passwordText"), ukm),
            blob);
    }
}

TEST(SandboxKeys, AreSealedAsInTheKnownAnswer) {
    const auto vector = keyVectors("registration");
    // The two blobs are sealed as one text, the authentication key first. The other order would
    // not give the known result.
    auto blobs = bytesAt(vector, "authKeyBlob");
    append(blobs, bytesAt(vector, "confirmKeyBlob"));

    // The agreement is symmetric, so the known answer serves with its two sides swapped.
    const auto sealed = sandbox::sealForDevice(blobs, bytesAt(vector, "serverPublicKeyBlob"),
                                               bytesAt(vector, "transportPrivateKeyBigEndian"));
    EXPECT_EQ(sealed.serverPublicKey, bytesAt(vector, "transportPublicKeyBlob"));
    EXPECT_EQ(sealed.encryptedBlobs, bytesAt(vector, "encryptedKeyPair"));
}

}  // namespace
}  // namespace penvale::test
