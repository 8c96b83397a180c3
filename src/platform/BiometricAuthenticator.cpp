/*
 * Holds the process-wide biometric check, with a stand-by that has no reader, and gives each
 * failure its localized text.
 */
#include "platform/BiometricAuthenticator.h"

#include "core/Localization.h"
#include "platform/Installed.h"

namespace penvale {
namespace {

std::string_view textKey(BiometricError::Code code) {
    switch (code) {
        case BiometricError::Code::authenticationFailed: return "biometry_failed";
        case BiometricError::Code::notAvailable: return "biometry_not_available";
        // The four codes left, `userCancel`, `userFallback`, `systemCancel` and `appCancel`, share
        // one text; `code()` still tells them apart.
        default: return "canceled";
    }
}

class NoBiometry final : public BiometricAuthenticator {
public:
    BiometryType availableType() override { return BiometryType::none; }
    // Replies before it returns, on the caller's thread, so a caller must not hold a lock that its
    // `reply` takes.
    void evaluate(const std::string&, Reply reply) override {
        reply(false, BiometricError(BiometricError::Code::notAvailable));
    }
};

}  // namespace

BiometricError::BiometricError(Code code) : std::runtime_error(localizedError(textKey(code))), code_(code) {}

std::shared_ptr<BiometricAuthenticator> BiometricAuthenticator::shared() {
    return installed<BiometricAuthenticator, NoBiometry>().load();
}

std::shared_ptr<BiometricAuthenticator> BiometricAuthenticator::install(
    std::shared_ptr<BiometricAuthenticator> authenticator) {
    return installed<BiometricAuthenticator, NoBiometry>().exchange(std::move(authenticator));
}

}  // namespace penvale
