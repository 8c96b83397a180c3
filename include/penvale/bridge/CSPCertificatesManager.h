#pragma once

#include <cstdint>

#include <penvale/Bytes.h>

namespace penvale {

/// Manages the root certificates by which the SDK trusts a server; the system's own are never used. Each certificate
/// leaves a line in the system log, whatever the log level.
class CSPCertificatesManager {
public:
    CSPCertificatesManager() = delete;

    /// Installs one DER certificate, in the place of an equal one. Returns 0, or the provider's error code.
    static std::uint32_t addCertificate(ByteView certificate);

    /// Removes all that can be removed. Returns whether there was one.
    static bool removeCertificates();
};

}  // namespace penvale
