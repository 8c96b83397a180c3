#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <penvale/Bytes.h>
#include <penvale/SigvoCertificate.h>

namespace penvale {

/// The body of every call about devices. A call sets the fields that it sends.
struct DeviceRequestBody {
    std::optional<std::string> deviceFingerprint;
    std::optional<std::string> userName;
    std::optional<std::string> alias;
    std::optional<std::string> uid;
    std::optional<std::string> kid;
    std::optional<std::string> pushAddress;
    std::optional<std::int64_t> osType;
    std::optional<std::string> osVersion;
    std::optional<std::string> deviceModel;
    std::optional<std::string> deviceName;
    std::optional<std::string> locale;
    /// Whole hours, without a sign.
    std::optional<std::int64_t> timeZoneUTCOffset;
    std::optional<std::string> appVersion;
    std::optional<Bytes> publicKey;
    std::optional<Bytes> nonce;
    std::optional<Bytes> profileHmac;

    /// A body with the six fields that describe this device. Defined with the keys, which hold the fingerprint.
    static DeviceRequestBody withDeviceInfo();
};

/// The body of every call about certificates. A call sets the fields that it sends.
struct CertificatesRequestBody {
    std::optional<std::int64_t> caId;
    std::optional<std::string> tid;
    std::optional<std::map<std::string, std::string>> dn;
    std::optional<std::string> cid;
    std::optional<std::string> rid;
    std::optional<std::string> friendlyName;
    std::optional<std::string> crt;
    std::optional<bool> isDefault;
    std::optional<double> date;
    std::optional<CertificateRevokingReason> reason;
    std::optional<std::int64_t> holdDate;
    std::optional<std::int64_t> unholdDate;
};

}  // namespace penvale
