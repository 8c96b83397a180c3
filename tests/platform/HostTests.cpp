/*
 * Checks what the library needs from its host: a serial task queue, the main queue, notifications,
 * the program's name and folders, and atomic file writes. The queue tests use promises and flags
 * to force the moment at which a queue is stopped or destroyed, so that they do not depend on
 * timing. The file tests work below home(), and one of them starts a copy of the test program
 * there to see how it copes without its own file.
 */
#include <atomic>
#include <cstdlib>
#include <numeric>

#include "core/Bytes.h"
#include "core/Ownership.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/HostConfiguration.h"
#include "platform/NotificationCenter.h"
#include "platform/SerialQueue.h"
#include "support/Environment.h"
#include "support/Matchers.h"
#include "support/Processes.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;

TEST(SerialQueue, RunsTasksInOrderAndReportsWhatTheyThrow) {
    SerialQueue queue("test");
    std::vector<int> order;
    std::vector<int> expected(100);
    std::iota(expected.begin(), expected.end(), 0);
    for (const int number : expected) queue.post([&order, number] { order.push_back(number); });

    // This task comes after the hundred others, so once it has reported they have all run, and
    // order can be read without a lock.
    EXPECT_THAT(await(queue.async([] { throw std::range_error("no"); })), FailsWithA<std::range_error>());
    EXPECT_EQ(order, expected);
}

TEST(SerialQueue, StoppingEndsTheRunningTaskAndStartsNoOther) {
    std::atomic<bool> started = false;
    // A plain bool is enough, because it is read after stop(), which has to wait for the running
    // task. The flag started is read while that task runs and must be atomic.
    bool finished = false;
    SerialQueue queue("test");
    queue.post([&] {
        started = true;
        waitUntil([&] { return queue.stopToken().stop_requested(); });
        finished = true;
    });
    queue.post([] { ADD_FAILURE() << "A task ran after the queue was stopped"; });
    // Without this wait, stop() could come before the first task had begun, and finished would
    // stay false.
    waitUntil([&] { return started.load(); });
    queue.stop();
    EXPECT_TRUE(finished);
}

TEST(SerialQueue, MayBeDestroyedByItsOwnTask) {
    auto queue = std::make_unique<SerialQueue>("test");
    const Promise<void> posted;
    const Promise<void> destroyed;
    // The task holds its own copy of destroyed, as it still needs it after the queue is gone. It
    // waits for posted so that post() has returned before the queue is destroyed.
    queue->post([&, destroyed] {
        await(posted);
        queue.reset();
        destroyed.resolve();
    });
    posted.resolve();
    EXPECT_THAT(await(destroyed), Succeeds());
}

TEST(Application, ConsoleMainQueueIsAThreadOfItsOwn) {
    const Promise<std::thread::id> thread;
    onMainQueue([thread] { thread.resolve(std::this_thread::get_id()); });
    EXPECT_NE(await(thread).value(), std::this_thread::get_id());
}

TEST(KeyWindowObserver, ThatDropsItselfIsCalledOnce) {
    int calls = 0;
    std::optional<KeyWindowObserver> observer;
    // The callback destroys its own observer and then still uses its captures, so it has to
    // outlive the observer for the rest of the call.
    observer.emplace([&] {
        observer.reset();
        ++calls;
    });
    NotificationCenter::default_().post(Notification::willEnterForeground);
    EXPECT_EQ(calls, 0);
    NotificationCenter::default_().post(Notification::windowDidBecomeKey);
    NotificationCenter::default_().post(Notification::windowDidBecomeKey);
    EXPECT_EQ(calls, 1);
}

// Runs in the copy that the test below starts. The file is removed first, after which Linux adds "
// (deleted)" to the path in /proc/self/exe; the name must not pick that up.
const Launch outliveOwnFile("outliveOwnFile", [] {
    fs::remove(home() / "program");
    EXPECT_EQ(Configuration().bundleIdentifier, "program");
    EXPECT_TRUE(fs::equivalent(Configuration().bundleFolder, home()));
});

TEST(Configuration, KeepsTheProgramsNameWhenAnUpgradeReplacesItsFile) {
    fs::copy_file("/proc/self/exe", home() / "program");
    EXPECT_TRUE(outliveOwnFile.start(home() / "program").succeeds());
}

TEST(Files, FoldersArePrivateAndMadeAgainWhenMissing) {
    const std::string bundle = hostConfiguration().bundleIdentifier;
    fs::remove_all(cacheFolder());
    EXPECT_EQ(cacheFolder(), home() / "cache" / bundle / "Penvale");
    EXPECT_EQ(fs::status(cacheFolder()).permissions(), fs::perms::owner_all);

    // The XDG rules accept absolute paths only, so a relative one is ignored and the default below
    // home() applies.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(dataFolder(), home() / ".local/share" / bundle);
    EXPECT_EQ(fs::status(dataFolder()).permissions(), fs::perms::owner_all);
}

TEST(Files, FolderThatCannotBeMadeIsAnError) {
    const fs::path folder = cacheFolder();
    fs::remove(folder);
    writeFile(folder, "in the way");
    EXPECT_THROW(cacheFolder(), fs::filesystem_error);

    Configuration configuration = hostConfiguration();
    // The configuration is shared by the whole process, so the guard puts the original back even
    // if a call throws unexpectedly.
    const ScopeGuard restore([original = configuration] { setHostConfiguration(original); });
    // None of these names a folder of its own: the empty one gives the parent itself, the next two
    // climb out of it, and an absolute path replaces it when appended.
    for (const char* identifier : {"", "..", "../other", "/tmp"}) {
        configuration.bundleIdentifier = identifier;
        setHostConfiguration(configuration);
        EXPECT_THROW(dataFolder(), fs::filesystem_error) << identifier;
    }
}

TEST(Files, AtomicWriteReplacesTheFileAndLeavesNothingBesideIt) {
    const fs::path folder = cacheFolder();
    // The new content is much longer than the old, so a partly written file would show.
    const Bytes content(100'000, 7);
    writeFileAtomically(folder / "file", asBytes("old"));
    writeFileAtomically(folder / "file", content);
    EXPECT_EQ(readFile(folder / "file"), content);
    EXPECT_EQ(fs::status(folder / "file").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    fs::create_directory(folder / "folder");
    EXPECT_THROW(writeFileAtomically(folder / "folder", content), fs::filesystem_error);
    EXPECT_THROW(readFile(folder / "folder"), fs::filesystem_error);
    // The two entries are the file and the folder, so neither the successful writes nor the failed
    // one left a temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 2);
}

}  // namespace
}  // namespace penvale::test
