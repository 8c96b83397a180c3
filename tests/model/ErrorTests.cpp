/*
 * Checks the texts, equality and sources of the errors a caller can receive. Texts are read both
 * from `errorDescription` and through the general `Error` wrapper, which has to show the same
 * words. The tests are independent of each other, apart from the `LC_ALL` environment variable
 * that one of them changes and then removes.
 */
#include <penvale/SigvoNetworkError.h>

#include "core/Localization.h"
#include "core/RecordAccess.h"
#include "model/ConnectionErrors.h"
#include "model/DeviceState.h"
#include "support/Matchers.h"

namespace penvale::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Two approvals built here differ in nothing but `hmac`, which lets the equality test see whether
// a comparison reaches into the request.
SigvoApproveRequest approval(const std::string& hmac) {
    auto request = blankRecord<SigvoApproveRequest>(blankRecord<SigvoUser>());
    request.hmac = hmac;
    return request;
}

TEST(SigvoError, EveryCaseAndEveryServerCodeHasAText) {
    using Kind = SigvoError::Kind;
    // Walks the numeric values, so the enumerators have to be contiguous, and a kind declared
    // after `forgotPIN` is not reached until the bound moves.
    for (auto kind = static_cast<int>(Kind::internalError); kind <= static_cast<int>(Kind::forgotPIN); ++kind) {
        const std::string text = blankRecord<SigvoError>(static_cast<Kind>(kind)).errorDescription();
        // The values in these errors are blank, so a `%` in the text can only be a placeholder
        // left unfilled.
        EXPECT_THAT(text, testing::AllOf(Not(HasSubstr("**")), Not(HasSubstr("%"))));
    }
    for (const auto type : allCases<SigvoNetworkError::ErrorType>()) {
        EXPECT_THAT(SigvoNetworkError(400, type, "words").errorDescription(), Not(HasSubstr("**")));
    }
}

TEST(SigvoError, ShowsItsValuesAsEachCaseShould) {
    // An absent message leaves the bare number, while an empty one still brings the separator, as
    // in `-1: `. The value `100%@` must come out unchanged, so it is not treated as a format. The
    // value given to `wrongQR` does not appear in its text.
    const std::pair<SigvoError, std::string> cases[] = {
        {SigvoError::networkError(404, std::nullopt), "404"},
        {SigvoError::networkError(-1, ""), "-1: "},
        {SigvoError::secureEnclaveError("100%@"), "100%@"},
        {SigvoError::invalidDocument(std::nullopt), localizedError("invalid_document")},
        {SigvoError::downloadingError("x"),
         "The document could not be downloaded. Check your connection and try again. x"},
        {SigvoError::wrongQR("secret"), localizedError("scaner_wrong_qr")},
        {errorFromWinCode(12002).value(), "12002: The request has timed out."},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(Error(error).localizedDescription(), text);
        EXPECT_THAT(text, Not(HasSubstr("**")));
    }
    for (const auto& error :
         {SigvoError::installingCertificatesError("why"), SigvoError::pinRetrievingError("why"),
          SigvoError::confirmationError(approval(""), "why"), SigvoError::signingError(approval(""), "why")}) {
        EXPECT_THAT(error.errorDescription(), HasSubstr("why"));
    }
}

TEST(SigvoError, EndsItsSentencesWithOrWithoutDetails) {
    // The Russian word lacks its first letter so that it matches in either case.
    for (const auto& [locale, word] : {std::pair{"C.UTF-8", "document"}, {"ru_RU.UTF-8", "окумент"}}) {
        setenv("LC_ALL", locale, 1);
        for (const auto& error :
             {SigvoError::invalidDocument(std::nullopt), SigvoError::downloadingError(std::nullopt)}) {
            EXPECT_THAT(error.errorDescription(), AllOf(HasSubstr(word), EndsWith("."))) << locale;
        }
        // The closing full stop must appear exactly once, whether or not details follow it.
        for (const auto& error : {SigvoError::invalidDocument("x"), SigvoError::downloadingError("x")}) {
            EXPECT_THAT(error.errorDescription(), AllOf(EndsWith(". x"), Not(HasSubstr("..")))) << locale;
        }
    }
    // Other tests compare localized texts in the same process, so the last locale must not stay
    // set.
    unsetenv("LC_ALL");
}

TEST(SigvoError, IsEqualOnlyWithTheSameCaseAndValues) {
    EXPECT_EQ(SigvoError::signingError(approval("a"), "why"), SigvoError::signingError(approval("a"), "why"));
    EXPECT_NE(SigvoError::signingError(approval("a"), "why"), SigvoError::signingError(approval("b"), "why"));
    EXPECT_NE(SigvoError::signingError(approval("a"), "why"), SigvoError::confirmationError(approval("a"), "why"));
    // An empty message and an absent one are different values.
    EXPECT_NE(SigvoError::networkError(1, ""), SigvoError::networkError(1, std::nullopt));
    EXPECT_NE(SigvoError::invalidDocument(""), SigvoError::invalidDocument(std::nullopt));
}

TEST(SigvoError, CodesOutsideTheConnectionTableGiveNone) {
    // Being near a known code is not enough: 12002 has an error, while 12034 has none.
    for (const std::uint32_t code : {0U, 8U, 404U, 12034U, 12178U, 0x80090020U})
        EXPECT_FALSE(errorFromWinCode(code)) << code;
}

TEST(DeviceState, ThatIsNotAllowedThrowsTheErrorNamedAfterIt) {
    for (const auto state : allCases<SigvoDevice::State>()) {
        // Relies on the kinds from `userIsCreated` onwards being declared in the same order as the
        // states. A state with value 2 maps to the kind two places after `userIsCreated`, so
        // inserting into one enumeration means inserting into the other.
        const auto kind =
            static_cast<SigvoError::Kind>(static_cast<int>(SigvoError::Kind::userIsCreated) + static_cast<int>(state));
        EXPECT_THAT(catching([&] { validateState(state, {}); }), FailsWith(blankRecord<SigvoError>(kind)));
        EXPECT_NO_THROW(validateState(state, {SigvoDevice::State::active, state}));
    }
}

}  // namespace
}  // namespace penvale::test
