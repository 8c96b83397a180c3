/*
 * Checks how a device gets its identity and secrets: the local key pair, the device fingerprint,
 * the device details sent in a request body, and a password released after a biometric check. The
 * fixtures built on WithMemoryKeychain swap the system keychain for one in memory, whose reads and
 * writes can be made to fail with a chosen status. Their tests call the real key and biometry
 * code, then look at the stored items, the log lines or the error text. The recurring rule is that
 * a keychain which can't be read is not the same as an empty one, so nothing may be created or
 * overwritten on such a failure.
 */
#include <cstdlib>
#include <thread>

#include <penvale/SigvoError.h>

#include "core/Localization.h"
#include "keys/Biometry.h"
#include "keys/Device.h"
#include "keys/Keychain.h"
#include "keys/SecureEnclave.h"
#include "model/RequestBodies.h"
#include "platform/HostConfiguration.h"
#include "support/LogCapture.h"
#include "support/Matchers.h"
#include "support/MemoryKeychain.h"

namespace penvale::test {
namespace {

using testing::Contains;
using testing::Not;
using testing::SizeIs;

// The fixture object is built anew for each test, so install() runs before each test body. The
// pointer is kept so that a test can inject failures and inspect what was stored.
struct WithMemoryKeychain : testing::Test {
    const std::shared_ptr<MemoryKeychain> keychain = MemoryKeychain::install();
};

using DeviceKey = WithMemoryKeychain;

/// What a launch of the host ends up with.
PublicKey startUp() {
    SecureEnclave enclave("penvale.sdk");
    // Creation has to come first: on an empty keychain the retrieval alone fails with -25300.
    enclave.createLocalKeyPairIfNeeded();
    return enclave.retrieveKeyPair("local").publicKey;
}

auto FailsWithText(const std::string& text) {
    return FailsWith(SigvoError::secureEnclaveError(text));
}

TEST_F(DeviceKey, IsMadeOnceAlsoByLaunchesThatRace) {
    // Each thread writes to its own slot and the vector is never resized, so the threads need no
    // lock here. A launch that stored nothing would leave its slot empty and fail the comparison
    // below.
    std::vector<std::optional<PublicKey>> keys(8);
    {
        // A jthread joins when it is destroyed, so closing this scope waits for all eight launches
        // before the keys are read.
        std::vector<std::jthread> launches;
        for (auto& key : keys) launches.emplace_back([&key] { key = startUp(); });
    }
    // The ninth launch finds the item already stored. Equality with its key shows that the racing
    // launches returned the key that was kept, not one that lost the race.
    EXPECT_THAT(keys, testing::Each(startUp()));
    EXPECT_THAT(keychain->items(), SizeIs(1));
    // Calling createKeyPair directly skips the "if needed" check, so the existing item makes the
    // keychain answer -25299, duplicate item.
    EXPECT_THAT(catching([] { SecureEnclave::local().createKeyPair("local"); }),
                FailsWithText("Не удалось создать ключевую пару. -25299"));
}

TEST_F(DeviceKey, IsMadeOnlyWhenTheKeyringSaysThatThereIsNone) {
    // -25300 means that the item was not found. It is the one read status here after which a
    // launch goes on to create a key.
    EXPECT_THAT(catching([] { SecureEnclave::local().retrieveKeyPair("local"); }),
                FailsWithText("Не удалось получить ключ.  -25300"));

    // The key may exist but be unreadable while interaction is not allowed, so the launch must
    // stop with the read error and not generate a second key.
    keychain->failReads(errSecInteractionNotAllowed);
    EXPECT_THAT(catching(startUp), FailsWithText("Не удалось получить ключ.  -25308"));
    // With reads working again, the look-up truly finds nothing and creation is tried. It then
    // fails at the write, which is why the text now speaks of creating.
    keychain->failReads(errSecSuccess);
    keychain->failWrites(errSecNoDefaultKeychain);
    EXPECT_THAT(catching(startUp), FailsWithText("Не удалось создать ключевую пару. -25307"));
    EXPECT_THAT(keychain->items(), SizeIs(0));
}

TEST_F(DeviceKey, IsMadeAfterTheFailedLookUpIsLogged) {
    // What it says of the enclave, it says once in a process.
    Device::isSecureEnlaveAvailable();
    const LogCapture log;
    SecureEnclave("penvale.sdk").createLocalKeyPairIfNeeded();
    const auto line = [](LogType type, std::string text) { return LogCapture::Line{OSLog::security, type, text}; };
    EXPECT_THAT(log.lines(),
                testing::ElementsAre(
                    line(LogType::default_, "Checking the local keypair"),
                    line(LogType::default_, "Retrieving the keypair with tag: penvale.sdk.local"),
                    line(LogType::default_, "Getting the private key"),
                    line(LogType::error, "Не удалось получить ключ.  The keyring does not hold the item. (-25300)"),
                    line(LogType::default_, "Generating a keypair with label: penvale.sdk.local"),
                    line(LogType::default_, "Keypair has been created")));
}

TEST_F(DeviceKey, IsNotReplacedWhenItIsDamaged) {
    startUp();
    // The key pair is the only item in the keychain, so the first entry is the right one to
    // damage.
    keychain->update(keychain->items().begin()->first, asBytes("damaged"));
    // The copy is taken after the damage, so the final comparison shows that the failed launch
    // neither deleted nor rewrote the item.
    const auto before = keychain->items();
    EXPECT_THAT(catching(startUp), FailsWithText("Не удалось получить ключ.  -26275"));
    EXPECT_EQ(keychain->items(), before);
}

TEST_F(DeviceKey, StaysOpenAndIsLoggedOnlyAtTheKeysLevel) {
    const std::string publicKey = der(startUp());
    // The DER form of a P-256 public key has a fixed start of 27 bytes, ending in 04 for an
    // uncompressed point. The 128 hex digits after it are the 64 bytes of X and Y. Together that
    // is 91 bytes, matching the header: 2 bytes plus a length of 0x59, or 89.
    EXPECT_THAT(publicKey,
                testing::MatchesRegex("3059301306072a8648ce3d020106082a8648ce3d03010703420004[0-9a-f]{128}"));
    // The capture lives only as long as one call, so each list holds the lines of a single
    // retrieval at the given level.
    const auto linesAt = [](LogLevels level) {
        const LogCapture log(level);
        SecureEnclave::local().retrieveKeyPair("local");
        return log.texts();
    };

    EXPECT_THAT(linesAt(LogLevels::debug), Not(Contains(publicKey)));
    // Reads fail from here on, yet the expected log has no error line and still ends with the
    // public key. The pair must therefore come from what was opened earlier, not from the
    // keychain.
    keychain->failReads(errSecNotAvailable);
    EXPECT_THAT(linesAt(LogLevels::debug | LogLevels::keys),
                testing::ElementsAre("Retrieving the keypair with tag: penvale.sdk.local", "Getting the private key",
                                     "Getting the public key", publicKey));
}

// The base is built first, so the memory keychain is in place before these members are computed.
// The expected value is the hex SHA-256 of the device identifier, a slash and the machine
// identifier.
struct Fingerprint : WithMemoryKeychain {
    const KeychainItem item{hostConfiguration().bundleIdentifier, "penvale.device.fingerprint"};
    const std::string derived =
        hexadecimal(sha256(asBytes(Device::deviceIdentifier().value() + '/' + Device::machineIdentifier())));
};

TEST_F(Fingerprint, IsDerivedOnceAndKept) {
    EXPECT_EQ(Device::fingerprint(), derived);
    EXPECT_EQ(keychain->items().at(item), toBytes(derived));

    // Changing the stored item behind the code's back has no effect on the next answer, so the
    // value is held in memory once it has been settled.
    keychain->update(item, asBytes("changed"));
    EXPECT_EQ(Device::fingerprint(), derived);
}

TEST_F(Fingerprint, ThatIsStoredWinsAndSurvivesALockedKeyring) {
    keychain->add(item, asBytes("known to the server"));
    keychain->failReads(errSecInteractionNotAllowed);
    const LogCapture log;
    EXPECT_EQ(Device::fingerprint(), derived);
    // While the keychain is locked the derived value is only a stand-by. Saving it could overwrite
    // the stored one, so no save may even be attempted.
    EXPECT_THAT(log.texts(), Not(Contains(testing::StartsWith("Saving"))));

    // The stand-by value is not remembered either: as soon as reads work, the stored fingerprint
    // is returned.
    keychain->failReads(errSecSuccess);
    EXPECT_EQ(Device::fingerprint(), "known to the server");
}

TEST(DeviceInfo, DescribesTheDeviceWithWholeUnsignedHours) {
    Configuration host = hostConfiguration();
    host.appVersion = "2.5";
    setHostConfiguration(host);
    // The encoding suffix is expected to be dropped, which turns ru_RU.UTF-8 into ru_RU.
    setenv("LC_ALL", "ru_RU.UTF-8", 1);

    const auto body = DeviceRequestBody::withDeviceInfo();
    EXPECT_EQ(body.deviceFingerprint, Device::fingerprint());
    EXPECT_EQ(body.deviceModel, Device::machineIdentifier());
    EXPECT_THAT(body.osVersion.value(), testing::ContainsRegex("^[0-9]+\\."));
    EXPECT_EQ(body.locale, "ru_RU");
    EXPECT_EQ(body.appVersion, "2.5");

    // POSIX TZ strings count hours west of UTC as positive, so EAST-5:45 is ahead of UTC and
    // WEST3:30 is behind it. The body drops both minutes and sign: +5:45 gives 5 and -3:30 gives
    // 3.
    for (const auto& [zone, hours] : {std::pair("UTC0", 0), {"EAST-5:45", 5}, {"WEST3:30", 3}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(DeviceRequestBody::withDeviceInfo().timeZoneUTCOffset, hours) << zone;
    }
}

TEST(Keychain, KeepsTheLastTextAndRepairsItsEncoding) {
    EXPECT_EQ(Keychain::retrievePassword("service", "account").text, std::nullopt);
    Keychain::savePassword("service", "account", "first");
    // The byte 0xff can't occur in valid UTF-8, so it comes back as the replacement character
    // U+FFFD. The same read shows that the second save replaced the first.
    Keychain::savePassword("service", "account", "second\xff");
    EXPECT_EQ(Keychain::retrievePassword("service", "account").text, "second\uFFFD");
}

// Replies inside evaluate(), before it returns, which lets the tests run without waiting. Each
// prompt leaves its reason behind, so the size of the list tells how often the user was asked.
struct FakeReader final : BiometricAuthenticator {
    BiometryType availableType() override { return BiometryType::touchID; }
    void evaluate(const std::string& reason, Reply reply) override {
        reasons.push_back(reason);
        reply(matches, error);
    }

    bool matches = true;
    std::optional<Error> error;
    std::vector<std::string> reasons;
};

struct RememberedPassword : WithMemoryKeychain {
    // The reader member is declared further down but is still initialized before this constructor
    // body runs.
    RememberedPassword() { BiometricAuthenticator::install(reader); }

    // Returns the result only if it is the alternative asked for; an empty optional means some
    // other outcome. The callback writes to a local by reference, so it must run before
    // retrievePassword returns, as it does with FakeReader.
    template <class Case>
    static std::optional<Case> retrieve() {
        std::optional<Case> outcome;
        Biometry::retrievePassword("account", [&](const Biometry::BiometryResult& result) {
            if (const auto* found = std::get_if<Case>(&result)) outcome = *found;
        });
        return outcome;
    }

    const std::shared_ptr<FakeReader> reader = std::make_shared<FakeReader>();
};

TEST_F(RememberedPassword, IsTheLastOneStoredUntilItIsRemoved) {
    Biometry::store("111111", "account");
    Biometry::store("222222", "account");
    Biometry::store("333333", "other");
    EXPECT_EQ(retrieve<Biometry::Retrieved>().value().password.view(), "222222");

    Biometry::removePassword("account");
    EXPECT_TRUE(retrieve<Biometry::Missing>());
    // Two retrievals but one prompt: a missing password is noticed before the reader is asked.
    EXPECT_THAT(reader->reasons, testing::ElementsAre(localized("access_to_pin")));
}

TEST_F(RememberedPassword, IsWithheldWhenTheCheckDoesNotSucceed) {
    using enum BiometricError::Code;
    Biometry::store("111111", "account");
    reader->matches = false;
    // A failed match that comes without an error still has to be reported, here with a general
    // text.
    EXPECT_EQ(retrieve<Error>().value(), SigvoError::pinRetrievingError("Undefined error"));

    for (const auto code : {appCancel, systemCancel, userCancel, userFallback}) {
        reader->error = BiometricError(code);
        EXPECT_TRUE(retrieve<Biometry::Canceled>());
    }
    // A code outside the four cancellations is a real failure, and the original BiometricError
    // stays reachable inside the reported error.
    reader->error = BiometricError(authenticationFailed);
    EXPECT_TRUE(retrieve<Error>().value().as<BiometricError>());
}

TEST_F(RememberedPassword, AsksNobodyWhenTheKeyringFails) {
    // A cancellation by the keychain itself counts like one at the reader, while any other read
    // failure, such as the locked keyring below, becomes an error.
    keychain->failReads(errSecUserCanceled);
    EXPECT_TRUE(retrieve<Biometry::Canceled>());
    keychain->failReads(errSecInteractionNotAllowed);
    EXPECT_EQ(retrieve<Error>().value(), SigvoError::pinRetrievingError("The keyring is locked. (-25308)"));
    EXPECT_THAT(reader->reasons, SizeIs(0));
}

}  // namespace
}  // namespace penvale::test
