/*
 * Checks StorageManager from storing a user to renaming, updating and deleting it, and what it
 * does when the store itself fails or is damaged. Expected users are built by changing a local
 * copy by hand and comparing it with what the manager returns and lists. Failures are provoked
 * from outside: tamper() alters the file with plain SQL, and the UnusableStore cases write a bad
 * file before it is opened. Failed calls are then followed by a working one, to show that nothing
 * of them lingers.
 */
#include <thread>

#include <penvale/SigvoError.h>

#include "core/RecordAccess.h"
#include "keys/HandlesManager.h"
#include "keys/SecureEnclave.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "storage/CoreDataManager.h"
#include "storage/StorageManager.h"
#include "storage/UserKeys.h"
#include "support/Environment.h"
#include "support/Matchers.h"
#include "support/Users.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using State = SigvoDevice::State;

std::filesystem::path storeFile() {
    return dataFolder() / "PenvaleStorage.sqlite";
}

/// Changes the store behind the SDK's back.
void tamper(const std::string& sql) {
    // Opens a connection of its own that is closed again at the end of the statement, so the
    // manager meets the change only through the file.
    Database(storeFile()).execute(sql);
}

// A wrong password throws while the key is being opened, before anything is added, so a failed
// attempt leaves the user as it was.
void submitPassword(const SigvoUser& user, std::string_view password) {
    HandlesManager::main().add(getConfirmKeyHandle(user, password), HandlesManager::HandleType::hmac, user);
}

Result<void> storing(const SigvoUser& user) {
    return catching([&] { StorageManager::store(user, "name", "135790"); });
}

TEST(StorageManager, GivesBackEveryFieldAndSealsBothKeys) {
    const SigvoUser plain = makeStoredUser();
    SigvoUser user = makeActivatedUser(KeyFlags(640));
    // A quarter is exact in binary, so the date can be compared for equality after its way through
    // the database.
    user.notAfter += 0.25;
    user.verification = SigvoUser::VerificationType::qrRequired;
    // Comes back as it is only if values are bound and not pasted into the SQL.
    user.externalId = "'); DROP TABLE UserEntity; --";
    // Set but empty, which must not come back as absent; the same goes for the QR code below.
    user.alias = "";
    // The length is given because the text holds a zero byte, at which a C string would end.
    user.userName = std::string("a\0b", 3);
    user.profile = "профиль";
    user.qrCode = Bytes();
    user.qrCodeContent = "007";
    // Copied out now, because the keys in user are replaced below and these handles are needed to
    // see that they were closed.
    const auto keys = std::get<ActivatedKeys>(internal(user).keys);

    const SigvoUser stored = StorageManager::store(user, "Ann", "135790");
    // Storing leaves the argument alone, so the two differences of the result are applied by hand:
    // the new name, and keys that now rest in the store.
    user.name = "Ann";
    internal(user).keys = StoredKeys();
    EXPECT_EQ(stored, user);
    EXPECT_THAT(StorageManager::users(), ElementsAre(plain, user));

    // Once both keys are sealed in the store, their open handles are closed.
    EXPECT_FALSE(isOpen(keys.authKey));
    EXPECT_FALSE(isOpen(keys.confirmKey));
    EXPECT_TRUE(isSameKey(getAuthKeyHandle(user), openAuthKey()));
    EXPECT_TRUE(isSameKey(getConfirmKeyHandle(user, "135790"), openConfirmKey()));
}

TEST(StorageManager, StoresNothingAndLeavesTheKeysOpenWhenItFails) {
    const SigvoUser user = makeActivatedUser();
    // There is no local key pair yet, so the keys can't be sealed.
    EXPECT_THAT(storing(user), FailsWith(SigvoError::encryptionError()));

    SecureEnclave::local().createLocalKeyPairIfNeeded();
    EXPECT_THAT(storing(makeActivatedUser(KeyFlags(0x8000'0000))), FailsWith(SigvoError::storingError()));
    // Fires once the row is in place, and FAIL doesn't take back what the statement has already
    // done. The list below stays empty only if the manager rolls the change back itself.
    tamper("CREATE TRIGGER full AFTER INSERT ON UserEntity BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_THAT(storing(user), FailsWith(SigvoError::storingError()));
    EXPECT_THAT(StorageManager::users(), IsEmpty());

    tamper("DROP TRIGGER full");
    // The same user as in both failures above: it can still be stored because they left its keys
    // open.
    EXPECT_THAT(storing(user), Succeeds());
    // The keys were closed by the save just made, yet the answer names the existing user and not
    // the keys.
    EXPECT_THAT(storing(user), FailsWith(SigvoError::userExists()));
}

TEST(StorageManager, KnowsNothingOfADeletedUser) {
    const SigvoUser user = makeStoredUser();
    const SigvoUser other = makeStoredUser();
    StorageManager::delete_(user);
    // Deleting a user that is already gone isn't an error.
    StorageManager::delete_(user);

    const std::function<void()> calls[] = {
        [&] { StorageManager::rename(user, "name"); },
        [&] { StorageManager::changePassword(user, "111111"); },
        [&] { StorageManager::updateState(user, State::expired); },
        [&] { StorageManager::update(user, blankRecord<SigvoDevice>()); },
        [&] { getAuthKeyHandle(user); },
    };
    for (const auto& call : calls) EXPECT_THAT(catching(call), FailsWith(SigvoError::userDoesNotExist()));
    // A user that has been in the store no longer carries activated keys, so it can't be stored a
    // second time from this copy.
    EXPECT_THAT(storing(user), FailsWith(SigvoError::userIsNotActivated()));
    EXPECT_FALSE(user.isReadyToSign());
    EXPECT_THAT(StorageManager::users(), ElementsAre(other));
}

TEST(StorageManager, ChangesOnlyWhatItIsAskedToAndKeepsTheOrder) {
    SigvoUser user = makeStoredUser();
    const SigvoUser other = makeStoredUser();
    StorageManager::rename(user, "Renamed");
    // The user passed in still has its old name, but the result carries the new one: the manager
    // starts from the stored row and takes only the identity from its argument.
    const SigvoUser updated = StorageManager::updateState(user, State::approveRequired);

    user.name = "Renamed";
    user.state = State::approveRequired;
    EXPECT_EQ(updated, user);
    // Changing the first user must not move it behind the second.
    EXPECT_THAT(StorageManager::users(), ElementsAre(user, other));
}

TEST(StorageManager, TakesOverWhatTheServerSaysAboutTheDevice) {
    using enum SigvoUser::VerificationType;
    SigvoUser user = makeStoredUser();
    auto device = blankRecord<SigvoDevice>();
    user.sigvoUserId = device.sigvoUserId = "moved";
    user.state = device.state = State::inactive;
    user.userName = device.userName = "ann";
    user.profile = device.profile = "profile";
    device.alias = "alias";
    const SigvoUser updated = StorageManager::update(user, device);
    user.alias = "alias";
    EXPECT_EQ(updated, user);

    // Absent values aren't treated alike: the user name and profile are cleared, while the alias
    // keeps its former value, which is why only two fields are reset below.
    device.alias = device.userName = device.profile = std::nullopt;
    const SigvoUser cleared = StorageManager::update(user, device);
    user.userName = user.profile = std::nullopt;
    EXPECT_EQ(cleared, user);

    // While the state is notVerified, the nonce flag decides: true asks for the QR code, false for
    // plain verification, and no flag for none. The last row shows that in the active state even a
    // true flag asks for nothing.
    const std::tuple<State, std::optional<bool>, SigvoUser::VerificationType> cases[] = {
        {State::notVerified, true, qrRequired},
        {State::notVerified, false, required},
        {State::notVerified, std::nullopt, notRequired},
        {State::active, true, notRequired},
    };
    for (const auto& [state, nonceRequired, verification] : cases) {
        device.state = state;
        internal(device).nonceRequired = nonceRequired;
        EXPECT_EQ(StorageManager::update(user, device).verification, verification);
    }
}

TEST(StorageManager, ChangesThePasswordWhollyOrNotAtAll) {
    const SigvoUser user = makeStoredUser("111111");
    const auto change = [&] { StorageManager::changePassword(user, "222222"); };
    // The change needs the confirm key opened with the old password, and nobody has submitted that
    // yet.
    EXPECT_THAT(catching(change), FailsWith(SigvoError::handleInvalid()));

    submitPassword(user, "111111");
    // The trigger watches for INSERT and still stops the change, so saving an existing user also
    // goes through an insert.
    tamper("CREATE TRIGGER full AFTER INSERT ON UserEntity BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_THAT(catching(change), FailsWith(SigvoError::storingError()));
    // The submitted key survives the failure, so the user can go on signing without entering the
    // password again.
    EXPECT_TRUE(user.isReadyToSign());
    tamper("DROP TRIGGER full");
    // If the failed change were still pending in memory, this save would write it too, and the old
    // password would be refused on the next line.
    StorageManager::rename(user, "A later save");
    submitPassword(user, "111111");

    // Kept in its sealed form, to look for it in the file once the password has changed.
    const Bytes oldKey = StorageManager::entity(user).value().confirmKey;
    change();
    // The key submitted under the old password is dropped, so the new one has to be entered before
    // signing.
    EXPECT_FALSE(user.isReadyToSign());
    EXPECT_THAT(catching([&] { submitPassword(user, "111111"); }), FailsWith(SigvoError::wrongPassword()));
    EXPECT_TRUE(isSameKey(getConfirmKeyHandle(user, "222222"), openConfirmKey()));
    // SQLite can leave deleted content in unused parts of the file. Those bytes could still be
    // opened with the old password, so they have to be gone and not just unlinked.
    EXPECT_EQ(asText(readFile(storeFile())).find(asText(oldKey)), std::string::npos);
}

TEST(StorageManager, LeavesOutRowsThatMeanNothing) {
    for (const std::string fault : {"state = 'active'", "verification = 'None'", "serviceURL = ''"}) {
        makeStoredUser();
        // The highest rowid belongs to the user made just before, so each fault spoils one row and
        // the earlier rows keep theirs.
        tamper("UPDATE UserEntity SET " + fault + " WHERE rowid = (SELECT max(rowid) FROM UserEntity)");
    }
    const SigvoUser user = makeStoredUser();
    // A missing key, unlike the faults above, doesn't hide the user: it stays in the list, and the
    // failure shows only when the key is opened.
    tamper("UPDATE UserEntity SET authKey = NULL");
    EXPECT_THAT(StorageManager::users(), ElementsAre(user));
    EXPECT_THAT(catching([&] { getAuthKeyHandle(user); }), FailsWith(SigvoError::decryptionError()));

    tamper("UPDATE UserEntity SET serviceURL = ''");
    // The row exists but can't be read as a user, so the answer isn't that the user doesn't exist.
    EXPECT_THAT(catching([&] { StorageManager::updateState(user, State::expired); }),
                FailsWith(SigvoError::internalError()));
}

TEST(StorageManager, ServesSeveralThreadsAndNestedCalls) {
    {
        // The enclosing block ends the life of the threads, and a jthread joins when it is
        // destroyed, so the list below is read after all four are done.
        std::vector<std::jthread> threads(4);
        for (auto& thread : threads) {
            thread = std::jthread([] {
                const SigvoUser user = makeStoredUser();
                // rename() goes to the same context from inside its block; a plain lock that can't
                // be taken twice by one thread would hang here.
                CoreDataManager::main().context().sync([&](UserTable&) { StorageManager::rename(user, "Renamed"); });
                EXPECT_TRUE(user.isReadyToSign());
            });
        }
    }
    // Which thread stores first is open, so the order isn't checked.
    EXPECT_THAT(StorageManager::users(),
                testing::AllOf(testing::SizeIs(4), testing::Each(testing::Field(&SigvoUser::name, "Renamed"))));
}

TEST(SigvoUser, IsReadyToSignWithoutAPasswordOrOnceItIsSubmitted) {
    const SigvoUser unprotected = makeStoredUser();
    EXPECT_TRUE(unprotected.isReadyToSign());
    // Without a password the key for signing is at hand although nobody has submitted anything.
    EXPECT_TRUE(
        isSameKey(*HandlesManager::main().value(HandlesManager::HandleType::hmac, unprotected), openConfirmKey()));

    const SigvoUser user = makeStoredUser("135790");
    EXPECT_FALSE(user.isReadyToSign());
    submitPassword(user, "135790");
    EXPECT_TRUE(user.isReadyToSign());
    // Drops the submitted key, so the password is needed once more.
    user.reset();
    EXPECT_FALSE(user.isReadyToSign());
}

/// Makes the store's file before the process first opens it.
struct UnusableStore : testing::TestWithParam<std::pair<const char*, void (*)()>> {};

TEST_P(UnusableStore, IsLeftUntouchedAndFailsEveryChange) {
    GetParam().second();
    // Taken before the manager touches the file. The comparison at the end proves that neither the
    // reads nor the refused changes wrote to it.
    const Bytes before = readFile(storeFile());
    const SigvoUser user = makeActivatedUser();

    // Reading from an unusable store gives an empty result, while the changes below report
    // storingError.
    EXPECT_THAT(StorageManager::users(), IsEmpty());
    EXPECT_FALSE(StorageManager::entity(user));
    EXPECT_THAT(storing(user), FailsWith(SigvoError::storingError()));
    EXPECT_THAT(catching([&] { StorageManager::rename(user, "name"); }), FailsWith(SigvoError::storingError()));
    EXPECT_THAT(catching([&] { StorageManager::delete_(user); }), FailsWith(SigvoError::storingError()));
    EXPECT_EQ(readFile(storeFile()), before);
}

void writeGarbage() {
    // Long enough to hold the header of a database, but without SQLite's signature at the start.
    writeFile(storeFile(), std::string(5000, 'x'));
}

void writeDamagedStore() {
    // The temporary creates a genuine store and is gone again before the file is read.
    CoreDataManager();
    Bytes content = readFile(storeFile());
    // Spoils the last 4096 bytes, a page at SQLite's default size. The header at the start stays
    // valid, so the damage lies deeper than a glance at the signature would tell.
    std::fill(content.end() - 4096, content.end(), 0xff);
    writeFile(storeFile(), asText(content));
}

void writeNewerStore() {
    CoreDataManager();
    // The database itself stays sound; only the version number gives a reason to refuse it.
    tamper("PRAGMA user_version = 2");
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, UnusableStore,
                         testing::Values(std::pair("Garbage", &writeGarbage), std::pair("Damaged", &writeDamagedStore),
                                         std::pair("Newer", &writeNewerStore)),
                         [](const auto& test) { return test.param.first; });

}  // namespace
}  // namespace penvale::test
