/*
 * Starts programs with fork and exec, feeds them their input through a pipe and collects their
 * exit status once. A launch registers its body under a name during static initialization;
 * starting it runs the test program again with that name in the environment, where `runLaunchOr`
 * finds the body and runs it in place of the tests.
 */
#include "support/Processes.h"

#include <array>
#include <csignal>
#include <cstdlib>
#include <map>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Files.h"
#include "support/Environment.h"

namespace penvale::test {
namespace {

constexpr int couldNotRun = 127;

// A static inside the function exists as soon as the first launch registers, whatever the order in
// which source files are initialized.
std::map<std::string, std::function<void()>>& launches() {
    static std::map<std::string, std::function<void()>> bodies;
    return bodies;
}

void require(bool succeeded, const char* step) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), step);
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& input) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    require(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
    const FileDescriptor reading(ends[0]);
    const FileDescriptor writing(ends[1]);
    // The whole input is written before there is a reader, so it must fit into the pipe's buffer.
    require(write(writing.get(), input.data(), input.size()) == std::ssize(input), "write");

    id_ = fork();
    require(id_ >= 0, "fork");
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 survives exec, while both ends of the pipe close. The program thus
    // reaches the end of its input once the parent has closed its end too.
    dup2(reading.get(), STDIN_FILENO);
    execvp(arguments.front(), arguments.data());
    // Leaves without running the exit handlers and destructors that the child copied from the
    // parent.
    _exit(couldNotRun);
}

ChildProcess::~ChildProcess() {
    // An id of 0 means that the child has been waited for. Passing 0 to kill would signal the
    // test's own process group.
    if (id_ == 0) return;
    kill(id_, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    succeeds();
}

bool ChildProcess::succeeds() {
    return waitStatus() == 0;
}

bool ChildProcess::isKilled() {
    return waitStatus() == W_EXITCODE(0, SIGKILL);
}

std::optional<int> ChildProcess::waitStatus() {
    // Clearing the id lets only the first wait see the status. After it, `succeeds` and `isKilled`
    // both return false.
    const pid_t id = std::exchange(id_, 0);
    int status = 0;
    if (id == 0 || TEMP_FAILURE_RETRY(waitpid(id, &status, 0)) != id) return std::nullopt;
    return status;
}

Launch::Launch(std::string name, std::function<void()> body) : name_(std::move(name)) {
    launches().emplace(name_, std::move(body));
}

ChildProcess Launch::start(const std::filesystem::path& program) const {
    // The path is resolved here because in the child /proc/self/exe would name env.
    return ChildProcess({"env", "PENVALE_TEST_LAUNCH=" + name_, "PENVALE_TEST_HOME=" + home().string(),
                         std::filesystem::canonical(program)});
}

int Launch::runLaunchOr(int (*program)()) {
    const char* name = std::getenv("PENVALE_TEST_LAUNCH");
    if (!name) return program();
    launches().at(name)();
    return testing::UnitTest::GetInstance()->Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace penvale::test
