/*
 * Holds the process-wide `Application` and supplies the one for console programs until a host
 * installs another. `shared` and `install` name the same pair of types, so they reach the same
 * slot.
 */
#include "platform/Application.h"

#include <cstdlib>

#include "core/Immortal.h"
#include "platform/Installed.h"
#include "platform/SerialQueue.h"

namespace penvale {
namespace {

SerialQueue& consoleMainQueue() {
    static Immortal<SerialQueue> queue("penvale.main");
    // A static initialiser runs once, so the handler is registered once however many threads call
    // this. The queue is made first and is there when the handler stops it.
    [[maybe_unused]] static const int registered = std::atexit([] { queue->stop(); });
    return *queue;
}

class ConsoleApplication final : public Application {
public:
    void post(std::function<void()> task) override { consoleMainQueue().post(std::move(task)); }
    bool hasKeyWindow() const override { return false; }
    void present(const Notice&) override {}
};

}  // namespace

std::shared_ptr<Application> Application::shared() {
    return installed<Application, ConsoleApplication>().load();
}

std::shared_ptr<Application> Application::install(std::shared_ptr<Application> application) {
    return installed<Application, ConsoleApplication>().exchange(std::move(application));
}

void onMainQueue(std::function<void()> task) {
    // Looks the application up on each call, so tasks posted after an `install` go to the new one.
    Application::shared()->post(std::move(task));
}

}  // namespace penvale
