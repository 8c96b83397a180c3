#pragma once

namespace penvale {

/// Which of the host's root certificates the SDK trusts.
enum class RootCertificateType {
    /// Those under `root-certs/prod` in the bundle folder.
    production,
    /// Those under `root-certs/dev`. It also switches the verification of servers off, and an alert says so. Never ship
    /// it.
    development,
};

}  // namespace penvale
