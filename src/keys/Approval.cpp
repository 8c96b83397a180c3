#include "keys/Approval.h"

#include <cmath>

#include <penvale/JSON.h>
#include <penvale/SigvoError.h>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/RecordAccess.h"
#include "keys/Cryptor.h"
#include "keys/Device.h"
#include "platform/TimeManager.h"

namespace penvale {
namespace {

std::vector<SigvoApproveRequest::ProcessedDocument> processed(const std::vector<SigvoDocument>& documents,
                                                              const std::optional<std::string>& reason) {
    std::vector<SigvoApproveRequest::ProcessedDocument> list;
    list.reserve(documents.size());
    for (const SigvoDocument& document : documents) {
        list.push_back({document.id, document.documentHash, document.snippetHash, reason});
    }
    return list;
}

std::string sign(const SigvoApproveRequest::ApprovedOperation& approved, const SigvoUser& user, KeyDataHandle key) {
    const std::string fingerprint = user.keyFlags.fingerprintIsRequired() ? Device::fingerprint() : "";
    const auto mac = Cryptor::hmac(key, asBytes(user.penvaleKeyId + fingerprint + toJSON(approved)));
    if (!mac) throw SigvoError::handleInvalid();
    return base64Encoded(*mac);
}

}  // namespace

SigvoApproveRequest makeApproveRequest(const std::optional<SigvoOperation>& operation,
                                       const std::vector<SigvoDocument>& confirmedDocuments,
                                       const std::vector<SigvoDocument>& declinedDocuments, const SigvoUser& user,
                                       const std::optional<SigvoSignParams>& signParams,
                                       KeyDataHandle confirmKeyHandle) {
    auto request = blankRecord<SigvoApproveRequest>(user);
    auto& approved = request.approvedOperation;
    if (operation) {
        approved.id = operation->transactionId;
        approved.type = operation->description.type;
        approved.caption = operation->description.caption;
    }
    approved.parameters = signParams;
    approved.confirmedDocuments = processed(confirmedDocuments, std::nullopt);
    if (!confirmedDocuments.empty() || !declinedDocuments.empty()) {
        approved.declinedDocuments = processed(declinedDocuments, "Undefined");
    }
    approved.timeStamp = std::llround(TimeManager::main().timeIntervalNow());
    request.hmac = sign(approved, user, confirmKeyHandle);
    return request;
}

}  // namespace penvale
