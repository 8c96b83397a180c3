/*
 * Checks how QR texts are sorted into kinit, verification and new-device payloads, and which error
 * a bad text gives. Texts come from the fixture's server or are written by hand, and go to the
 * untyped analysis, which returns a variant, to the typed one, which expects a single kind, or to
 * both. Two helpers turn a throw into a result that matchers can inspect. The key table and the
 * captured log show side effects.
 */
#include "provider/KeyTable.h"
#include "support/HostFixture.h"
#include "support/LogCapture.h"

namespace penvale::test {
namespace {

using namespace testing;

auto analyzed(std::string_view text) {
    return catching([text] { return Penvale::analyzeQR(text); });
}

template <class Payload>
auto analyzedAs(std::string_view text) {
    return catching([text] { return Penvale::analyzeQR<Payload>(text); });
}

using QRAnalysis = SandboxFixture;

TEST_F(QRAnalysis, TellsTheThreeKindsApart) {
    const auto uid = server.addAccount();
    const auto kid = server.addDevice(uid, "Phone").kid;
    server.requireVerification(kid, true);

    EXPECT_TRUE(std::get<SigvoQRCodeKinit>(Penvale::analyzeQR(server.kinitQR(uid))).isActivated());
    EXPECT_TRUE(std::holds_alternative<SigvoQRCodeVerification>(Penvale::analyzeQR(server.verificationQR(kid))));
    EXPECT_EQ(std::get<SigvoQRCodeNewDevice>(Penvale::analyzeQR(server.newDeviceQR(kid))).penvaleKeyId, kid);
}

TEST_F(QRAnalysis, RefusesWhatIsNoEnvelopeOfOurs) {
    const std::string data = R"("data": {"keys": {}, "values": {"kid": "K1"}})";
    // The unknown member, and the type placed after the data, show that neither extra members nor
    // their order matter.
    const std::string good = R"({"extra": 1, )" + data + R"(, "type": "NewDev"})";
    EXPECT_THAT(analyzed(good), Succeeds());
    EXPECT_THAT(analyzedAs<SigvoQRCodeNewDevice>(good), Succeeds());

    const std::vector<std::string> texts = {
        "",
        "https://example.org",
        "\"NewDev\"",
        '[' + good + ']',
        '{' + data + '}',
        R"({"type": 3, )" + data + '}',
        R"({"type": "newdev", )" + data + '}',
        R"({"type": "NewDev"})",
        R"({"type": "NewDev", "data": []})",
        R"({"type": "NewDev", "data": {"keys": {}, "values": {}}})",
    };
    for (const std::string& text : texts) {
        EXPECT_THAT(analyzed(text), FailsWith(SigvoError::qrTypeInvalid())) << text;
        EXPECT_THAT(analyzedAs<SigvoQRCodeNewDevice>(text), FailsWith(SigvoError::qrTypeInvalid())) << text;
    }
}

TEST_F(QRAnalysis, SaysWhatIsWrongWithAPayloadOnlyWhenNoKindIsExpected) {
    // The type is known but its data is empty. The untyped call reports the decoding failure,
    // while the typed one folds it into the invalid-type error.
    const std::string malformed = R"({"type": "Kinit", "data": {}})";
    EXPECT_THAT(analyzed(malformed), FailsWithA<DecodingError>());
    EXPECT_THAT(analyzedAs<SigvoQRCodeKinit>(malformed), FailsWith(SigvoError::qrTypeInvalid()));

    Configuration configuration = Penvale::configuration();
    // With this default password the key in the next QR does not open.
    configuration.defaultPassword = "00000000";
    Penvale::configure(configuration);
    const std::string locked = server.kinitQR(server.addAccount());
    EXPECT_THAT(analyzed(locked), FailsWith(SigvoError::wrongPassword()));
    EXPECT_THAT(analyzedAs<SigvoQRCodeKinit>(locked), FailsWith(SigvoError::qrTypeInvalid()));
}

TEST_F(QRAnalysis, OpensNoKeyWhenAnotherKindIsExpected) {
    EXPECT_THAT(analyzedAs<SigvoQRCodeVerification>(server.kinitQR(server.addAccount())),
                FailsWith(SigvoError::qrTypeInvalid()));
    EXPECT_EQ(KeyTable::count(), 0);
}

TEST_F(QRAnalysis, ActivatesWithTheRightCodeAndLogsNoSecret) {
    const LogCapture log(LogLevels::debug | LogLevels::keys);
    // The QR is made with the code 246810, so analysis succeeds but the payload stays inactive
    // until activate gets that code.
    const auto code = std::get<SigvoQRCodeKinit>(Penvale::analyzeQR(server.kinitQR(server.addAccount(), "246810")));
    EXPECT_FALSE(code.isActivated());

    EXPECT_THAT(catching([&] { Penvale::activate(code, "246811"); }), FailsWith(SigvoError::wrongPassword()));
    const auto activated = Penvale::activate(code, "246810");
    // A payload that is already active ignores the code, and no second key is opened.
    EXPECT_TRUE(Penvale::activate(activated, "anything").isActivated());
    EXPECT_EQ(KeyTable::count(), 1);

    // The unknown type repeats five digits of the code, so the log check also covers text taken
    // from a refused QR.
    EXPECT_THAT(analyzed(R"({"type": "24681", "data": {}})"), Not(Succeeds()));
    EXPECT_THAT(log.texts(), Contains(HasSubstr("Kinit")));
    // 24681 is the common start of 246810 and 246811, so neither the right nor the wrong code may
    // show up.
    EXPECT_THAT(log.texts(), Each(Not(AnyOf(HasSubstr("24681"), HasSubstr("key_content")))));
}

}  // namespace
}  // namespace penvale::test
