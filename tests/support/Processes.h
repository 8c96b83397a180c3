#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace penvale::test {

/// A running program. It is ended when this goes, or the thread that started it.
class ChildProcess {
public:
    /// The program is looked up in PATH, and reads `input` from its standard input.
    explicit ChildProcess(std::vector<std::string> command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Waits for its end, and tells whether it exited with 0.
    bool succeeds();

    /// Waits for its end, and tells whether that was SIGKILL.
    bool isKilled();

private:
    /// Nothing when it has been waited for already.
    std::optional<int> waitStatus();

    pid_t id_ = 0;
};

/// Code that runs as another launch of the host: in a fresh process with the test's home, bundle identifier and bus.
/// Define it at namespace scope, and use `EXPECT_*` in it as in a test. To share a keyring it needs a `PrivateKeyring`.
///
///     const Launch listUsers("listUsers", [] { EXPECT_THAT(StorageManager::users(), SizeIs(1)); });
///     EXPECT_TRUE(listUsers.start().succeeds());
class Launch {
public:
    Launch(std::string name, std::function<void()> body);

    /// `program` is the running one, or a copy of it.
    ChildProcess start(const std::filesystem::path& program = "/proc/self/exe") const;

    /// For `main`: runs the launch that the process was started for, or else `program`. Returns the exit status.
    static int runLaunchOr(int (*program)());

private:
    std::string name_;
};

}  // namespace penvale::test
