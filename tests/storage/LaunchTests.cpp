/*
 * Checks what becomes of stored users when processes race, crash, exit at work, or start without
 * their keyring. Each Launch is a body that runs in a child process; the test then opens in its
 * own process what the child left behind. A user opens only if both the store and the local key
 * pair in the keyring are intact, so expectUsersToOpen() starts up first and then compares both
 * keys. The last case searches the log and the files for secrets.
 */
#include <csignal>

#include <penvale/SigvoError.h>
#include <penvale/bridge/libsigvo.h>

#include "core/Base64.h"
#include "core/Immortal.h"
#include "core/RecordAccess.h"
#include "core/Text.h"
#include "keys/Biometry.h"
#include "keys/Cryptor.h"
#include "keys/Device.h"
#include "keys/HandlesManager.h"
#include "keys/SecureEnclave.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"
#include "platform/SerialQueue.h"
#include "provider/KeyTable.h"
#include "storage/CoreDataManager.h"
#include "storage/StorageManager.h"
#include "storage/UserKeys.h"
#include "support/Environment.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/PrivateKeyring.h"
#include "support/Users.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;

using StoredUser = KeyringTest;

constexpr std::string_view password = "first password";

void startUp() {
    SecureEnclave::local().createLocalKeyPairIfNeeded();
}

// Works only for users stored under the password above.
void expectUsersToOpen(std::size_t count) {
    startUp();
    const auto users = StorageManager::users();
    EXPECT_EQ(users.size(), count);
    for (const SigvoUser& user : users) {
        EXPECT_TRUE(isSameKey(getAuthKeyHandle(user), openAuthKey()));
        EXPECT_TRUE(isSameKey(getConfirmKeyHandle(user, password), openConfirmKey()));
    }
}

// The user is still listed, as at(0) requires; it is the key that can't be decrypted.
void expectUserNotToOpen() {
    EXPECT_THAT(catching([] { getAuthKeyHandle(StorageManager::users().at(0)); }),
                FailsWith(SigvoError::decryptionError()));
}

const Launch storeUser("storeUser", [] { makeStoredUser(password); });

TEST_F(StoredUser, OpensInTheNextLaunchAlsoWhenTheFirstLaunchesRaced) {
    // The four compete to create the local key pair. Were more than one pair made, users sealed
    // for a pair that was then replaced would no longer open.
    ChildProcess launches[] = {storeUser.start(), storeUser.start(), storeUser.start(), storeUser.start()};
    for (ChildProcess& launch : launches) EXPECT_TRUE(launch.succeeds());
    expectUsersToOpen(std::size(launches));
}

TEST_F(StoredUser, OutlastsAStartWithTheKeyringLockedOrAbsent) {
    ASSERT_TRUE(storeUser.start().succeeds());

    keyring->lock();
    // The codes are errSecInteractionNotAllowed here and errSecNotAvailable below. Start-up has to
    // fail with them: if it took the key for missing and made a new pair, the stored user would be
    // lost for good.
    EXPECT_THAT(catching(startUp), FailsWith(SigvoError::secureEnclaveError("Не удалось получить ключ.  -25308")));
    expectUserNotToOpen();
    keyring->stop();
    EXPECT_THAT(catching(startUp), FailsWith(SigvoError::secureEnclaveError("Не удалось получить ключ.  -25291")));

    keyring->unlock();
    expectUsersToOpen(1);
}

TEST_F(StoredUser, IsUselessWithAnotherKeyring) {
    ASSERT_TRUE(storeUser.start().succeeds());
    // Has to be read before the configuration changes, since the data folder depends on the bundle
    // identifier.
    const fs::path original = dataFolder();
    Configuration elsewhere = hostConfiguration();
    elsewhere.bundleIdentifier += ".copy";
    setHostConfiguration(elsewhere);
    fs::copy(original, dataFolder());

    // Items in the keyring are kept apart by bundle identifier, so this makes a new pair, which
    // doesn't fit the copied user.
    startUp();
    expectUserNotToOpen();
}

const Launch crashWhileDeleting("crashWhileDeleting", [] {
    const SigvoUser user = makeStoredUser(password);
    CoreDataManager::main().context().transaction([&](UserTable& table) {
        table.delete_(internal(user).storageId);
        // Larger than SQLite's cache, so that the file is written to before the end.
        table.save({.storageId = "half-written", .qrCode = Bytes(8'000'000)});
        // Kills the process inside the transaction, so neither the deletion nor the new row is
        // ever committed.
        std::raise(SIGKILL);
    });
});

TEST_F(StoredUser, OutlastsACrashInTheMiddleOfAChange) {
    EXPECT_FALSE(crashWhileDeleting.start().succeeds());
    // The store is first opened here after the crash, which is when SQLite rolls the half-written
    // change back.
    expectUsersToOpen(1);
}

const Launch exitWhileAtWork("exitWhileAtWork", [] {
    // Registered first, so that it runs last: the queue works through every other step of the exit, and beyond.
    static std::atomic<int> rounds;
    // Waits for two counts because the first may end a round that was already under way. From 5 in
    // mid-round, 6 ends that round and 7 a whole one begun after the wait did.
    static constexpr auto waitForRounds = [] {
        for (const int target = rounds + 2; rounds < target;) std::this_thread::yield();
    };
    std::atexit(waitForRounds);

    static Immortal<SerialQueue> queue("worker");
    HandlesManager::main().prepare();
    // The user is made on the main thread before the job is queued. The job never returns, so the
    // exit can't wait for the queue to empty.
    queue->post([user = makeStoredUser()] {
        for (;; ++rounds) {
            user.reset();
            Device::fingerprint();
            // Released in each round, or the endless loop would pile up open keys.
            catching([&] { release(getAuthKeyHandle(user)); });
            user.isReadyToSign();
            StorageManager::rename(user, "Renamed");
        }
    });
    // Makes sure that the worker is busy before the exit begins.
    waitForRounds();
});

TEST(Storage, MayBeInUseWhileTheProcessExits) {
    EXPECT_TRUE(exitWhileAtWork.start().succeeds());
}

TEST_F(StoredUser, LeavesNoSecretInAnyFileOrLogLine) {
    // Set up before the first key is touched, with the level for keys switched on, so that the
    // lines most likely to give something away are captured.
    const LogCapture log(LogLevels::debug | LogLevels::keys);
    constexpr std::string_view newPassword = "second password";
    const SigvoUser user = makeStoredUser(password);
    Biometry::store(password, internal(user).storageId);
    HandlesManager::main().add(getConfirmKeyHandle(user, password), HandlesManager::HandleType::hmac, user);
    StorageManager::changePassword(user, newPassword);
    const auto header = Cryptor::calculateAuthorizationHeader(getAuthKeyHandle(user), user, Device::fingerprint(), {});

    const KeyPair deviceKey = SecureEnclave::local().retrieveKeyPair("local");
    // Read after the change of password, so it holds the confirm key as sealed under the new one.
    const UserEntity entity = StorageManager::entity(user).value();
    const Bytes secrets[] = {
        toBytes(password),
        toBytes(newPassword),
        toBytes(hostConfiguration().defaultPassword),
        toBytes(split(header.value(), ':').at(1)),
        toBytes(deviceKey.privateKey.value()),
        toBytes(KeyTable::find(openAuthKey().handle).value),
        toBytes(KeyTable::find(openConfirmKey().handle).value),
        toBytes(SecureEnclave::decrypt(entity.authKey, deviceKey.privateKey)),
        toBytes(SecureEnclave::decrypt(entity.confirmKey, deviceKey.privateKey)),
    };

    std::string written = joined(log.texts(), "\n");
    for (const auto& file : fs::recursive_directory_iterator(home())) {
        if (file.is_regular_file()) written += asText(readFile(file));
    }
    // Proves that the search can find something: the sealed key does stand in the store, and in
    // the raw form looked for below. Without this, an empty or misread text would pass.
    ASSERT_NE(written.find(asText(entity.confirmKey)), std::string::npos);
    for (const Bytes& secret : secrets) {
        // A secret could be written raw, in hexadecimal or in Base64, so each is looked for in all
        // three forms.
        for (const std::string& form : {std::string(asText(secret)), hexadecimal(secret), base64Encoded(secret)}) {
            EXPECT_EQ(written.find(form), std::string::npos) << "secret " << &secret - secrets;
        }
    }
    EXPECT_EQ(fs::status(dataFolder() / "PenvaleStorage.sqlite").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace penvale::test
