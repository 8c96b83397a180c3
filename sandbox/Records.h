#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <penvale/Bytes.h>

// What the sandbox keeps. States and types are the words of the wire, so that it shares no table with the client.

namespace penvale::sandbox {

/// Titles and values, as a caption or a profile shows them.
using Rows = std::vector<std::pair<std::string, std::string>>;

struct Policy {
    bool selfRegistrationEnabled = true;
    bool externalLoginRequired = false;
    bool keyActivationRequired = false;
    std::int64_t activationCodeLength = 6;
};

/// The key flag that puts the device's fingerprint into every MAC.
constexpr std::uint32_t fingerprintFlag = 0x1;

/// The two key flags that demand a password. Only a confirmation key carries them.
constexpr std::uint32_t passwordPolicyFlags = 0x60;

/// What a device gets when it registers.
struct Enrolment {
    std::uint32_t keyFlags = fingerprintFlag;

    /// The state once the device has confirmed its registration. A further device waits in "ApproveRequired" instead.
    std::string state = "Active";

    /// In seconds. Below zero gives keys that have expired already.
    double keyLifetime = 365 * 24 * 3600;
};

struct Device {
    std::string kid;
    std::string uid;
    std::string name;
    std::optional<std::string> alias;
    std::string fingerprint;
    std::string state;
    double notBefore = 0;
    double notAfter = 0;
    std::uint32_t keyFlags = 0;
    Bytes authKey;
    Bytes confirmKey;
    bool needsApproval = false;

    /// Present while verification has to bring the nonce of a QR code.
    std::optional<Bytes> verificationNonce;
};

/// Every account can read every document. Its printable and raw views are made up: each page says "Page 2 of 5".
struct Document {
    std::string title = "Document";
    std::string snippet = "<p>Snippet</p>";
    std::int64_t pageCount = 1;
    bool hasSnippetView = true;
    bool hasPrintableView = true;
    bool hasRawView = true;

    /// What a download gives.
    std::string content = "Content";
};

struct Operation {
    std::string type = "SignDocument";
    std::string description = "Sign documents";
    Rows caption;
    std::vector<std::string> documentIds;
};

/// A decision whose MAC was right.
struct Approval {
    std::string kid;

    /// Absent when documents were signed outside an operation.
    std::optional<std::string> operationId;
    std::vector<std::string> confirmedDocumentIds;
    std::vector<std::string> declinedDocumentIds;

    /// The JSON text that the MAC covered.
    std::string text;
};

/// A request until a certificate is installed for it, which gives it its `cid`.
struct Certificate {
    std::string rid;
    std::optional<std::string> cid;
    std::int64_t caId = 0;
    std::map<std::string, std::string> dn;
    std::string content;
    std::optional<std::string> friendlyName;
    std::string state;
    double notBefore = 0;
    double notAfter = 0;
    bool isDefault = false;
};

}  // namespace penvale::sandbox
