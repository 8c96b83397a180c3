/*
 * Checks the logger with its level flags and the observable value with its observers. Log tests
 * compare the captured texts, or standard error, with what the level lets through. Observable
 * tests collect name, reason and value as strings in one list, which also shows the order of
 * calls.
 */
#include <gmock/gmock.h>

#include "core/Observable.h"
#include "core/Ownership.h"
#include "support/LogCapture.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using Texts = std::vector<std::string>;

TEST(Log, WritesWhatTheLevelAllows) {
    // Bit 1 lets ordinary messages and errors through. Key texts need bits 1 and 2 together, so 3
    // shows them and 2 alone does not. The bridge text is captured at each of these levels.
    const std::pair<int, Texts> cases[] = {
        {0, {"bridge"}},
        {2, {"bridge"}},
        {1, {"step", "failure", "bridge"}},
        {5, {"step", "failure", "bridge"}},
        {3, {"step", "failure", "key", "bridge"}},
    };
    for (const auto& [level, written] : cases) {
        const LogCapture capture{LogLevels(level)};
        log(OSLog::common, "step");
        logError(OSLog::network, "failure");
        logKeyInfo(OSLog::security, "key");
        systemLog("bridge");
        EXPECT_EQ(capture.texts(), written) << level;
    }
}

TEST(Log, OnlyWhatTheHostSwitchedOnReachesStandardError) {
    Logger::level = LogLevels::debug;
    testing::internal::CaptureStderr();
    // The %s must be printed as it stands, not read as a format.
    log(OSLog::storage, "100%s");
    systemLog("bridge");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "com.penvale.sdk [Storage] 100%s\n");
    // The level is shared by the whole process, so it is put back for the tests that follow.
    Logger::level = LogLevels();
}

class ObservableTest : public testing::Test {
protected:
    // The closure holds this, so it must not be called once the fixture is gone.
    Observable<int>::Closure recorder(const std::string& name) {
        return [this, name](int seen, ObservableOptions reason) {
            events.push_back(name + ' ' + std::to_string(reason.rawValue()) + ':' + std::to_string(seen));
        };
    }

    Observable<int> value{10};
    Texts events;
    Lifetime observer;
};

TEST_F(ObservableTest, ReportsTheOldValueToAllAndThenTheNewOneEvenWhenEqual) {
    value.addObserver(observer.weak(), false, ObservableOptions::initial | ObservableOptions::new_, recorder("a"));
    // With false as the second argument, a and b can share one owner without replacing each other.
    value.addObserver(observer.weak(), false, ObservableOptions::old, recorder("b"));
    value.setWrappedValue(11);
    value.setWrappedValue(11);
    EXPECT_THAT(events, ElementsAre("a 1:10", "b 2:10", "a 4:11", "b 2:11", "a 4:11"));
}

TEST_F(ObservableTest, SkipsObserversThatWereReplacedOrHaveGoneEvenDuringAPass) {
    auto shortLived = std::make_shared<int>();
    const Lifetime other;
    value.addObserver(observer.weak(), true, ObservableOptions::new_, recorder("replaced"));
    // During the first pass this observer frees the owner of gone and replaces itself with added.
    // gone is skipped at once, while added waits for the next pass and sees only 12.
    value.addObserver(other.weak(), true, ObservableOptions::new_, [&](int, auto) {
        shortLived.reset();
        value.addObserver(other.weak(), true, ObservableOptions::new_, recorder("added"));
    });
    value.addObserver(shortLived, true, ObservableOptions::new_, recorder("gone"));
    value.addObserver(observer.weak(), true, ObservableOptions::new_, recorder("kept"));
    value.setWrappedValue(11);
    value.setWrappedValue(12);
    EXPECT_THAT(events, ElementsAre("kept 4:11", "kept 4:12", "added 4:12"));
}

TEST_F(ObservableTest, OuterPassReportsWhatANestedAssignmentStored) {
    value.addObserver(observer.weak(), false, ObservableOptions::old, [&](int previous, auto) {
        // Assigning 11 announces the old value 10, and this stores 12 in the middle of that pass.
        // Both passes then report the current value, so 12 appears twice and 11 never. The nested
        // pass announces 11, which ends the recursion.
        if (previous == 10) value.setWrappedValue(12);
    });
    value.addObserver(observer.weak(), false, ObservableOptions::new_, recorder("a"));
    value.setWrappedValue(11);
    EXPECT_THAT(events, ElementsAre("a 4:12", "a 4:12"));
}

}  // namespace
}  // namespace penvale::test
