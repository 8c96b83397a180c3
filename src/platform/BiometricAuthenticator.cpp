#include "platform/BiometricAuthenticator.h"

#include "core/Immortal.h"
#include "core/Localization.h"
#include "core/Locked.h"

namespace penvale {
namespace {

std::string_view textKey(BiometricError::Code code) {
    switch (code) {
        case BiometricError::Code::authenticationFailed: return "biometry_failed";
        case BiometricError::Code::notAvailable: return "biometry_not_available";
        default: return "canceled";
    }
}

class NoBiometry final : public BiometricAuthenticator {
public:
    BiometryType availableType() override { return BiometryType::none; }
    void evaluate(const std::string&, Reply reply) override {
        reply(false, BiometricError(BiometricError::Code::notAvailable));
    }
};

Locked<std::shared_ptr<BiometricAuthenticator>>& installed() {
    static Immortal<Locked<std::shared_ptr<BiometricAuthenticator>>> authenticator(std::make_shared<NoBiometry>());
    return *authenticator;
}

}  // namespace

BiometricError::BiometricError(Code code) : std::runtime_error(localizedError(textKey(code))), code_(code) {}

std::shared_ptr<BiometricAuthenticator> BiometricAuthenticator::shared() {
    return installed().load();
}

std::shared_ptr<BiometricAuthenticator> BiometricAuthenticator::install(
    std::shared_ptr<BiometricAuthenticator> authenticator) {
    return installed().exchange(std::move(authenticator));
}

}  // namespace penvale
