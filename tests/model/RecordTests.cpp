/*
 * Checks how JSON texts become records and how records are written back. Most tests go through
 * `roundTrip`, which wants the identical text again, so the samples also fix the names and the
 * order of the members. Refused texts go through `memberAtFault`, which reports the path where
 * decoding stopped. Later tests cover the places where decoding is deliberately lenient or where
 * it reorders and filters its input.
 */
#include <penvale/JSON.h>
#include <penvale/SigvoError.h>

#include "core/Bytes.h"
#include "model/KeysAndValues.h"
#include "model/Schemas.h"
#include "support/Matchers.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Decodes a record whose text is exactly what writing it has to give.
template <class Record>
Record roundTrip(const std::string& text) {
    // The comparison is of text, so a sample with swapped members or extra spaces would decode and
    // still fail here. A mismatch does not end the test, and the caller still gets the record.
    const auto record = decodeJson<Record>(text);
    EXPECT_EQ(encodeJson(record), text);
    return record;
}

// Gives the path of the member that stopped decoding, such as `caPolicies[0].caType`. A text that
// decodes after all gives `(decoded)`, which shows up plainly in the failed comparison. Use it
// only where a failure is a `DecodingError`, because the error is read as one.
template <class Record>
std::string memberAtFault(const std::string& text) {
    const auto result = catching([&] { return fromJSON<Record>(text); });
    return result ? "(decoded)" : result.error().template as<DecodingError>()->codingPath();
}

// The closing brace is left off so that each test can append members before adding it.
const std::string leastDevice = R"({"kid":"K","uid":"U","notBefore":1,"notAfter":2.5,"state":"ApproveRequired")";

TEST(SigvoDevice, KeepsEveryMemberInTheServersOrder) {
    // `publicKey` is kept as plain text, so words that are not Base64 pass. `seed` is decoded on
    // reading, from `YQ==` to the byte `a`, and encoded again on writing.
    const auto device = roundTrip<SigvoDevice>(
        R"({"kid":"K","uid":"U","serviceUrl":"https://s/a","notBefore":1,"notAfter":2.5,"state":"NotVerified",)"
        R"("userName":"ann","deviceName":"desk","profile":"{}","activationRequired":false,"alias":"A",)"
        R"("publicKey":"not checked","encryptedBlobs":"B","seed":"YQ==","nonceRequired":true,"qrCode":"Yg==","qrCodeData":"Q"})");
    EXPECT_EQ(device.penvaleKeyId, "K");
    EXPECT_EQ(device.state, SigvoDevice::State::notVerified);
    EXPECT_EQ(internal(device).seed, toBytes("a"));
    EXPECT_EQ(internal(device).qrCodeContent, "Q");

    auto other = fromJSON<SigvoDevice>(toJSON(device));
    EXPECT_EQ(other, device);
    // Changes the bytes from `b` to `c`, to show that the internal members count in equality too.
    internal(other).qrCode = toBytes("c");
    EXPECT_NE(other, device);
    // Optional members that were absent must stay absent, not turn into nulls or empty strings.
    roundTrip<SigvoDevice>(leastDevice + "}");
}

TEST(SigvoDevice, FailsAsAWholeAtItsFirstBadMember) {
    // Both appended members are bad, and `seed` comes first in the text. The error still names
    // `serviceUrl`, so members are read in the order of the record, not of the text.
    EXPECT_EQ(memberAtFault<SigvoDevice>(leastDevice + R"(,"seed":"Y Q==","serviceUrl":""})"), "serviceUrl");
    EXPECT_EQ(memberAtFault<SigvoDevice>(leastDevice + R"(,"seed":"Y Q=="})"), "seed");
    // The names of states are case-sensitive: `active` is refused.
    EXPECT_EQ(memberAtFault<SigvoDevice>(R"({"kid":"K","uid":"U","notBefore":1,"notAfter":2,"state":"active"})"),
              "state");
}

TEST(Records, AreWrittenAsTheServerExpects) {
    // A body with nothing set is an empty object. In the next sample empty strings and zeros are
    // written, because they count as values that are set.
    roundTrip<DeviceRequestBody>("{}");
    roundTrip<DeviceRequestBody>(
        R"({"deviceFingerprint":"f","userName":"u","alias":"a","uid":"U","kid":"K","pushAddress":"","osType":0,)"
        R"("osVersion":"6","deviceModel":"m","deviceName":"d","locale":"l","timeZoneUTCOffset":3,"appVersion":"1",)"
        R"("publicKey":"YQ==","nonce":"","profileHmac":"Yg=="})");
    const auto body = roundTrip<CertificatesRequestBody>(
        R"({"caId":1,"tid":"t","dn":{},"cid":"c","rid":"r","friendlyName":"f","crt":"x","isDefault":false,"date":0,)"
        R"("reason":5,"holdDate":0,"unholdDate":2})");
    EXPECT_EQ(body.reason, CertificateRevokingReason::cessationOfOperation);
    // The reason travels as a number. 5 is a known reason, while 6 has no enumerator and fails the
    // decoding.
    EXPECT_THROW(decodeJson<CertificatesRequestBody>(R"({"reason":6})"), DecodingError);

    const auto error = roundTrip<SigvoNetworkError>(R"({"httpCode":401,"type":"invalid_hmac"})");
    EXPECT_EQ(error.type, SigvoNetworkError::ErrorType::invalidHmac);

    // An action has both a `status` and a `state`, each with its own enumeration, so the sample
    // gives them different words to reveal a mix-up.
    const auto info = roundTrip<SigvoOperationInfo>(
        R"({"id":"1","type":"t","description":"d","state":"Declined","createdAt":1,"confirmedAt":2.5,"completedAt":3,)"
        R"("externalId":"e","actions":[{"id":"a","documentId":"d","originalDocumentId":"o","status":"Declined",)"
        R"("state":"Error","resultValue":"r","error":"e","errorDescription":"x"}]})");
    EXPECT_EQ(info.state, SigvoOperationInfo::State::declined);
    EXPECT_EQ(info.actions.at(0).status, SigvoOperationInfo::Action::Status::declined);
    EXPECT_EQ(info.actions.at(0).state, SigvoOperationInfo::Action::State::error);
}

TEST(SigvoApproveRequest, NestsTheOperationAndLeavesTheUserOut) {
    const std::string operation =
        R"({"id":"1","type":"t","caption":"c","parameters":{"signTemplateId":"s","certId":"c","pinCode":""},)"
        R"("confirmedDocuments":[],"declinedDocuments":[{"id":"d","documentHash":"h","snippetHash":"s",)"
        R"("reason":"Undefined"}],"timeStamp":7})";
    // The request is built with a user, yet the text expected at the end holds only the operation
    // and the `hmac`.
    auto request = blankRecord<SigvoApproveRequest>(blankRecord<SigvoUser>());
    request.approvedOperation = fromJSON<SigvoApproveRequest::ApprovedOperation>(operation);
    request.hmac = "M";
    // The operation's own text is pasted in unchanged, so nesting must alter neither its order nor
    // its empty lists.
    EXPECT_EQ(toJSON(request), R"({"approvedOperation":)" + operation + R"(,"hmac":"M"})");
}

TEST(Records, OfRepliesKeepEveryMember) {
    const auto operation = roundTrip<SigvoOperation>(
        R"({"description":{"type":"t","caption":"c","description":"d"},"expiresAt":1.5,"documentCount":3,)"
        R"("transactionId":"T","parameters":{"a":"b"},"documents":[{"id":"1","documentInfo":"i","documentHash":"h",)"
        R"("snippet":"<p>","snippetHash":"s","fileSize":9,"pageCount":2,"isSnippetViewAvailable":true,)"
        R"("isPrintableViewAvailable":false,"isRawViewAvailable":true}]})");
    EXPECT_EQ(operation.documents.at(0).documentHash, "h");

    // Some names in the text differ from those in the code: `Req` is `request`, `out_of_order` is
    // `outOfOrder`, and `rid` is read into `sigvoRequestId`.
    const auto certificate = roundTrip<SigvoCertificate>(
        R"({"type":"Req","cid":"c","rid":"r","caId":4,"content":"x","friendlyName":"f","state":"out_of_order",)"
        R"("dn":{"CN":"Ann"},"notBefore":1,"notAfter":2,"isDefault":true})");
    EXPECT_EQ(certificate.type, SigvoCertificate::CertificateType::request);
    EXPECT_EQ(certificate.state, SigvoCertificate::CertificateState::outOfOrder);
    EXPECT_EQ(certificate.sigvoRequestId, "r");

    roundTrip<SigvoSignResult>(
        R"({"refId":"r","originalRefId":"o","status":"InProgress","error":"e","errorDescription":"d"})");
    roundTrip<SigvoOperationsHistory>(
        R"({"records":[{"id":1,"operationCode":2,"text":"t","date":3.5}],"totalCount":9,"bookmark":4})");
    roundTrip<SigvoParams>(R"({"selfRegistrationEnabled":true,"externalLoginRequired":false,)"
                           R"("keyActivationRequired":false,"activationCodeLength":-1})");
}

TEST(CaPolicy, ForgivesItsTemplatesAndNothingElse) {
    // Ends with a comma and without `caType`, so that one beginning serves both the accepted
    // policies and the one with an unknown type.
    const std::string start =
        R"({"id":1,"name":"CA","active":true,"snChangesEnable":false,"allowUserMode":true,"namePolicy":[{"isRequired":true,)"
        R"("order":1,"oid":"2.5.4.3","name":"Name","value":null,"stringIdentifier":"CN"}],)";
    const auto policy = [&](const std::string& rest) {
        return fromJSON<CaPolicy>(start + R"("caType":"KarvellCA20Enroll")" + rest + "}");
    };

    // The unusable entries are null, a number and an object with only a name. Each is skipped by
    // itself, and the entries around them keep their order.
    const auto partly = policy(R"(,"ekuTemplates":{"a":["1"]},"templates":[)"
                               R"({"name":"first","descriptionUri":"https://a","templates":[]},null,7,{"name":"x"},)"
                               R"({"name":"last","descriptionUri":"urn:b","templates":["t"]}])");
    EXPECT_THAT(partly.ekuTemplates.at("a"), ElementsAre("1"));
    const auto named = [](const char* name) { return testing::Field(&CaPolicy::TemplateInfo::name, name); };
    EXPECT_THAT(partly.templatesInfos, ElementsAre(named("first"), named("last")));

    // Absent, null and wrongly typed templates all read as empty. Unlike the list above, the map
    // is dropped as a whole: the bad `b` also takes the good `a` with it.
    for (const char* rest : {"", R"(,"ekuTemplates":null,"templates":"x")", R"(,"ekuTemplates":{"a":["1"],"b":2})"}) {
        EXPECT_THAT(policy(rest).ekuTemplates, IsEmpty());
        EXPECT_THAT(policy(rest).templatesInfos, IsEmpty());
    }
    // An unknown `caType` is not forgiven, and it fails the whole set of parameters that contains
    // the policy.
    EXPECT_EQ(memberAtFault<SigvoSignServerParams>(R"({"caPolicies":[)" + start + R"("caType":"other"}]})"),
              "caPolicies[0].caType");
    // An empty list of policies is accepted, so decoding goes on to the next required member and
    // stops there.
    EXPECT_EQ(memberAtFault<SigvoSignServerParams>(R"({"caPolicies":[]})"), "processingTemplates");
}

TEST(QRCodes, NewDevicePairsTitlesWithValuesInTheOrderOfTheText) {
    // The rows follow the order of `keys`, not of `values`. `z` pairs `Name` with `Ann`, `b` has
    // no value, `c` has a null title, and `kid` pairs `Key` with `K1`. The second `z` adds no row
    // and does not replace the first title, and `d` is left out for want of a title.
    const auto code = fromJSON<SigvoQRCodeNewDevice>(
        R"({"keys":{"z":"Name","b":"Phone","c":null,"kid":"Key","z":"Again"},"values":{"kid":"K1","z":"Ann","c":"x","d":"y"}})");
    EXPECT_EQ(code.penvaleKeyId, "K1");
    EXPECT_EQ(code.content, (KeyValueRows{{"Name", "Ann"}, {"Key", "K1"}}));

    // A null `kid` means that the code is of the wrong type, which is reported differently from a
    // malformed value.
    EXPECT_THAT(catching([] { return fromJSON<SigvoQRCodeNewDevice>(R"({"keys":{},"values":{"kid":null}})"); }),
                FailsWith(SigvoError::qrTypeInvalid()));
    // The number under `a` is refused even though no title refers to it.
    EXPECT_EQ(memberAtFault<SigvoQRCodeNewDevice>(R"({"keys":{},"values":{"kid":"K","a":1}})"), "values.a");

    // The same kind of null title that was passed over above is an error when the caller asks for
    // `refused`.
    const JsonDocument withNull(R"({"keys":{"a":null},"values":{}})");
    EXPECT_THROW(KeysAndValues(withNull.root(), KeysAndValues::NullTexts::refused), DecodingError);
}

TEST(QRCodes, VerificationNeedsAllItsMembers) {
    // The address is named `service_url` here, unlike the `serviceUrl` of a device.
    const std::string start = R"({"kid":"K","uid":"U","service_url":"https://s","seed":"YQ==")";
    const auto code = fromJSON<SigvoQRCodeVerification>(start + R"(,"nonce":"Yg=="})");
    EXPECT_EQ(internal(code).seed, toBytes("a"));
    EXPECT_EQ(internal(code).nonce, toBytes("b"));
    EXPECT_EQ(memberAtFault<SigvoQRCodeVerification>(start + "}"), "nonce");
}

TEST(KeyFlags, GiveThePasswordPolicyAndTheRulesThatAHostReads) {
    using enum SigvoPasswordPolicy;
    // The policy depends on the bits 32 and 64. 129 is 128 + 1 and has neither, so it gives
    // `optional`. 97 is 64 + 32 + 1 and has both, so it asks for letters and digits, and the extra
    // 1 changes nothing.
    const std::pair<int, SigvoPasswordPolicy> policies[] = {
        {129, optional}, {32, short_}, {64, longWithLetters}, {97, longWithLettersAndDigits}};
    for (const auto& [raw, policy] : policies) EXPECT_EQ(KeyFlags(raw).passPolicy(), policy) << raw;

    EXPECT_TRUE(KeyFlags(512).weakness() && KeyFlags(128).denyStoreWithOSProtection() &&
                KeyFlags(1).fingerprintIsRequired());
    // Sets all bits except the three tested ones, so a rule that looked at a wrong bit would show
    // up as true.
    const KeyFlags others(~(512 | 128 | 1));
    EXPECT_FALSE(others.weakness() || others.denyStoreWithOSProtection() || others.fingerprintIsRequired());
}

}  // namespace
}  // namespace penvale::test
