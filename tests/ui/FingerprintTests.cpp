/*
 * Runs fingerprint checks through BiometricAuthenticator against a fake service and compares how
 * they end. evaluate() starts a check and returns an Outcome, on which a test waits after it has
 * driven the service or the prompt. The fixture holds the service and a host window, and its end()
 * also waits for the release of the reader. That release has to come before a further check on the
 * same reader, because a check started during another one ends as not available.
 */
#include <gmock/gmock.h>

#include "platform/BiometricAuthenticator.h"
#include "platform/NotificationCenter.h"
#include "support/FakeFingerprintService.h"
#include "support/Matchers.h"
#include "support/ScreenTest.h"

namespace penvale::test {
namespace {

using Code = BiometricError::Code;

constexpr auto reason = "To use your saved PIN";
constexpr auto retryTitle = "Not recognised. Try again.";

MATCHER_P(EndsWith, code, "") {
    const BiometricError* error = arg ? nullptr : arg.error().template as<BiometricError>();
    return error && error->code() == code;
}

BiometryType availableType() {
    return BiometricAuthenticator::shared()->availableType();
}

Outcome<void> evaluate() {
    const Outcome<void> outcome;
    BiometricAuthenticator::shared()->evaluate(
        reason, [report = Callback<void>(outcome)](bool success, const std::optional<Error>& error) {
            // A failure has to bring its error, as value() throws on an empty optional.
            report(success ? Result<void>() : error.value());
        });
    return outcome;
}

TEST(FingerprintAvailability, NeedsTheServiceAndAnEnrolledFinger) {
    const HostWindow host;
    EXPECT_EQ(availableType(), BiometryType::none);
    EXPECT_THAT(evaluate().wait(), EndsWith(Code::notAvailable));

    FakeFingerprintService service;
    EXPECT_EQ(availableType(), BiometryType::touchID);
    service.removeFingers();
    EXPECT_EQ(availableType(), BiometryType::none);
}

class Fingerprint : public testing::Test {
protected:
    /// Every check has to end with the prompt gone and the reader free.
    Result<void> end(const Outcome<void>& check) {
        Result<void> result = check.wait();
        EXPECT_FALSE(isShown(reason));
        service.waitUntilReleased();
        return result;
    }

    // Declared before the host, so it is there first and outlives the window.
    FakeFingerprintService service;
    HostWindow host;
};

TEST_F(Fingerprint, SucceedsForTheEnrolledFingerAlsoAfterPoorTouches) {
    const auto check = evaluate();
    waitFor(reason);
    service.report("verify-retry-scan", false);
    waitFor(retryTitle);
    // One wrong finger does not use up the three that end a check, so the touch after it still
    // succeeds.
    service.report("verify-no-match", true);
    service.touch();
    EXPECT_THAT(end(check), Succeeds());
}

TEST_F(Fingerprint, FailsAfterThreeWrongFingersAndOnAFaultOfTheReader) {
    const auto wrongFingers = evaluate();
    for (int touches = 0; touches < 3; ++touches) service.report("verify-no-match", true);
    EXPECT_THAT(end(wrongFingers), EndsWith(Code::authenticationFailed));

    const auto fault = evaluate();
    service.report("verify-unknown-error", true);
    EXPECT_THAT(end(fault), EndsWith(Code::notAvailable));
}

TEST_F(Fingerprint, IgnoresAMatchThatTheServiceDidNotSend) {
    const auto check = evaluate();
    service.waitUntilVerifying();
    // If the forged match counted, the check would succeed; the disconnection that follows gives
    // it its real end.
    service.forgeMatch();
    service.report("verify-disconnected", true);
    EXPECT_THAT(end(check), EndsWith(Code::notAvailable));
}

TEST_F(Fingerprint, FreesTheReaderHoweverThePersonLeaves) {
    // Closing the host comes last, since the earlier exits need its window on the screen.
    const std::vector<std::pair<std::function<void()>, Code>> exits{
        {[] { tap("Cancel"); }, Code::userCancel},
        {[] { press(Qt::Key_Escape); }, Code::userCancel},
        {[] { NotificationCenter::default_().post(Notification::didEnterBackground); }, Code::systemCancel},
        {[this] { host.close(); }, Code::systemCancel}};
    for (const auto& [leave, code] : exits) {
        const auto check = evaluate();
        service.waitUntilVerifying();
        waitFor(reason);
        leave();
        EXPECT_THAT(end(check), EndsWith(code));
    }
}

TEST_F(Fingerprint, LeavesAReaderInUseToItsCheck) {
    const auto first = evaluate();
    service.waitUntilVerifying();
    EXPECT_THAT(evaluate().wait(), EndsWith(Code::notAvailable));
    service.touch();
    EXPECT_THAT(end(first), Succeeds());
}

TEST_F(Fingerprint, EndsWhenTheServiceDoes) {
    const auto check = evaluate();
    service.waitUntilVerifying();
    service.crash();
    // Waits without end(), which would go on to wait for a release from a service that has
    // crashed.
    EXPECT_THAT(check.wait(), EndsWith(Code::notAvailable));
}

}  // namespace
}  // namespace penvale::test
