/*
 * Checks when observers of a promise run and on which thread, how chained steps pass on values and
 * failures, and when handles and captured objects are released. A Promise sets the result, and the
 * futures derived from it react through observers. Except in two tests with a producer thread,
 * results are set on the test thread and can be read right afterwards. The last test covers Result
 * alone, the value-or-error type that observers receive.
 */
#include <atomic>
#include <latch>
#include <string>
#include <thread>

#include <penvale/SigvoError.h>

#include "core/Future.h"
#include "support/Matchers.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using Events = std::vector<std::string>;

// Leaves a trace of its release in a list that it only borrows, so the list must outlive the
// promise that frees the handle.
struct FakeHandle {
    Events* events;
};

void release(FakeHandle handle) {
    handle.events->push_back("released");
}

TEST(Future, CallsEarlyObserversInOrderOnTheSettingThreadAndLateOnesAtOnce) {
    const Promise<int> promise;
    Events events;
    std::thread::id reportedOn;
    promise.observe([&](const Result<int>& result) {
        events.push_back("first " + std::to_string(result.value()));
        reportedOn = std::this_thread::get_id();
        // Added while the observers run, when the result is already present, so it is called at
        // once and lands between first and second.
        promise.observe([&](const auto&) { events.push_back("nested"); });
    });
    promise.observe([&](const auto&) { events.push_back("second"); });
    EXPECT_FALSE(promise.result());

    std::thread producer([&] { promise.resolve(7); });
    const auto producerId = producer.get_id();
    // The join makes the producer's writes to events and reportedOn visible here without a lock.
    producer.join();
    promise.observe([&](const auto&) { events.push_back("late"); });

    EXPECT_THAT(events, ElementsAre("first 7", "nested", "second", "late"));
    EXPECT_EQ(reportedOn, producerId);
}

TEST(Future, ReportsEveryPresentResultAndNoAbsentOne) {
    const Promise<int> promise(1);
    std::vector<int> seen;
    promise.observe([&](const Result<int>& result) { seen.push_back(result.value()); });
    // Clearing the result calls no observer, so nothing is recorded between 1 and 2.
    promise.setResult(std::nullopt);
    EXPECT_FALSE(promise.result());
    promise.resolve(2);
    EXPECT_THAT(seen, ElementsAre(1, 2));
}

TEST(Future, ChainWaitsForEachStep) {
    const Promise<void> start;
    const Promise<int> middle;
    // The step runs once start resolves, yet end stays empty until the promise returned by that
    // step has its value too.
    const auto end =
        start.chained([&] { return middle; }).transformed([](int number) { return std::to_string(number); });

    start.resolve();
    EXPECT_FALSE(end.result());
    middle.resolve(42);
    EXPECT_EQ(end.result().value().value(), "42");
}

TEST(Future, FailureSkipsTheStepsUntilItIsCaught) {
    const auto thrower = [](int) -> Future<int> { throw SigvoError::canceled(); };
    // The same failure arises from a promise that starts failed, a step that throws, a step that
    // returns a failed promise, a transform that throws, and an attempt whose body throws.
    const Future<int> failures[] = {
        Promise<int>(SigvoError::canceled()),
        Promise<int>(1).chained(thrower),
        Promise<int>(1).chained([](int) { return Promise<int>(SigvoError::canceled()); }),
        Promise<int>(1).transformed([](int) -> int { throw SigvoError::canceled(); }),
        attempt([&] { return thrower(0); }),
    };
    for (const auto& failure : failures) {
        const auto skipped = failure.transformed([](int) { return 1; }).chained([](int) { return Promise<int>(2); });
        EXPECT_THAT(skipped.result().value(), FailsWith(SigvoError::canceled()));
        const auto recovered = skipped.catch_([](const Error&) { return Promise<int>(3); });
        // The first catch_ has already recovered, so the second is passed over and the value stays
        // 3, not 4.
        EXPECT_EQ(recovered.catch_([](const Error&) { return Promise<int>(4); }).result().value().value(), 3);
    }
}

TEST(Future, FreesTheHandleOnceOnAnyOutcomeBeforeItsObserversRun) {
    for (const Result<void>& outcome : {Result<void>(), Result<void>(SigvoError::canceled())}) {
        Events events;
        const Promise<void> call;
        // The observer hangs on the future that free returns, not on call itself, which lets the
        // release come first.
        call.free(FakeHandle{&events}).observe([&](const Result<void>& result) {
            EXPECT_EQ(result.isSuccess(), outcome.isSuccess());
            events.push_back("observed");
        });
        EXPECT_TRUE(events.empty());
        call.setResult(outcome);
        EXPECT_THAT(events, ElementsAre("released", "observed"));
    }
}

TEST(Future, DroppingAPendingChainReleasesWhatItsStepsHold) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    // The temporary promise dies with this statement and never gets a result. The observer that
    // owns held must go with it; a leaked chain would keep watched from expiring.
    Promise<int>().transformed([](int number) { return number; }).observe([held = std::move(held)](const auto&) {});
    EXPECT_TRUE(watched.expired());
}

TEST(Future, ObserverThatRacesTheResultRunsExactlyOnce) {
    constexpr int rounds = 500;
    // Atomic because the observer may run on either thread, depending on who wins the race.
    std::atomic<int> calls = 0;
    for (int round = 0; round < rounds; ++round) {
        const Promise<int> promise;
        std::latch start(2);
        // Declared after the promise and the latch, so it is joined before they are destroyed and
        // before calls is read. A lost or doubled call would move the total away from 500.
        const std::jthread producer([&] {
            start.arrive_and_wait();
            promise.resolve(1);
        });
        start.arrive_and_wait();
        promise.transformed([](int one) { return one; }).observe([&](const auto& result) { calls += result.value(); });
    }
    EXPECT_EQ(calls, rounds);
}

TEST(Result, KeepsTheTypeOfAnErrorThroughThrowingAndCatching) {
    const Result<int> failure = SigvoError::wrongQR("text");
    const auto caught = catching([&] { return failure.value(); });
    EXPECT_THAT(caught, FailsWith(SigvoError::wrongQR("text")));
    EXPECT_EQ(caught.error().as<std::runtime_error>(), nullptr);
    EXPECT_EQ(catching([] { throw 1; }).error().localizedDescription(), "Unknown error");
}

}  // namespace
}  // namespace penvale::test
