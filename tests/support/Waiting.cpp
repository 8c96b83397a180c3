#include "support/Waiting.h"

#include <chrono>
#include <thread>

namespace penvale::test {
namespace {

using namespace std::chrono_literals;

/// Far longer than anything takes, even under a sanitizer on a busy machine.
constexpr auto patience = 60s;

std::function<void()>& idleWork() {
    static std::function<void()> work = [] { std::this_thread::sleep_for(1ms); };
    return work;
}

}  // namespace

void waitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("Gave up waiting for a condition");
        idleWork()();
    }
}

void setIdleWork(std::function<void()> work) {
    idleWork() = std::move(work);
}

}  // namespace penvale::test
