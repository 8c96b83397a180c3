#pragma once

#include <string>

namespace penvale {

/// What the server needs to sign documents on the user's behalf.
struct SigvoSignParams {
    std::string signTemplateId;
    std::string certId;
    /// Of the certificate's key at the server. It is sent inside the approval and never logged.
    std::string pinCode;

    bool operator==(const SigvoSignParams&) const = default;
};

enum class SigvoSignMode {
    online,   ///< The SDK sends the approval.
    offline,  ///< The SDK only hands the approval to the host.
};

}  // namespace penvale
