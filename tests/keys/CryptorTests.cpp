#include <cmath>

#include <penvale/JSON.h>
#include <penvale/SigvoError.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Base64.h"
#include "core/RecordAccess.h"
#include "core/Text.h"
#include "keys/Activation.h"
#include "keys/Approval.h"
#include "keys/Cryptor.h"
#include "keys/Device.h"
#include "keys/SecureEnclave.h"
#include "model/KeyFlags.h"
#include "platform/HostConfiguration.h"
#include "provider/KeyTable.h"
#include "support/FakeClock.h"
#include "support/Matchers.h"
#include "support/Users.h"
#include "support/Vectors.h"

namespace penvale::test {
namespace {

using keyFlag::withFingerprint;

const std::string kid = "28034063";

Bytes registration(std::string_view name) {
    return bytesAt(keyVectors("registration"), name);
}

std::int64_t knownTransportKey() {
    const Bytes value = registration("transportPrivateKeyBigEndian");
    return KeyTable::add({Algorithm::gost3410Ephemeral, {value.begin(), value.end()}});
}

TEST(AuthorizationHeader, GivesTheKnownAnswers) {
    for (const JsonValue vector : keyVectors("authorizationHeaders").elements()) {
        FakeClock::install(static_cast<double>(integerAt(vector, "time")));
        const KeyDataHandle key = openAuthKey();
        const Bytes body = toBytes(textAt(vector, "bodyText"));
        const Bytes nonce = bytesAt(vector, "nonce");
        const std::string fingerprint = textAt(vector, "fingerprintText");
        const std::string expected = textAt(vector, "headerText");

        EXPECT_EQ(
            Cryptor::calculateAuthorizationHeader(key, makeActivatedUser(withFingerprint), fingerprint, body, nonce),
            expected);
        if (!fingerprint.empty()) continue;
        EXPECT_EQ(Cryptor::calculateAuthorizationHeader(key, makeActivatedUser(), "not asked for", std::nullopt, nonce),
                  expected);
        EXPECT_EQ(Cryptor::calculateAuthorizationHeaderWithKInit(key, body, kid, nonce), expected);
    }
}

TEST(AuthorizationHeader, SignsTheUsersTimeStepAndAFreshNonce) {
    const auto clock = FakeClock::install();
    const KeyDataHandle key = openAuthKey();
    SigvoUser user = makeActivatedUser();
    user.penvaleKeyId = "%s";
    const auto header = [&] { return Cryptor::calculateAuthorizationHeader(key, user, {}, asBytes("body")).value(); };

    const std::tuple<double, double, std::string> steps[] = {{119.999, 60, "1"}, {120, 60, "2"}, {125.5, -60, "-3"}};
    for (const auto& [time, interval, step] : steps) {
        clock->setDate(time);
        user.codeExpirationInterval = interval;
        const auto fields = split(header(), ':');
        const Bytes nonce = base64Decoded(fields.at(2)).value();
        EXPECT_EQ(nonce.size(), 32);
        EXPECT_EQ(fields[0], "Penvale %s");
        EXPECT_EQ(base64Decoded(fields[1]), Cryptor::hmac(key, asBytes("%sbody" + std::string(asText(nonce)) + step)));
    }
    EXPECT_NE(header(), header());
}

TEST(AuthorizationHeader, IsAbsentWithoutATimeStepOrAKey) {
    const KeyDataHandle key = openAuthKey();
    SigvoUser user = makeActivatedUser();
    for (const double interval : {0.0, 1e-300, std::nan("")}) {
        user.codeExpirationInterval = interval;
        EXPECT_FALSE(Cryptor::calculateAuthorizationHeader(key, user, {}, {})) << interval;
    }
    release(key);
    EXPECT_FALSE(Cryptor::calculateAuthorizationHeader(key, makeActivatedUser(), {}, {}));
}

Bytes blobWith(std::int64_t flags, std::string_view password = "password") {
    return libsigvo::exportKey({openAuthKey().handle, flags}, kid, password).value();
}

TEST(Cryptor, ActivatesOnlyAPairThatFitsAndLeavesNoKeyOpenOtherwise) {
    const auto keys = Cryptor::activate(blobWith(0x283), blobWith(0x3e5), kid, "password");
    EXPECT_EQ(keys.authKey.flags.rawValue(), 0x283);
    EXPECT_EQ(keys.confirmKey.flags.rawValue(), 0x3e5);

    const std::tuple<Bytes, Bytes, SigvoError> unfit[] = {
        {blobWith(0x20), blobWith(0x20), SigvoError::keyFlagsCorrupted()},
        {blobWith(0x40), blobWith(0x40), SigvoError::keyFlagsCorrupted()},
        {blobWith(0x1), blobWith(0), SigvoError::keyFlagsCorrupted()},
        {blobWith(0), blobWith(0x80), SigvoError::keyFlagsCorrupted()},
        {blobWith(0), blobWith(0x200), SigvoError::keyFlagsCorrupted()},
        {blobWith(0, "other"), blobWith(0), SigvoError::wrongPassword()},
        {blobWith(0), blobWith(0, "other"), SigvoError::wrongPassword()},
    };
    const std::size_t openKeys = KeyTable::count();
    for (const auto& pair : unfit) {
        EXPECT_THAT(catching([&] { Cryptor::activate(std::get<0>(pair), std::get<1>(pair), kid, "password"); }),
                    FailsWith(std::get<2>(pair)));
    }
    EXPECT_EQ(KeyTable::count(), openKeys);
}

TEST(Cryptor, SealsAKeyUnderItsPasswordItsIdentifierAndTheDeviceKey) {
    const KeyDataHandle key = openConfirmKey(KeyFlags(0x221));
    EXPECT_THAT(catching([&] { Cryptor::encrypt(key, kid, "135790"); }), FailsWith(SigvoError::encryptionError()));

    SecureEnclave::local().createLocalKeyPairIfNeeded();
    Bytes sealed = Cryptor::encrypt(key, kid, "135790");
    EXPECT_EQ(sealed.size(), 162);
    const KeyDataHandle opened = Cryptor::decrypt(sealed, kid, "135790");
    EXPECT_TRUE(isSameKey(opened, key));
    EXPECT_EQ(opened.flags, key.flags);

    EXPECT_THAT(catching([&] { Cryptor::decrypt(sealed, kid, "135791"); }), FailsWith(SigvoError::wrongPassword()));
    EXPECT_THAT(catching([&] { Cryptor::decrypt(sealed, "other", "135790"); }), FailsWith(SigvoError::wrongPassword()));
    sealed[100] ^= 1;
    EXPECT_THAT(catching([&] { Cryptor::decrypt(sealed, kid, "135790"); }), FailsWith(SigvoError::decryptionError()));
    release(key);
    EXPECT_THAT(catching([&] { Cryptor::encrypt(key, kid, "135790"); }), FailsWith(SigvoError::encryptionError()));
}

struct RegisteredDevice : testing::Test {
    const std::shared_ptr<FakeClock> clock = FakeClock::install(2000);
    const std::int64_t transportKey = knownTransportKey();
    const SigvoDevice device = fromJSON<SigvoDevice>(
        R"({"kid":"28034063","uid":"u","serviceUrl":"https://sigvo.example","notBefore":1000,"notAfter":2000,
            "state":"Created","userName":"ann","profile":"p","alias":"a","nonceRequired":true,"qrCode":"AQI=",
            "qrCodeData":"q","publicKey":")" +
        base64Encoded(registration("serverPublicKeyBlob")) + R"(","encryptedBlobs":")" +
        base64Encoded(registration("encryptedKeyPair")) + "\"}");
};

TEST_F(RegisteredDevice, BecomesAUserWithTheServersKeys) {
    const SigvoUser user = makeUser(device, transportKey, "external");

    auto expected = blankRecord<SigvoUser>();
    internal(expected) = internal(user);
    expected.sigvoUserId = "u";
    expected.penvaleKeyId = kid;
    expected.notBefore = 1000;
    expected.notAfter = 2000;
    expected.codeExpirationInterval = 180;
    expected.serviceURL = *URL::parse("https://sigvo.example");
    expected.keyFlags = KeyFlags(0x21);
    expected.externalId = "external";
    expected.alias = "a";
    expected.userName = "ann";
    expected.profile = "p";
    expected.qrCode = Bytes{1, 2};
    expected.qrCodeContent = "q";
    EXPECT_EQ(user, expected);

    const auto keys = std::get<ActivatedKeys>(internal(user).keys);
    EXPECT_TRUE(isSameKey(keys.authKey, openAuthKey()));
    EXPECT_TRUE(isSameKey(keys.confirmKey, openConfirmKey()));
    const SigvoUser twin = makeUser(device, transportKey, {});
    EXPECT_NE(internal(twin).storageId, internal(user).storageId);
}

TEST_F(RegisteredDevice, IsRefusedWhenItsReplyIsUnfit) {
    const std::pair<void (*)(SigvoDevice&), SigvoError> faults[] = {
        {[](SigvoDevice& reply) { reply.state = SigvoDevice::State::active; }, SigvoError::keyStatusInvalid()},
        {[](SigvoDevice& reply) { reply.notAfter = 1999; }, SigvoError::keyStatusInvalid()},
        {[](SigvoDevice& reply) { reply.notAfter = std::nan(""); }, SigvoError::keyStatusInvalid()},
        {[](SigvoDevice& reply) { internal(reply).serviceURL.reset(); }, SigvoError::missingRequiredData()},
        {[](SigvoDevice& reply) { internal(reply).publicKey.reset(); }, SigvoError::missingRequiredData()},
        {[](SigvoDevice& reply) { internal(reply).encryptedBlobs->insert(64, "\n"); },
         SigvoError::missingRequiredData()},
        {[](SigvoDevice& reply) { *internal(reply).encryptedBlobs += "AAA="; }, SigvoError::decryptionError()},
        {[](SigvoDevice& reply) { internal(reply).publicKey = "AAAA"; }, SigvoError::decryptionError()},
        {[](SigvoDevice& reply) { reply.penvaleKeyId = "other"; }, SigvoError::wrongPassword()},
    };
    const std::size_t openKeys = KeyTable::count();
    for (const auto& [spoil, error] : faults) {
        SigvoDevice reply = device;
        spoil(reply);
        EXPECT_THAT(catching([&] { makeUser(reply, transportKey, {}); }), FailsWith(error));
    }
    EXPECT_THAT(catching([&] { makeUser(device, std::nullopt, {}); }), FailsWith(SigvoError::missingRequiredData()));
    EXPECT_EQ(KeyTable::count(), openKeys);
}

SigvoQRCodeKinit decodeKinit(const Bytes& content, const std::string& activationRequired) {
    return fromJSON<SigvoQRCodeKinit>(
        R"({"kid":"28034063","uid":"u","service_url":"https://sigvo.example","weakness":false,"key_content":")" +
        base64Encoded(content) + R"(","activation_required":)" + activationRequired + '}');
}

TEST(KinitCode, OpensWithTheDefaultPasswordOrWaitsForItsActivationCode) {
    Bytes unprotected = blobWith(0, hostConfiguration().defaultPassword);
    const SigvoQRCodeKinit open = decodeKinit(unprotected, "false");
    EXPECT_TRUE(isSameKey(std::get<KeyDataHandle>(internal(open).content), openAuthKey()));
    EXPECT_TRUE(activated(open, "not needed").isActivated());

    const SigvoQRCodeKinit closed = decodeKinit(blobWith(0, "code"), "true");
    EXPECT_FALSE(closed.isActivated());
    EXPECT_TRUE(activated(closed, "code").isActivated());
    EXPECT_THAT(catching([&] { activated(closed, "other"); }), FailsWith(SigvoError::wrongPassword()));

    unprotected.push_back(0);
    for (const Bytes& content : {blobWith(0, "code"), unprotected, Bytes(80)}) {
        EXPECT_THAT(catching([&] { decodeKinit(content, "false"); }), FailsWith(SigvoError::wrongPassword()));
    }
}

TEST(Approval, SignsWhatWasConfirmedAndDeclined) {
    FakeClock::install(1000.5);
    const KeyDataHandle key = openConfirmKey();
    const SigvoOperation operation{.description = {"sign", "Pay"}, .transactionId = "t"};
    const SigvoDocument document{.id = "d", .documentHash = "h", .snippetHash = "s"};
    const auto expectSigned = [&](const SigvoApproveRequest& request, const std::string& prefix, const char* json) {
        EXPECT_EQ(toJSON(request.approvedOperation), json);
        EXPECT_EQ(base64Decoded(request.hmac), Cryptor::hmac(key, asBytes(prefix + json)));
    };

    expectSigned(makeApproveRequest(operation, {}, {}, makeActivatedUser(), {}, key), kid,
                 R"({"id":"t","type":"sign","caption":"Pay","confirmedDocuments":[],"timeStamp":1001})");
    expectSigned(makeApproveRequest({}, {}, {document}, makeActivatedUser(withFingerprint), {}, key),
                 kid + Device::fingerprint(),
                 R"({"confirmedDocuments":[],"declinedDocuments":[{"id":"d","documentHash":"h","snippetHash":"s",)"
                 R"("reason":"Undefined"}],"timeStamp":1001})");

    const SigvoSignParams parameters{"template", "certificate", ""};
    const auto approved =
        makeApproveRequest({}, {document}, {}, makeActivatedUser(), parameters, key).approvedOperation;
    EXPECT_EQ(approved.parameters, parameters);
    EXPECT_EQ(approved.confirmedDocuments, (std::vector<SigvoApproveRequest::ProcessedDocument>{{"d", "h", "s"}}));
    EXPECT_THAT(approved.declinedDocuments, testing::Optional(testing::IsEmpty()));
}

TEST(Approval, FailsWhenTheKeyIsGone) {
    const KeyDataHandle key = openConfirmKey();
    release(key);
    EXPECT_THAT(catching([&] { makeApproveRequest({}, {}, {}, makeActivatedUser(), {}, key); }),
                FailsWith(SigvoError::handleInvalid()));
}

}  // namespace
}  // namespace penvale::test
