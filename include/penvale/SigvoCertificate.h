#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <penvale/RawValue.h>

namespace penvale {

/// A certificate or a certificate request of a user, as the server describes it.
struct SigvoCertificate {
    enum class CertificateType { certificate, request };
    enum class CertificateState {
        registration,
        pending,
        accepted,
        rejected,
        active,
        outOfOrder,
        null,
        hold,
        revoked,
        notValid
    };

    CertificateType type = CertificateType::certificate;
    std::optional<std::string> sigvoCertificateId;
    std::optional<std::string> sigvoRequestId;
    std::int64_t caID = 0;
    /// The certificate or request itself. The SDK does not parse it.
    std::string content;
    std::optional<std::string> friendlyName;
    CertificateState state = CertificateState::null;
    /// The components of the distinguished name.
    std::map<std::string, std::string> dn;
    double notBefore = 0;
    double notAfter = 0;
    bool isDefault = false;
};

template <>
inline constexpr auto rawValues<SigvoCertificate::CertificateType> = std::to_array<std::string_view>({"Crt", "Req"});

template <>
inline constexpr auto rawValues<SigvoCertificate::CertificateState> =
    std::to_array<std::string_view>({"registration", "pending", "accepted", "rejected", "active", "out_of_order",
                                     "null", "hold", "revoked", "not_valid"});

/// The first six reason codes of RFC 5280.
enum class CertificateRevokingReason {
    unspecified = 0,
    keyCompromise = 1,
    caCompromise = 2,
    affiliationChanged = 3,
    superseded = 4,
    cessationOfOperation = 5,
};

constexpr std::int64_t rawValue(CertificateRevokingReason reason) {
    return static_cast<std::int64_t>(reason);
}

template <std::same_as<CertificateRevokingReason> Reason>
constexpr std::optional<Reason> fromRawValue(std::int64_t code) {
    if (code < rawValue(Reason::unspecified) || code > rawValue(Reason::cessationOfOperation)) return std::nullopt;
    return static_cast<Reason>(code);
}

}  // namespace penvale
