#pragma once

#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoOperationInfo.h>
#include <penvale/SigvoOperationsHistory.h>
#include <penvale/SigvoSignResult.h>

#include "core/Coding.h"

namespace penvale {

template <>
struct Fields<SigvoDocument> {
    static void of(auto& document, auto& field) {
        field("id", document.id);
        field("documentInfo", document.documentInfo);
        field("documentHash", document.documentHash);
        field("snippet", document.snippet);
        field("snippetHash", document.snippetHash);
        field("fileSize", document.fileSize);
        field("pageCount", document.pageCount);
        field("isSnippetViewAvailable", document.isSnippetViewAvailable);
        field("isPrintableViewAvailable", document.isPrintableViewAvailable);
        field("isRawViewAvailable", document.isRawViewAvailable);
    }
};

template <>
struct Fields<SigvoOperation::Description> {
    static void of(auto& description, auto& field) {
        field("type", description.type);
        field("caption", description.caption);
        field("description", description.description);
    }
};

template <>
struct Fields<SigvoOperation> {
    static void of(auto& operation, auto& field) {
        field("description", operation.description);
        field("expiresAt", operation.expiresAt);
        field("documentCount", operation.documentCount);
        field("transactionId", operation.transactionId);
        field("parameters", operation.parameters);
        field("documents", operation.documents);
    }
};

template <>
struct Fields<SigvoSignParams> {
    static void of(auto& params, auto& field) {
        field("signTemplateId", params.signTemplateId);
        field("certId", params.certId);
        field("pinCode", params.pinCode);
    }
};

template <>
struct Fields<SigvoSignResult> {
    static void of(auto& result, auto& field) {
        field("refId", result.refId);
        field("originalRefId", result.originalRefId);
        field("status", result.status);
        field("error", result.error);
        field("errorDescription", result.errorDescription);
    }
};

template <>
struct Fields<SigvoApproveRequest::ProcessedDocument> {
    static void of(auto& document, auto& field) {
        field("id", document.id);
        field("documentHash", document.documentHash);
        field("snippetHash", document.snippetHash);
        field("reason", document.reason);
    }
};

template <>
struct Fields<SigvoApproveRequest::ApprovedOperation> {
    static void of(auto& operation, auto& field) {
        field("id", operation.id);
        field("type", operation.type);
        field("caption", operation.caption);
        field("parameters", operation.parameters);
        field("confirmedDocuments", operation.confirmedDocuments);
        field("declinedDocuments", operation.declinedDocuments);
        field("timeStamp", operation.timeStamp);
    }
};

template <>
struct Fields<SigvoApproveRequest> {
    static void of(auto& request, auto& field) {
        field("approvedOperation", request.approvedOperation);
        field("hmac", request.hmac);
    }
};

template <>
struct Fields<SigvoOperationInfo::Action> {
    static void of(auto& action, auto& field) {
        field("id", action.id);
        field("documentId", action.documentId);
        field("originalDocumentId", action.originalDocumentId);
        field("status", action.status);
        field("state", action.state);
        field("resultValue", action.resultValue);
        field("error", action.error);
        field("errorDescription", action.errorDescription);
    }
};

template <>
struct Fields<SigvoOperationInfo> {
    static void of(auto& info, auto& field) {
        field("id", info.id);
        field("type", info.type);
        field("description", info.description);
        field("state", info.state);
        field("createdAt", info.createdAt);
        field("confirmedAt", info.confirmedAt);
        field("completedAt", info.completedAt);
        field("externalId", info.externalId);
        field("actions", info.actions);
    }
};

template <>
struct Fields<SigvoOperationsHistory::AuditRecord> {
    static void of(auto& record, auto& field) {
        field("id", record.id);
        field("operationCode", record.operationCode);
        field("text", record.text);
        field("date", record.date);
    }
};

template <>
struct Fields<SigvoOperationsHistory> {
    static void of(auto& history, auto& field) {
        field("records", history.records);
        field("totalCount", history.totalCount);
        field("bookmark", history.bookmark);
    }
};

}  // namespace penvale
