#include "sandbox/Script.h"

#include <algorithm>

namespace penvale::sandbox {

void Script::add(Fault fault, std::string targetPart) {
    const std::lock_guard lock(mutex_);
    entries_.push_back({std::move(fault), std::move(targetPart), releases_});
}

void Script::release() {
    const std::lock_guard lock(mutex_);
    ++releases_;
    changed_.notify_all();
}

void Script::close() {
    const std::lock_guard lock(mutex_);
    isClosed_ = true;
    changed_.notify_all();
}

Fault Script::awaitFault(const std::string& target) {
    std::unique_lock lock(mutex_);
    const auto found = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return target.find(entry.targetPart) != std::string::npos; });
    if (found == entries_.end()) return {};
    const auto entry = std::move(*found);
    entries_.erase(found);

    changed_.wait(lock, [&] { return !entry.fault.isHeld || releases_ > entry.releasesBefore || isClosed_; });
    return isClosed_ ? Fault::drop() : entry.fault;
}

}  // namespace penvale::sandbox
