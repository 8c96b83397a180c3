#include "keys/HandlesManager.h"

#include <array>
#include <charconv>

#include "core/Bytes.h"
#include "core/Immortal.h"
#include "core/Log.h"
#include "core/RecordAccess.h"
#include "keys/Cryptor.h"

namespace penvale {
namespace {

std::string cacheKey(HandlesManager::HandleType type, const SigvoUser& user) {
    return hexadecimal(sha256(asBytes(internal(user).storageId + std::string(rawValue(type)))));
}

KeyLease firstLease(KeyDataHandle key) {
    struct Owner {
        explicit Owner(KeyDataHandle owned) : key(owned) {}
        Owner(const Owner&) = delete;
        ~Owner() { release(key); }

        KeyDataHandle key;
    };
    const auto owner = std::make_shared<const Owner>(key);
    return {owner, &owner->key};
}

/// 15 reads "15.0".
std::string withFraction(double number) {
    std::array<char, 32> digits{};
    std::string text(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return text;
}

}  // namespace

HandlesManager& HandlesManager::main() {
    static Immortal<HandlesManager> manager(NotificationCenter::default_());
    return *manager;
}

void HandlesManager::prepare() {
    std::call_once(prepared_, [this] {
        const auto observe = [this](Notification notification, void (HandlesManager::*action)()) {
            return notificationCenter_.addObserver(notification, std::bind_front(action, this));
        };
        terminatingAppObserver_ = observe(Notification::willTerminate, &HandlesManager::clear);
        enterBackgroundObserver_ =
            observe(Notification::didEnterBackground, &HandlesManager::setEnteringBackgroundTime);
        enterForegroundObserver_ =
            observe(Notification::willEnterForeground, &HandlesManager::checkEnteringBackgroundTime);
    });
}

void HandlesManager::add(KeyDataHandle value, HandleType type, const SigvoUser& user) {
    // A host may go on after `Penvale::initialize` has failed half-way. Its keys have to time out all the same.
    prepare();
    handles_.with([&](auto& handles) {
        KeyLease& cached = handles[cacheKey(type, user)];
        if (!cached || *cached != value) cached = firstLease(value);
    });
    log(OSLog::common, "Added " + std::string(rawValue(type)) + " handle for " + user.penvaleKeyId);
}

KeyLease HandlesManager::value(HandleType type, const SigvoUser& user) {
    return handles_.with([key = cacheKey(type, user)](const auto& handles) {
        const auto found = handles.find(key);
        return found == handles.end() ? nullptr : found->second;
    });
}

void HandlesManager::remove(HandleType type, const SigvoUser& user) {
    handles_.with([key = cacheKey(type, user)](auto& handles) { return handles.extract(key); });
    log(OSLog::common, "Removed " + std::string(rawValue(type)) + " handle for " + internal(user).storageId);
}

void HandlesManager::clear() {
    const std::size_t count = handles_.exchange({}).size();
    log(OSLog::common, "All " + std::to_string(count) + " handles are removed");
}

void HandlesManager::setEnteringBackgroundTime() {
    backgroundEnteringTime_.exchange(Clock::shared()->uptime());
    const std::size_t count = handles_.with([](const auto& handles) { return handles.size(); });
    log(OSLog::common,
        std::to_string(count) + " handles will be removed in " + withFraction(handlesBackgroundTimeout()) + " seconds");
}

void HandlesManager::checkEnteringBackgroundTime() {
    const auto entered = backgroundEnteringTime_.load();
    if (entered && Clock::shared()->uptime() - *entered > Seconds(handlesBackgroundTimeout())) clear();
}

}  // namespace penvale
