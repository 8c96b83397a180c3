#include <penvale/JSON.h>

#include "model/Schemas.h"

namespace penvale {

template <Decodable Record>
Record fromJSON(std::string_view text) {
    return decodeJson<Record>(text);
}

template <Encodable Record>
std::string toJSON(const Record& record) {
    return encodeJson(record);
}

template CaPolicy fromJSON(std::string_view);
template CaPolicy::SubjectNameComponent fromJSON(std::string_view);
template CaPolicy::TemplateInfo fromJSON(std::string_view);
template ProccessingTemplate fromJSON(std::string_view);
template SigvoApproveRequest::ApprovedOperation fromJSON(std::string_view);
template SigvoApproveRequest::ProcessedDocument fromJSON(std::string_view);
template SigvoCertificate fromJSON(std::string_view);
template SigvoDevice fromJSON(std::string_view);
template SigvoDocument fromJSON(std::string_view);
template SigvoNetworkError fromJSON(std::string_view);
template SigvoOperation fromJSON(std::string_view);
template SigvoOperation::Description fromJSON(std::string_view);
template SigvoOperationInfo fromJSON(std::string_view);
template SigvoOperationInfo::Action fromJSON(std::string_view);
template SigvoOperationsHistory fromJSON(std::string_view);
template SigvoOperationsHistory::AuditRecord fromJSON(std::string_view);
template SigvoParams fromJSON(std::string_view);
template SigvoQRCodeNewDevice fromJSON(std::string_view);
template SigvoQRCodeVerification fromJSON(std::string_view);
template SigvoSignParams fromJSON(std::string_view);
template SigvoSignResult fromJSON(std::string_view);
template SigvoSignServerParams fromJSON(std::string_view);

template std::string toJSON(const SigvoApproveRequest&);
template std::string toJSON(const SigvoApproveRequest::ApprovedOperation&);
template std::string toJSON(const SigvoApproveRequest::ProcessedDocument&);
template std::string toJSON(const SigvoDevice&);
template std::string toJSON(const SigvoNetworkError&);
template std::string toJSON(const SigvoOperationInfo&);
template std::string toJSON(const SigvoOperationInfo::Action&);
template std::string toJSON(const SigvoSignParams&);

}  // namespace penvale
