#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <penvale/CodingErrors.h>
#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoCertificate.h>
#include <penvale/SigvoDevice.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoNetworkError.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoOperationInfo.h>
#include <penvale/SigvoOperationsHistory.h>
#include <penvale/SigvoParams.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoSignResult.h>
#include <penvale/SigvoSignServerParams.h>

namespace penvale {

template <class T, class... Candidates>
concept OneOf = (std::same_as<T, Candidates> || ...);

template <class T>
concept Codable = OneOf<T, SigvoApproveRequest::ApprovedOperation, SigvoApproveRequest::ProcessedDocument, SigvoDevice,
                        SigvoNetworkError, SigvoOperationInfo, SigvoOperationInfo::Action, SigvoSignParams>;

template <class T>
concept Encodable = Codable<T> || std::same_as<T, SigvoApproveRequest>;

template <class T>
concept Decodable =
    Codable<T> || OneOf<T, CaPolicy, CaPolicy::SubjectNameComponent, CaPolicy::TemplateInfo, ProccessingTemplate,
                        SigvoCertificate, SigvoDocument, SigvoOperation, SigvoOperation::Description,
                        SigvoOperationsHistory, SigvoOperationsHistory::AuditRecord, SigvoParams, SigvoQRCodeKinit,
                        SigvoQRCodeNewDevice, SigvoQRCodeVerification, SigvoSignResult, SigvoSignServerParams>;

/// Reads a record in the server's form; of a QR code, the object under "data". Throws `DecodingError`, and for a QR
/// code also what `Penvale::analyzeQR` throws.
template <Decodable Record>
Record fromJSON(std::string_view text);

/// Writes a record in the server's form; the same value always gives the same bytes. Throws `EncodingError`.
template <Encodable Record>
std::string toJSON(const Record& record);

template <>
SigvoQRCodeKinit fromJSON<SigvoQRCodeKinit>(std::string_view text);

}  // namespace penvale
