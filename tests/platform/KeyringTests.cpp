
/*
 * Runs KeychainStore against the fixture's own keyring and checks the status that each operation
 * gives. Most cases work on one shared item and read it back through stored(). The fixture's
 * keyring can be locked, stopped and unlocked in mid-test, and child processes add items at the
 * same time to show that the store holds across processes.
 */
#include <gmock/gmock.h>

#include "platform/HostConfiguration.h"
#include "platform/KeychainStore.h"
#include "support/PrivateKeyring.h"

namespace penvale::test {
namespace {

using SecretService = KeyringTest;

const KeychainItem item{"service", "account"};

// A failed lookup marks the test as failed but doesn't end it; the comparison by the caller still
// runs.
Bytes stored(const KeychainItem& wanted = item) {
    const auto found = KeychainStore::shared()->find(wanted);
    EXPECT_EQ(found.status, errSecSuccess);
    return toBytes(found.data);
}

TEST_F(SecretService, KeepsAnyBytesUntilTheyAreUpdatedOrRemoved) {
    const auto store = KeychainStore::shared();
    // Begins with a zero byte and holds bytes that aren't valid UTF-8, so a value handled as text
    // anywhere on the way would come back cut or altered.
    const Bytes binary = {0, 0xff, 0, 0x80};
    EXPECT_EQ(store->find(item).status, errSecItemNotFound);
    EXPECT_EQ(store->update(item, binary), errSecItemNotFound);

    EXPECT_EQ(store->add(item, binary), errSecSuccess);
    EXPECT_EQ(store->add(item, asBytes("intruder")), errSecDuplicateItem);
    EXPECT_EQ(stored(), binary);

    // An empty value is still an item: it is found with success and no bytes, not reported as
    // missing.
    EXPECT_EQ(store->update(item, {}), errSecSuccess);
    EXPECT_EQ(stored(), Bytes());

    EXPECT_EQ(store->remove(item), errSecSuccess);
    EXPECT_EQ(store->remove(item), errSecItemNotFound);
}

TEST_F(SecretService, KeepsServicesAccountsAndHostsApart) {
    const auto store = KeychainStore::shared();
    store->add(item, asBytes("ours"));
    EXPECT_EQ(store->find({"service", "other"}).status, errSecItemNotFound);
    EXPECT_EQ(store->find({"other", "account"}).status, errSecItemNotFound);

    // The store was obtained before this change, so the bundle identifier has to count at the time
    // of the call and not when the store is created.
    Configuration otherHost = hostConfiguration();
    otherHost.bundleIdentifier += ".other";
    setHostConfiguration(otherHost);
    EXPECT_EQ(store->find(item).status, errSecItemNotFound);
}

TEST_F(SecretService, TellsALockedKeyringFromAnAbsentOneAndFromAMissingItem) {
    const auto store = KeychainStore::shared();
    store->add(item, asBytes("secret"));
    const auto expectEveryCallToGive = [&](OSStatus status) {
        EXPECT_EQ(store->find(item).status, status);
        // An item that was never added gives the same status as one that was. Otherwise a caller
        // could take a locked keyring for a missing item and create it anew.
        EXPECT_EQ(store->find({"service", "other"}).status, status);
        EXPECT_EQ(store->add({"service", "other"}, asBytes("new")), status);
        EXPECT_EQ(store->update(item, asBytes("new")), status);
        EXPECT_EQ(store->remove(item), status);
    };

    keyring->lock();
    expectEveryCallToGive(errSecInteractionNotAllowed);
    keyring->stop();
    expectEveryCallToGive(errSecNotAvailable);
    keyring->unlock();
    // The old value also shows that neither the update nor the removal took effect while they were
    // refused.
    EXPECT_EQ(stored(), toBytes("secret"));
}

constexpr int contestedItems = 10;

const Launch addContestedItems("addContestedItems", [] {
    for (int number = 0; number < contestedItems; ++number) {
        // Whichever process comes second finds the item there, so a duplicate is as good an
        // outcome as success.
        EXPECT_THAT(KeychainStore::shared()->add({"service", std::to_string(number)}, asBytes("secret")),
                    testing::AnyOf(errSecSuccess, errSecDuplicateItem));
    }
});

TEST_F(SecretService, GetsOneItemFromProcessesThatAddItAtOnce) {
    // All three are started before the first is waited for; otherwise they would run one after
    // another and never compete.
    ChildProcess launches[] = {addContestedItems.start(), addContestedItems.start(), addContestedItems.start()};
    for (ChildProcess& launch : launches) EXPECT_TRUE(launch.succeeds());

    for (int number = 0; number < contestedItems; ++number) {
        EXPECT_EQ(KeychainStore::shared()->remove({"service", std::to_string(number)}), errSecSuccess);
        // A second copy left by the race would still be there to remove, and this call would
        // succeed.
        EXPECT_EQ(KeychainStore::shared()->remove({"service", std::to_string(number)}), errSecItemNotFound);
    }
}

TEST(OSStatus, IsDescribedWithItsCode) {
    EXPECT_EQ(description(errSecDiskFull), "The disk is full. (-34)");
    EXPECT_EQ(description(static_cast<OSStatus>(-1)), "OSStatus: -1");
}

}  // namespace
}  // namespace penvale::test
