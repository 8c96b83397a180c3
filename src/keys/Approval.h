#pragma once

#include <optional>
#include <vector>

#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoOperation.h>

namespace penvale {

/// The user's answer as of now, signed with the confirmation key, which stays the caller's. Throws
/// `SigvoError::handleInvalid` when the key is gone, and `EncodingError`.
SigvoApproveRequest makeApproveRequest(const std::optional<SigvoOperation>& operation,
                                       const std::vector<SigvoDocument>& confirmedDocuments,
                                       const std::vector<SigvoDocument>& declinedDocuments, const SigvoUser& user,
                                       const std::optional<SigvoSignParams>& signParams,
                                       KeyDataHandle confirmKeyHandle);

}  // namespace penvale
