/*
 * Exercises the cache that holds open key handles per user and decides when they are closed. Keys
 * go in through add() and come out as leases, and a handle is freed only once the cache has
 * dropped it and the last lease has ended. Replacement, removal, clear(), termination and too long
 * a stay in the background each make the cache drop keys. The tests drive it with posted
 * notifications and a fake clock, then ask whether the handle is still open.
 */
#include <thread>

#include <gmock/gmock.h>

#include "keys/HandlesManager.h"
#include "provider/KeyTable.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/Users.h"

namespace penvale::test {
namespace {

constexpr auto hmac = HandlesManager::HandleType::hmac;

struct KeyCache : testing::Test {
    KeyCache() { cache.prepare(); }

    KeyDataHandle addKey(const SigvoUser& owner) {
        const KeyDataHandle key = openConfirmKey();
        cache.add(key, hmac, owner);
        return key;
    }

    void stayInBackground(double seconds) {
        center.post(Notification::didEnterBackground);
        clock->advance(seconds);
        center.post(Notification::willEnterForeground);
    }

    // The cache keeps to this order: the clock is installed first, and the center must exist
    // before the cache that is built on it and outlive it.
    const std::shared_ptr<FakeClock> clock = FakeClock::install();
    const SigvoUser user = makeActivatedUser();
    NotificationCenter center;
    HandlesManager cache{center};
};

TEST_F(KeyCache, HoldsOneKeyForEachUserAndFreesTheOthers) {
    const SigvoUser other = makeActivatedUser();
    const KeyDataHandle replaced = addKey(user);
    const KeyDataHandle current = addKey(user);
    const KeyDataHandle removed = addKey(other);
    // Adding the handle that is already cached must not count as a replacement, or the cache would
    // free the key it goes on holding.
    cache.add(current, hmac, user);
    cache.remove(hmac, other);

    EXPECT_THAT(cache.value(hmac, user), testing::Pointee(current));
    EXPECT_EQ(cache.value(hmac, other), nullptr);
    EXPECT_TRUE(isOpen(current));
    EXPECT_FALSE(isOpen(replaced));
    EXPECT_FALSE(isOpen(removed));
}

TEST_F(KeyCache, LeavesAKeyOpenUntilItsLastLeaseEnds) {
    const KeyDataHandle key = addKey(user);
    KeyLease lease = cache.value(hmac, user);
    center.post(Notification::willTerminate);
    EXPECT_EQ(cache.value(hmac, user), nullptr);
    EXPECT_TRUE(isOpen(key));

    lease.reset();
    EXPECT_FALSE(isOpen(key));
}

TEST_F(KeyCache, IsClearedAfterMoreThanTheTimeOutInTheBackground) {
    const KeyDataHandle key = addKey(user);
    // These 100 seconds pass in the foreground, so the notification that follows must not clear
    // anything. The 15 seconds after it are exactly the limit, and only more than that counts.
    clock->advance(100);
    center.post(Notification::willEnterForeground);
    stayInBackground(15);
    EXPECT_TRUE(isOpen(key));

    const LogCapture log;
    // A second prepare() must not subscribe twice: each of the two log lines is expected once.
    cache.prepare();
    stayInBackground(15.5);
    EXPECT_THAT(log.texts(),
                testing::ElementsAre("1 handles will be removed in 15.0 seconds", "All 1 handles are removed"));
    EXPECT_FALSE(isOpen(key));
}

TEST_F(KeyCache, TimesOutAlsoWhenStartUpDidNotGetToPrepareIt) {
    HandlesManager unprepared(center);
    const KeyDataHandle key = openConfirmKey();
    // add() alone has to be enough to make the time-out work, as prepare() is never called on this
    // object.
    unprepared.add(key, hmac, user);
    stayInBackground(16);
    EXPECT_FALSE(isOpen(key));
}

TEST_F(KeyCache, IsNotKeptBySettingTheClockBack) {
    const KeyDataHandle key = addKey(user);
    cache.setHandlesBackgroundTimeout(1);
    center.post(Notification::didEnterBackground);
    // Moving the date back must not hide the time away. The two seconds still count against the
    // limit of one, so elapsed time can't be taken from the date.
    clock->setDate(0);
    clock->advance(2);
    center.post(Notification::willEnterForeground);
    EXPECT_FALSE(isOpen(key));
}

TEST_F(KeyCache, NeverFreesAKeyUnderAThreadThatUsesIt) {
    const std::size_t openKeys = KeyTable::count();
    {
        const std::jthread signer([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                const KeyLease key = cache.value(hmac, user);
                // An empty lease is fine, since the cache is empty between a clear() and the next
                // add(). A lease that does hold a key must find it open.
                EXPECT_TRUE(!key || isOpen(*key));
                std::this_thread::yield();
            }
        });
        for (int round = 0; round < 10; ++round) {
            // The second add replaces the first key and clear() drops the second, so both ways of
            // freeing run against the signer.
            addKey(user);
            addKey(user);
            cache.clear();
        }
    }
    // The jthread asked its loop to stop and joined at the end of the scope, so no lease is left
    // to keep a key open here.
    EXPECT_EQ(KeyTable::count(), openKeys);
}

}  // namespace
}  // namespace penvale::test
