#include "keys/Device.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include <sys/utsname.h>

#include "core/Bytes.h"
#include "core/Immortal.h"
#include "core/Localization.h"
#include "core/Locked.h"
#include "core/Log.h"
#include "keys/Keychain.h"
#include "model/RequestBodies.h"
#include "platform/Clock.h"
#include "platform/HostConfiguration.h"
#include "platform/Identifiers.h"

namespace penvale {
namespace {

constexpr const char* fingerprintAccount = "penvale.device.fingerprint";

/// Its texts are empty when the system does not tell.
utsname systemNames() {
    utsname names{};
    uname(&names);
    return names;
}

std::chrono::seconds offsetFromUTC() {
    const auto now = static_cast<std::time_t>(Clock::shared()->deviceTime().time_since_epoch().count());
    std::tm local{};
    tzset();
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string derivedFingerprint() {
    const auto vendor = Device::deviceIdentifier();
    if (!vendor) return {};
    const std::string identifier = *vendor + '/' + Device::machineIdentifier();
    log(OSLog::unmanaged, "The device's identifier: " + identifier);
    return hexadecimal(sha256(asBytes(identifier)));
}

struct Fingerprint {
    std::string text;
    bool isFinal = false;
};

Fingerprint computedFingerprint() {
    const std::string service = hostConfiguration().bundleIdentifier;
    if (service.empty()) return {"", true};

    const auto [stored, status] = Keychain::retrievePassword(service, fingerprintAccount);
    const std::string text = stored ? *stored : derivedFingerprint();
    log(OSLog::unmanaged, "The device's fingerprint: " + text);

    // A keyring that could not be read may hold another fingerprint, and that is the one the server knows.
    const bool isMissing = status == errSecItemNotFound;
    if (isMissing && !text.empty()) Keychain::savePassword(service, fingerprintAccount, text);
    return {text, stored || isMissing};
}

}  // namespace

bool Device::isSecureEnlaveAvailable() {
    static const bool isAvailable = [] {
        log(OSLog::security, "Checking if SecureEnclave is available for " + machineIdentifier());
        log(OSLog::security, "SecureEnclave is not available");
        return false;
    }();
    return isAvailable;
}

std::string Device::fingerprint() {
    static Immortal<Locked<Fingerprint>> known;
    return known->with([](Fingerprint& fingerprint) {
        if (!fingerprint.isFinal) fingerprint = computedFingerprint();
        return fingerprint.text;
    });
}

std::string Device::appVersion() {
    return hostConfiguration().appVersion;
}

std::optional<std::string> Device::deviceIdentifier() {
    return identifierForVendor();
}

std::string Device::machineIdentifier() {
    return systemNames().machine;
}

DeviceRequestBody DeviceRequestBody::withDeviceInfo() {
    return {.deviceFingerprint = Device::fingerprint(),
            .osVersion = systemNames().release,
            .deviceModel = Device::machineIdentifier(),
            .locale = currentLocaleIdentifier(),
            .timeZoneUTCOffset = std::abs(offsetFromUTC() / std::chrono::hours(1)),
            .appVersion = Device::appVersion()};
}

}  // namespace penvale
