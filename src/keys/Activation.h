#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <penvale/SigvoDevice.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoUser.h>

// Opens the keys that come from the server. Errors are `SigvoError`s.

namespace penvale {

/// The user that the reply to a registration stands for, with two open keys that storing the user frees. The transport
/// key stays the caller's. Throws `keyStatusInvalid`, `missingRequiredData`, `decryptionError`, `wrongPassword` and
/// `keyFlagsCorrupted`, and then leaves no key open.
SigvoUser makeUser(const SigvoDevice& device, std::optional<std::int64_t> transportKeyHandle,
                   std::optional<std::string> externalId);

/// The code with its key opened by `password`; one that is activated already comes back as it is. Throws
/// `wrongPassword`.
SigvoQRCodeKinit activated(SigvoQRCodeKinit code, std::string_view password);

/// Frees the key of a code that is activated.
void freeKeys(const SigvoQRCodeKinit& code);

/// Frees the keys of a user who has not been stored. Does nothing to those that storing has freed already, because no
/// handle is ever given out again.
void freeKeys(const SigvoUser& user);

}  // namespace penvale
