#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/Result.h>
#include <penvale/SigvoCertificate.h>
#include <penvale/SigvoUser.h>

namespace penvale {

/// The user's certificates and certificate requests, which the server holds and whose arguments only the server judges.
/// Unless it fails at once, every member calls back on the request queue, where it may fail with a request error.
/// PenvaleSDK.h explains threads and errors.
class SigvoCertificatesManager {
public:
    SigvoCertificatesManager() = delete;

    /// Asks the authority `caId` for a certificate. Fails at once with `handleInvalid`.
    static void createCertificate(const SigvoUser& user, const std::map<std::string, std::string>& dn,
                                  const std::string& templateId, std::int64_t caId,
                                  Callback<SigvoCertificate> callback);

    /// Fails at once with a key error.
    static void listCertificates(const SigvoUser& user, Callback<std::vector<SigvoCertificate>> callback);

    /// Deletes a certificate or a request. Fails at once with `handleInvalid`.
    static void deleteCertificate(const SigvoUser& user, const std::optional<std::string>& sigvoCertificateId,
                                  const std::optional<std::string>& sigvoRequestId, Callback<void> callback);

    /// Installs a certificate that was issued for a request. Fails at once with `handleInvalid`.
    static void setCertificate(const SigvoUser& user, const std::string& certContent, Callback<void> callback);

    /// Fails at once with a key error.
    static void setCertificateFriendlyName(const SigvoUser& user, const std::string& sigvoCertificateId,
                                           const std::string& friendlyName, Callback<void> callback);

    /// Fails at once with a key error.
    static void setDefaultCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                      Callback<void> callback);

    /// Fails at once with `handleInvalid`, or with `EncodingError` for a time stamp that is not finite.
    static void revokeCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                  std::optional<double> revokeAt, CertificateRevokingReason reason,
                                  Callback<void> callback);

    /// Fails at once with `handleInvalid`, or with `missingRequiredData` for a time stamp that cannot be rounded to a
    /// whole number.
    static void suspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                   std::optional<double> from, double to, Callback<void> callback);

    /// Fails at once with `handleInvalid`.
    static void unSuspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                     Callback<void> callback);
};

}  // namespace penvale
