#include <atomic>
#include <fstream>
#include <thread>

#include <gio/gio.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include "core/Ownership.h"
#include "e2e/EarlierUser.h"
#include "platform/Files.h"
#include "platform/KeychainStore.h"
#include "support/Environment.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Users = SigvoUsersManagerNonQual;

auto FailsAs(SigvoError::Kind kind) {
    return Truly([kind](const auto& result) {
        const auto* error = result ? nullptr : result.error().template as<SigvoError>();
        return error && error->kind() == kind;
    });
}

Result<SigvoUser> store(const SigvoUser& created) {
    return await(Users::store, created, "Second", pin);
}

Result<void> changePassword(const SigvoUser& user) {
    return catching([&] {
        Users::submitPassword(user, pin);
        Users::changePassword(user, newPin);
    });
}

fs::path disk() {
    return home() / "disk";
}

/// Moves the host's folders to a small file system that only this process sees. It needs no privilege, but a process
/// with one thread.
void moveToOwnDisk() {
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    fs::create_directory(disk());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) std::exit(EXIT_FAILURE);
    writeFile("/proc/self/setgroups", "deny");
    writeFile("/proc/self/uid_map", user + ' ' + user + " 1");
    writeFile("/proc/self/gid_map", group + ' ' + group + " 1");
    if (mount("none", disk().c_str(), "tmpfs", 0, "size=256k") != 0) std::exit(EXIT_FAILURE);

    fs::copy(home() / "data", disk(), fs::copy_options::recursive);
    setenv("XDG_DATA_HOME", disk().c_str(), 1);
    setenv("XDG_CACHE_HOME", disk().c_str(), 1);
    cacheFolder();
}

/// Fills the disk and frees it page by page until `attempt` succeeds, so that each of its writes is the one to fail.
void withEverMoreRoom(const std::function<bool()>& attempt) {
    const fs::path filler = disk() / "filler";
    std::ofstream(filler) << std::string(fs::space(disk()).available, 0);
    EXPECT_FALSE(attempt());
    do {
        fs::resize_file(filler, fs::file_size(filler) - getpagesize());
    } while (!attempt());
    fs::remove(filler);
}

const Launch tryOwnDisk("tryOwnDisk", moveToOwnDisk);

const Launch onFullDisk("onFullDisk", [] {
    moveToOwnDisk();
    startHost();
    const SigvoUser user = earlierUser();

    withEverMoreRoom([&] {
        SigvoUsersManager::rename(user, "Renamed");
        return earlierUser().name != user.name;
    });
    withEverMoreRoom([&] {
        const auto result = changePassword(user);
        EXPECT_THAT(result, AnyOf(Succeeds(), FailsWith(SigvoError::storingError())));
        expectToSign(user, result ? newPin : pin);
        return result.isSuccess();
    });
    withEverMoreRoom([&, created = createUser(sandboxURL())] {
        const auto result = store(created);
        EXPECT_THAT(result, AnyOf(Succeeds(), FailsWith(SigvoError::storingError())));
        EXPECT_THAT(SigvoUsersManager::users(), SizeIs(result ? 2 : 1));
        return result.isSuccess();
    });
    withEverMoreRoom([&] {
        const auto result = download(user);
        if (result) return holdsWholeDocument(result.value());
        EXPECT_THAT(result, FailsAs(SigvoError::Kind::downloadingError));
        EXPECT_TRUE(fs::is_empty(cacheFolder()));
        return false;
    });
    withEverMoreRoom([&] {
        SigvoUsersManager::delete_(SigvoUsersManager::users().at(1));
        return SigvoUsersManager::users().size() == 1;
    });
    EXPECT_EQ(earlierUser().name, "Renamed");
    expectToSign(earlierUser(), newPin);
});

const Launch onReadOnlyDisk("onReadOnlyDisk", [] {
    moveToOwnDisk();
    ASSERT_EQ(mount(nullptr, disk().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);

    EXPECT_THAT(catching(startHost), FailsAs(SigvoError::Kind::installingCertificatesError));
    const SigvoUser user = earlierUser();
    EXPECT_THAT(store(createUser(sandboxURL())), FailsWith(SigvoError::storingError()));
    EXPECT_THAT(changePassword(user), FailsWith(SigvoError::storingError()));
    EXPECT_THAT(download(user), FailsAs(SigvoError::Kind::downloadingError));
    SigvoUsersManager::delete_(user);

    EXPECT_THAT(SigvoUsersManager::users(), ElementsAre(user));
    expectToSign(user, pin);
});

class Disk : public WithEarlierUser {
protected:
    void SetUp() override {
        WithEarlierUser::SetUp();
        if (!IsSkipped() && !tryOwnDisk.start().succeeds()) GTEST_SKIP() << "This system allows no user namespaces";
    }
};

TEST_F(Disk, ThatIsFullFailsEachChangeAsAWholeUntilThereIsRoom) {
    EXPECT_TRUE(onFullDisk.start().succeeds());
}

TEST_F(Disk, ThatIsReadOnlyFailsEachChangeAndStillLetsTheUserSign) {
    EXPECT_TRUE(onReadOnlyDisk.start().succeeds());
}

using Keyring = WithEarlierUser;

TEST_F(Keyring, ThatIsAwayFailsWhatNeedsItAndIsUsedOnceItIsBack) {
    // A host that uses GLib itself keeps the process's shared connection, also once that has closed.
    const Owned<GDBusConnection, g_object_unref> hostsConnection(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr));
    const SigvoUser created = createUser(server.url());
    for (const auto takeAway : {&PrivateKeyring::lock, &PrivateKeyring::stop, &PrivateKeyring::stopBus}) {
        std::invoke(takeAway, *keyring);
        EXPECT_THAT(catching(startHost), FailsAs(SigvoError::Kind::secureEnclaveError));
        EXPECT_THAT(submit(earlierUser(), pin), FailsWith(SigvoError::decryptionError()));
        EXPECT_THAT(store(created), FailsWith(SigvoError::encryptionError()));
        EXPECT_THAT(SigvoUsersManager::users(), SizeIs(1));
    }

    keyring->unlock();
    expectToSign(earlierUser(), pin);
    expectToSign(store(created).value(), pin);
}

TEST_F(Keyring, IsNotMissedOnceTheHostHasStarted) {
    startHost();
    keyring->stopBus();
    expectToSign(earlierUser(), pin);
    expectToSign(store(createUser(server.url())).value(), pin);
}

// A start that took a failure for a missing item would make a new device key, and so orphan every stored user.
TEST_F(Keyring, ThatGoesInTheMiddleOfALookupNeverSeemsToHaveLostAnItem) {
    const KeychainItem item{"service", "account"};
    ASSERT_EQ(KeychainStore::shared()->add(item, Bytes{1}), errSecSuccess);
    std::atomic<int> found;
    const std::jthread reader([&](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            const OSStatus status = KeychainStore::shared()->find(item).status;
            EXPECT_NE(status, errSecItemNotFound);
            found += status == errSecSuccess;
        }
    });

    for (int round = 0; round < 3; ++round) {
        for (const auto takeAway : {&PrivateKeyring::stop, &PrivateKeyring::stopBus}) {
            waitUntil([&, before = found.load()] { return found > before + 1; });
            std::invoke(takeAway, *keyring);
            keyring->unlock();
        }
    }
}

}  // namespace
}  // namespace penvale::test
