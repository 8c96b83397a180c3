#include <chrono>
#include <csignal>
#include <iostream>
#include <random>

#include <sys/resource.h>

#include "e2e/EarlierUser.h"
#include "platform/Files.h"
#include "support/Environment.h"

namespace penvale::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Users = SigvoUsersManagerNonQual;

/// The victim takes one new user after the other through these.
enum Step { starting, creating, storing, renaming, changingPassword, downloading, stepCount };

constexpr std::array stepNames = {"start", "create", "store", "rename", "change password", "download"};

/// Its size is the number of steps that have returned to the victim.
fs::path progressFile() {
    return home() / "progress";
}

void perform(int step, std::optional<SigvoUser>& user) {
    switch (step) {
        case starting: return startHost();
        case creating: user = createUser(sandboxURL()); return;
        case storing: user = storeUser(*user); return;
        case renaming: return SigvoUsersManager::rename(*user, "Renamed");
        case changingPassword: Users::submitPassword(*user, pin); return Users::changePassword(*user, newPin);
        default: download(*user).value();
    }
}

void killAfter(std::chrono::nanoseconds delay) {
    sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
    const itimerspec setting{.it_value = {delay.count() / std::nano::den, delay.count() % std::nano::den}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &setting, nullptr) != 0) abort();
}

// The first user shows how long the chosen step takes, so that the kill can fall anywhere in the second user's.
const Launch victim("victim", [] {
    using Clock = std::chrono::steady_clock;
    std::random_device random;
    const int chosen = std::uniform_int_distribution(0, stepCount - 1)(random);
    std::chrono::nanoseconds length{};
    std::optional<SigvoUser> user;

    for (int done = 0;; fs::resize_file(progressFile(), ++done)) {
        if (done == stepCount + chosen) {
            killAfter(std::chrono::nanoseconds(std::uniform_int_distribution<std::int64_t>(1, length.count())(random)));
        }
        const auto start = Clock::now();
        perform(done % stepCount, user);
        length = done == chosen ? Clock::now() - start : length;
    }
});

/// What the kill left half done: a file on its way into place, or the journal of a change to the store.
std::size_t unfinishedFiles() {
    std::size_t count = 0;
    for (const fs::path& folder : {dataFolder(), cacheFolder()}) {
        count += std::ranges::count_if(fs::directory_iterator(folder), [](const fs::path& file) {
            return file.filename().string().find("partial") != std::string::npos || file.string().ends_with("-journal");
        });
    }
    return count;
}

/// A step that has returned holds, one that was not begun does not, and the one between may go either way.
void expectEffect(bool holds, Step step, std::int64_t done) {
    if (step == done) return;
    EXPECT_EQ(holds, step < done) << stepNames.at(step) << " after " << done << " steps";
}

void inspect(const SigvoUser& user, std::int64_t done) {
    const bool isConfirmed = user.state == SigvoDevice::State::active;
    expectEffect(isConfirmed, storing, done);
    EXPECT_THAT(user.name, AnyOf("Work", "Renamed"));
    expectEffect(user.name == "Renamed", renaming, done);

    const bool hasNewPin = submit(user, newPin).isSuccess();
    expectEffect(hasNewPin, changingPassword, done);
    EXPECT_NE(submit(user, pin).isSuccess(), hasNewPin);
    if (isConfirmed) {
        EXPECT_THAT(sign(user), Succeeds());
    }

    // Only the cache can serve a user who is not stored.
    SigvoUsersManager::delete_(user);
    const auto cached = download(user);
    expectEffect(cached.isSuccess(), downloading, done);
    EXPECT_TRUE(!cached || holdsWholeDocument(cached.value()));
}

const Launch survivor("survivor", [] {
    startHost();
    const auto users = SigvoUsersManager::users();
    auto done = static_cast<std::int64_t>(fs::file_size(progressFile()));
    expectToSign(users.at(0), pin);
    for (const SigvoUser& user : std::span(users).subspan(1)) {
        inspect(user, done);
        done -= stepCount;
    }
    EXPECT_LE(done, storing) << "A stored user is missing";

    EXPECT_TRUE(holdsWholeDocument(download(users.at(0)).value()));
    EXPECT_EQ(unfinishedFiles(), 0);
    Penvale::clearCache();
});

class Kill : public WithEarlierUser {
protected:
    /// Large, so that writing it is a fair share of a download.
    Kill() : WithEarlierUser(1'000'000) {}
};

TEST_F(Kill, AtAnyMomentLosesNothingThatWasAcknowledged) {
    const char* setting = std::getenv("PENVALE_TEST_KILLS");
    const int rounds = setting ? std::stoi(setting) : 12;
    std::array<int, stepCount> kills{};
    std::array<int, stepCount> killsInsideAWrite{};

    for (int round = 0; round < rounds; ++round) {
        writeFile(progressFile(), "");
        ASSERT_TRUE(victim.start().isKilled());
        const auto step = fs::file_size(progressFile()) % stepCount;
        ++kills.at(step);
        killsInsideAWrite.at(step) += unfinishedFiles() > 0;
        ASSERT_TRUE(survivor.start().succeeds()) << "Killed in " << stepNames.at(step);
    }
    for (int step = 0; step < stepCount; ++step) {
        std::cout << stepNames.at(step) << ": " << kills.at(step) << " kills, " << killsInsideAWrite.at(step)
                  << " of them inside a write\n";
    }
}

const Launch dieWhileCaching("dieWhileCaching", [] {
    startHost();
    const rlimit partOfTheDocument{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &partOfTheDocument);
    std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
    download(earlierUser());
});

TEST_F(Kill, WhileADownloadIsWrittenLeavesNothingThatIsServedOrPilesUp) {
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(dieWhileCaching.start().isKilled());
        EXPECT_EQ(unfinishedFiles(), 1);
    }
    EXPECT_TRUE(holdsWholeDocument(download(earlierUser()).value()));
    EXPECT_EQ(unfinishedFiles(), 0);
}

}  // namespace
}  // namespace penvale::test
