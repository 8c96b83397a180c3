#include "support/Desktop.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <link.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QWindow>

#include "support/Waiting.h"
#include "ui/kit/Animation.h"

// Qt WebEngine is not built for the sanitizers, Fontconfig keeps its caches to the end, and Qt never deletes the
// gesture recognizer that it makes for a scroller.
extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0";
}

// Qt PDF keeps about a kilobyte of each document that it fails to open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore\nleak:libfontconfig\nleak:libQt6Pdf\nleak:QScroller::grabGesture\n";
}

namespace penvale::test {
namespace {

class DesktopEnvironment : public testing::Environment {
    void SetUp() override { desktop_ = std::make_unique<Desktop>(); }
    void TearDown() override { desktop_.reset(); }

    std::unique_ptr<Desktop> desktop_;
};

[[maybe_unused]] const auto* const environment = testing::AddGlobalTestEnvironment(new DesktopEnvironment);

bool isGraphicsDriver(std::string_view path) {
    constexpr auto marks = std::to_array<std::string_view>({"/dri/", "/libGLX_mesa.", "/libgallium"});
    return std::ranges::any_of(marks, [&](std::string_view mark) { return path.find(mark) != path.npos; });
}

/// Mesa unloads its GL driver when Qt closes the display. What the driver still holds then is referred to only from
/// memory that is gone, so LeakSanitizer takes it for a leak, in a module that it can no longer name and that no
/// suppression can match. Kept loaded, the driver's memory stays reachable from its own data, and every leak of ours is
/// still reported.
void keepGraphicsDriversLoaded() {
    std::vector<std::string> drivers;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            if (isGraphicsDriver(info->dlpi_name))
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &drivers);
    // The loader's lock is not held here, unlike in the walk.
    for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error("No pipe for Xvfb");
    const std::string writingEnd = std::to_string(ends[1]);

    server_ = fork();
    if (server_ < 0) throw std::runtime_error("No process for Xvfb");
    if (server_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // It complains of each display number that is taken.
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execlp("Xvfb", "Xvfb", "-displayfd", writingEnd.c_str(), "-screen", "0", "1280x1024x24", "-dpi", "96",
               "-nolisten", "tcp", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }

    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    if (display == ":") throw std::runtime_error("Xvfb did not start");

    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    for (const char* name : {"QT_QPA_PLATFORMTHEME", "SESSION_MANAGER", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP"}) {
        unsetenv(name);
    }
}

VirtualDisplay::~VirtualDisplay() {
    // Asked to terminate, Xvfb now and then never exits under load. Killed, it leaves its lock file and socket behind,
    // which the next server of that display number takes over. Removing them here could remove that server's own.
    kill(server_, SIGKILL);
    waitpid(server_, nullptr, 0);
}

Desktop::Desktop() {
    if (geteuid() == 0) setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);

    static std::string name = "penvale-test";
    static std::array<char*, 2> arguments{name.data(), nullptr};
    static int argumentCount = 1;
    application_ = std::make_unique<QApplication>(argumentCount, arguments.data());
    QApplication::setQuitOnLastWindowClosed(false);

    setAnimationSpeed(animationSpeed);
    setIdleWork([] {
        runEventLoopOnce();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    runEventLoopOnce();
}

Desktop::~Desktop() {
    runEventLoopOnce();
    keepGraphicsDriversLoaded();
}

void activate(QWidget& window) {
    window.show();
    waitUntil([&] { return window.windowHandle()->isExposed(); });
    window.activateWindow();
    waitUntil([&] { return QApplication::activeWindow() == &window; });
}

HostWindow::HostWindow(QSize size) {
    resize(size);
    activate(*this);
}

void runEventLoopOnce() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace penvale::test
