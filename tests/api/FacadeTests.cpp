/*
 * Tests the Penvale facade: starting it with root certificates, the development mode and its
 * alert, logging, the background timeout and clearing the cache. Most start tests write
 * certificate files below the bundle's root-certs folder, call start, and then look at the
 * RootStore or try to reach a sandbox server. start turns exceptions into a Result, so a failure
 * can be examined like a value. ScriptedHost stands in for the application where the moment of an
 * alert matters.
 */
#include <filesystem>

#include "core/Bytes.h"
#include "core/Text.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/NotificationCenter.h"
#include "provider/ProviderError.h"
#include "provider/RootStore.h"
#include "support/Environment.h"
#include "support/FakeClock.h"
#include "support/HostFixture.h"
#include "support/LogCapture.h"
#include "support/MemoryKeychain.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using enum RootCertificateType;

Result<void> start(RootCertificateType type) {
    return catching([type] { Penvale::initialize(type); });
}

fs::path rootFile(std::string_view path) {
    return Penvale::configuration().bundleFolder / "root-certs" / path;
}

// Makes a real request, so the answer depends on whether the server's certificate is accepted. Any
// failure counts as unreachable.
bool isReachable(const sandbox::Server& server) {
    const URL url = URL::parse(server.serviceURL()).value();
    return await(Penvale::getAvailableAPIVersions, url, SigvoEndpoint::policy).isSuccess();
}

/// A host whose main queue runs, and whose window appears, when the test says so.
class ScriptedHost final : public Application {
public:
    static std::shared_ptr<ScriptedHost> install() {
        auto host = std::make_shared<ScriptedHost>();
        Application::install(host);
        return host;
    }

    void post(std::function<void()> task) override { tasks_.push_back(std::move(task)); }
    bool hasKeyWindow() const override { return hasKeyWindow_; }
    void present(const Notice& notice) override {
        // A notice without a window is lost here, so a caller that wants it seen has to wait for
        // the window.
        if (hasKeyWindow_) alerts.push_back(notice.title);
    }

    void runMainQueue() {
        // The queue is emptied before its tasks run: a task that posts another one does not
        // disturb the loop, and the new task waits for the next run.
        for (const auto& task : std::exchange(tasks_, {})) task();
    }

    void makeWindowKey() {
        // Set before the notification, so that an observer that presents something at once finds a
        // window.
        hasKeyWindow_ = true;
        NotificationCenter::default_().post(Notification::windowDidBecomeKey);
    }

    std::vector<std::string> alerts;

private:
    std::vector<std::function<void()>> tasks_;
    bool hasKeyWindow_ = false;
};

// A file counts if ".crt" occurs anywhere in its path below the type's folder: in a nested file,
// before another suffix, or in the name of a parent folder. A .pem file does not count.
TEST(RootCertificates, AreExactlyTheMatchingFilesOfTheType) {
    const sandbox::Server nested, renamed, insideMatchingFolder, pem, developers;
    writeFile(rootFile("dev/root.crt"), developers.rootCertificate());
    writeFile(rootFile("prod/2031/root.crt"), nested.rootCertificate());
    writeFile(rootFile("prod/root.crt.bak"), renamed.rootCertificate());
    writeFile(rootFile("prod/more.crt.d/root"), insideMatchingFolder.rootCertificate());
    writeFile(rootFile("prod/root.pem"), pem.rootCertificate());
    // The link points to itself, and the walk through the folder has to get past it.
    fs::create_symlink("loop", rootFile("prod/loop"));

    ASSERT_THAT(start(development), Succeeds());
    EXPECT_THAT(RootStore::certificates(), SizeIs(1));
    ASSERT_THAT(start(production), Succeeds());

    for (const auto* server : {&nested, &renamed, &insideMatchingFolder}) EXPECT_TRUE(isReachable(*server));
    EXPECT_FALSE(isReachable(pem));
    // The development start had installed this root, so the production start must have replaced
    // the store's content and not added to it.
    EXPECT_FALSE(isReachable(developers));
}

// The two files fail in different ways: plain words are reported as an unsupported certificate,
// while "AAAA" yields the number of a provider error. A good certificate beside them is still
// installed.
TEST(RootCertificates, EachRefusedFileGivesALineAndTheOthersAreInstalled) {
    const TrustedSandbox server;
    writeFile(rootFile("prod/notes.crt.txt"), "just some words");
    writeFile(rootFile("prod/short.crt"), "AAAA");
    const auto line = [](std::string_view path, const std::string& reason) {
        return "Не удалось установить сертификат " + rootFile(path).string() + " для взаимодействия с сервером. " +
               reason;
    };

    const Error error = start(production).error();

    const auto* failure = error.as<SigvoError>();
    ASSERT_TRUE(failure && failure->kind() == SigvoError::Kind::installingCertificatesError);
    const auto& details = std::get<std::string>(failure->payload());
    EXPECT_THAT(details, Not(EndsWith("\n")));
    // The order of the lines is left open, as the order in which a folder lists its files is not
    // specified.
    EXPECT_THAT(lines(details),
                UnorderedElementsAre(
                    line("prod/notes.crt.txt", SigvoError::unsupportedCertificate().what()),
                    line("prod/short.crt", std::to_string(ProviderError(ProviderError::Code::badEncoding).number()))));
    EXPECT_TRUE(isReachable(server));
}

TEST(RootCertificates, AMissingFolderOrAnUnreadableFileLeavesNobodyTrusted) {
    const TrustedSandbox server;
    // There is no dev folder here, which is no error but empties the store.
    ASSERT_THAT(start(development), Succeeds());
    EXPECT_THAT(RootStore::certificates(), IsEmpty());

    // The store is filled again first; otherwise it would be empty already, and the last check
    // would prove nothing.
    trust(server);
    // The dangling link matches by its name but cannot be read, and this ends the start with an
    // exception instead of a line in a report.
    fs::create_symlink("nowhere", rootFile("prod/broken.crt"));
    EXPECT_THAT(start(production), FailsWithA<fs::filesystem_error>());
    EXPECT_THAT(RootStore::certificates(), IsEmpty());
}

TEST(Start, WithoutADeviceKeyLeavesTheRootStoreAlone) {
    const TrustedSandbox server;
    MemoryKeychain::install()->failReads(errSecInteractionNotAllowed);

    const Error error = start(development).error();

    EXPECT_EQ(error.as<SigvoError>()->kind(), SigvoError::Kind::secureEnclaveError);
    // The one certificate is the sandbox's own. A start that had got as far as the roots would
    // have emptied the store, as there is no dev folder.
    EXPECT_THAT(RootStore::certificates(), SizeIs(1));
}

// The stranger's root is never installed, so reaching it shows that development mode does not
// verify servers. A production start that fails over a bad file must still end that mode.
TEST(Start, ForProductionVerifiesServersAgainEvenWhenItFails) {
    const sandbox::Server stranger;
    ASSERT_THAT(start(development), Succeeds());
    EXPECT_TRUE(isReachable(stranger));

    writeFile(rootFile("prod/bad.crt"), "not a certificate");
    ASSERT_THAT(start(production), Not(Succeeds()));
    EXPECT_FALSE(isReachable(stranger));
}

TEST(Start, ForDevelopmentThatFailsChangesNoMode) {
    const auto host = ScriptedHost::install();
    // The window is there from the beginning and the queue is run below, so an alert that had been
    // requested would show up.
    host->makeWindowKey();
    const sandbox::Server stranger;
    writeFile(rootFile("dev/bad.crt"), "not a certificate");

    ASSERT_THAT(start(development), Not(Succeeds()));
    host->runMainQueue();

    EXPECT_FALSE(isReachable(stranger));
    EXPECT_THAT(host->alerts, IsEmpty());
}

TEST(Start, ForDevelopmentAlertsOnceWhenThereIsAWindow) {
    const auto host = ScriptedHost::install();
    ASSERT_THAT(start(development), Succeeds());
    // The queue runs while there is no window, so the alert has to wait for one. The second
    // notification shows that it does not come again.
    host->runMainQueue();
    host->makeWindowKey();
    host->makeWindowKey();
    EXPECT_THAT(host->alerts, ElementsAre("Режим разработки"));

    ASSERT_THAT(start(production), Succeeds());
    ASSERT_THAT(start(development), Succeeds());
    // With a window present, the new alert still goes through the main queue and is not shown
    // until that runs. The production start adds none, hence two in the end.
    EXPECT_THAT(host->alerts, SizeIs(1));
    host->runMainQueue();
    EXPECT_THAT(host->alerts, SizeIs(2));
}

TEST(Start, LogsTheVersionOnceTheLogIsSwitchedOn) {
    const LogCapture log(LogLevels{});
    EXPECT_THAT(Penvale::version(), MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
    // The text does not have the form checked above, which shows that it is logged as given.
    Penvale::setVersion("7.1 beta");
    ASSERT_THAT(start(production), Succeeds());
    EXPECT_THAT(log.texts(), IsEmpty());

    Penvale::setLogLevel(LogLevels::debug);
    ASSERT_THAT(start(production), Succeeds());
    EXPECT_THAT(log.texts(), IsSupersetOf({"Initializing Penvale SDK", "Version: 7.1 beta"}));
}

using StartedHost = HostFixture;

TEST_F(StartedHost, ForgetsPasswordsAfterTooLongInTheBackground) {
    const auto clock = FakeClock::install();
    const SigvoUser user = registerSigner();
    const auto stayInBackground = [&](double seconds) {
        NotificationCenter::default_().post(Notification::didEnterBackground);
        clock->advance(seconds);
        NotificationCenter::default_().post(Notification::willEnterForeground);
    };
    EXPECT_EQ(Penvale::handlesBackgroundTimeout(), 15);
    // Both stays are longer than the default of 15 seconds, so surviving 39 proves that the new
    // limit of 40 applies, and 41 exceeds it.
    Penvale::setHandlesBackgroundTimeout(40);

    stayInBackground(39);
    EXPECT_TRUE(user.isReadyToSign());
    stayInBackground(41);
    EXPECT_FALSE(user.isReadyToSign());
}

TEST(ClearCache, RemovesEveryEntryAndFollowsNoLink) {
    writeFile(cacheFolder() / "document", "content");
    writeFile(cacheFolder() / "folder/document", "content");
    writeFile(home() / "letters/letter", "content");
    // The link leads to a folder outside the cache: clearing must remove the link itself and leave
    // the letter behind it.
    fs::create_directory_symlink(home() / "letters", cacheFolder() / "link");
    const fs::path folder = cacheFolder();

    Penvale::clearCache();

    // is_empty throws for a missing path, so the folder itself has to remain.
    EXPECT_TRUE(fs::is_empty(folder));
    EXPECT_TRUE(fs::exists(home() / "letters/letter"));
}

TEST(ClearCache, ReportsNothingWhenThereCanBeNoFolder) {
    // A plain file takes the folder's name, so the folder can neither be listed nor created.
    writeFile(home() / "cache", "a file in the folder's place");
    EXPECT_NO_THROW(Penvale::clearCache());
}

}  // namespace
}  // namespace penvale::test
