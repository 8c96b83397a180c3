#pragma once

#include "platform/BiometricAuthenticator.h"

namespace penvale {

/// Biometry through the system's fingerprint service, which has no prompt of its own: ours lies over the key window.
class FingerprintAuthenticator final : public BiometricAuthenticator {
public:
    BiometryType availableType() override;

    /// Replies on the main queue, when the prompt has gone.
    void evaluate(const std::string& reason, Reply reply) override;
};

}  // namespace penvale
