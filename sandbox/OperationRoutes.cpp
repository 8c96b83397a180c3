/*
 * Lists an account's operations, takes decisions on them and pages through its history. The
 * listings turn stored operations into JSON, while `confirm` and `sign` both hand their approval
 * to `acceptApproval`, which checks the MAC, then the documents and then the operation. State
 * changes only after those checks, and a refusal leaves them by exception. A decided operation
 * disappears from `listOperations`, and `listInformation` goes on to show its outcome.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Text.h"
#include "sandbox/Authorization.h"
#include "sandbox/Keys.h"
#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

// In seconds: 24 * 3600 = 86400, which is added to the time of creation.
constexpr double operationLifetime = 24 * 3600;

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

/// An item that the query lacks lets everything pass.
bool passes(const std::optional<std::string>& filter, const std::string& value) {
    // An empty item is still a filter: "opid=" lets only an empty identifier pass.
    return !filter || filter == value;
}

// The listing sends this text and `decideOperation` compares it, so an approval has to repeat it
// character for character.
std::string captionText(const Operation& operation) {
    return keysAndValues(operation.caption).dump();
}

Json operationRecord(const State& state, const StoredOperation& operation) {
    auto documents = Json::array();
    for (const auto& id : operation.documentIds) documents.push_back(documentRecord(*state.document(id)));
    return {{"description",
             {{"type", operation.type}, {"caption", captionText(operation)}, {"description", operation.description}}},
            {"expiresAt", operation.createdAt + operationLifetime},
            {"documentCount", documents.size()},
            {"transactionId", operation.id},
            {"documents", documents}};
}

HttpReply listOperations(const Call& call) {
    const auto type = call.request.query("type");
    const auto id = call.request.query("opid");
    auto records = Json::array();
    for (const auto& operation : call.account().operations) {
        // Filters add up: with both items in the query, an operation has to match the type and the
        // identifier.
        if (operation.decision || !passes(type, operation.type) || !passes(id, operation.id)) continue;
        records.push_back(operationRecord(call.state, operation));
    }
    return jsonReply({{"operations", std::move(records)}});
}

// Once the operation is decided, a document that the decision names in neither list is postponed
// and stays pending. A document in both lists counts as approved, because that list is looked up
// first.
Json actionRecord(const StoredOperation& operation, const std::string& documentId) {
    Json record{{"id", operation.id + '-' + documentId}, {"documentId", documentId}};
    if (!operation.decision) {
        record.update({{"status", "Considering"}, {"state", "Pending"}});
    } else if (contains(operation.decision->confirmedDocumentIds, documentId)) {
        record.update({{"status", "Approved"}, {"state", "Executed"}});
    } else if (contains(operation.decision->declinedDocumentIds, documentId)) {
        record.update({{"status", "Declined"}, {"state", "Executed"}});
    } else {
        record.update({{"status", "Postponed"}, {"state", "Pending"}});
    }
    return record;
}

Json informationRecord(const StoredOperation& operation) {
    Json record{{"id", operation.id},    {"type", operation.type},           {"description", operation.description},
                {"state", "Challenged"}, {"createdAt", operation.createdAt}, {"actions", Json::array()}};
    for (const auto& id : operation.documentIds) record["actions"].push_back(actionRecord(operation, id));
    if (const auto& decision = operation.decision) {
        // Declined means that at least one document was declined and none confirmed. One confirmed
        // document among several declined ones makes the operation "Confirmed", and so does a
        // decision with two empty lists.
        const bool isDeclined = decision->confirmedDocumentIds.empty() && !decision->declinedDocumentIds.empty();
        record["state"] = isDeclined ? "Declined" : "Confirmed";
        record["confirmedAt"] = operation.decidedAt;
    }
    return record;
}

HttpReply listInformation(const Call& call) {
    const auto interval = call.integerQuery("interval");
    // An interval of 60 keeps the operations of the last 60 seconds. Without one the bound is 0,
    // which no time after the epoch falls below.
    const auto earliest = interval ? now() - static_cast<double>(*interval) : 0;
    const auto id = call.request.query("opid");
    auto records = Json::array();
    for (const auto& operation : call.account().operations) {
        if (operation.createdAt >= earliest && passes(id, operation.id)) {
            records.push_back(informationRecord(operation));
        }
    }
    return jsonReply({{"operations", std::move(records)}});
}

/// The identifiers of one of an approval's lists. The person must have seen the documents as the server holds them.
std::vector<std::string> documentIds(const State& state, const Json& approved, const char* list) {
    std::vector<std::string> ids;
    // A list that is left out counts as empty, so an approval may hold only confirmed or only
    // declined documents.
    for (const auto& entry : approved.value(list, Json::array())) {
        const auto document = state.document(entry.at("id"));
        // Both hashes have to match. One wrong entry rejects the whole approval, since the
        // exception leaves before anything is stored.
        if (entry.at("documentHash") != document->documentHash || entry.at("snippetHash") != document->snippetHash) {
            throw Refusal::invalidInput("The hashes are not the document's");
        }
        ids.push_back(document->id);
    }
    return ids;
}

// The caller must have set `operationId`, which is dereferenced unchecked. An operation can be
// decided once, and the tests precede the assignments, so a refused approval leaves it open.
void decideOperation(Account& account, const Approval& approval, const Json& approved) {
    const auto operation = std::ranges::find(account.operations, *approval.operationId, &StoredOperation::id);
    if (operation == account.operations.end()) throw Refusal::unknown("operation");
    if (operation->decision) throw Refusal::wrongOperation("The operation is decided already");

    // Naming a foreign document is refused, but leaving out one of the operation's own is not: it
    // then shows as postponed.
    const auto belongs = [&](const std::string& id) { return contains(operation->documentIds, id); };
    if (approved.at("type") != operation->type || approved.at("caption") != captionText(*operation) ||
        !std::ranges::all_of(approval.confirmedDocumentIds, belongs) ||
        !std::ranges::all_of(approval.declinedDocumentIds, belongs)) {
        throw Refusal::invalidInput("The approval does not describe the operation");
    }
    operation->decision = approval;
    operation->decidedAt = now();
}

Approval acceptApproval(const Call& call, const std::string& text, const std::string& mac) {
    // The MAC covers the device's prefix and the text exactly as passed in, so it is checked
    // before parsing. JSON that was parsed and written out again could differ in its bytes.
    if (mac != macText(call.device->confirmKey, macPrefix(*call.device) + text)) {
        throw Refusal::invalidHmac("The approval's MAC is wrong");
    }
    const auto approved = Json::parse(text);
    // The JSON library reads 12.0 as a floating-point number, so that is refused as well as 12.5.
    if (!approved.at("timeStamp").is_number_integer()) throw Refusal::invalidInput("The time stamp is not whole");

    Approval approval{.kid = call.device->kid,
                      .confirmedDocumentIds = documentIds(call.state, approved, "confirmedDocuments"),
                      .declinedDocumentIds = documentIds(call.state, approved, "declinedDocuments"),
                      .text = text};
    // An approval without "id" belongs to no stored operation. It skips the checks against one,
    // but is still recorded in the history and among the approvals.
    if (approved.contains("id")) {
        approval.operationId = approved["id"].get<std::string>();
        decideOperation(call.account(), approval, approved);
    }
    call.account().record(Event::approvalAccepted, "Accepted a decision from " + call.device->name);
    call.state.approvals.push_back(approval);
    return approval;
}

HttpReply confirm(const Call& call) {
    const auto body = call.json();
    // Here the approved operation is a string that contains JSON, so the MAC applies to the
    // client's own text.
    acceptApproval(call, body.at("approvedOperation"), body.at("hmac"));
    return {};
}

HttpReply sign(const Call& call) {
    const auto body = call.json();
    // Here the approved operation is a nested JSON value, so the MAC applies to its dump, which
    // has no whitespace between tokens. The client has to compute its MAC over the same
    // serialisation.
    const auto approval = acceptApproval(call, body.at("approvedOperation").dump(), body.at("hmac"));
    auto results = Json::array();
    // Declined documents get no result. `originalRefId` ties each new signature identifier to its
    // document.
    for (const auto& id : approval.confirmedDocumentIds) {
        results.push_back({{"refId", newIdentifier("signature")}, {"originalRefId", id}, {"status", "Completed"}});
    }
    return jsonReply({{"results", results}});
}

/// Oldest first. A record's identifier is its place, and the bookmark is the identifier of the last one given.
HttpReply listHistory(const Call& call) {
    const auto count = call.integerQuery("Count").value_or(0);
    if (count < 1) throw Refusal::invalidInput("Count has to be positive");
    const auto codes = split(call.request.query("OperationCodes").value_or(""), ',');
    auto bookmark = call.integerQuery("Bookmark").value_or(0);

    auto records = Json::array();
    std::int64_t id = 0;
    std::int64_t totalCount = 0;
    for (const auto& record : call.account().history) {
        // Counts records that the filter skips too, so a record keeps its identifier whichever
        // codes are asked for.
        ++id;
        const auto code = static_cast<int>(record.event);
        if (!codes.empty() && !contains(codes, std::to_string(code))) continue;
        // Precedes the page's limits, so the total covers matching records before the bookmark and
        // beyond the page as well.
        ++totalCount;
        // If records 2, 5 and 7 match and Count is 2, the first reply holds 2 and 5 with bookmark
        // 5, and a call with that bookmark gives 7. When no record is left, the bookmark comes
        // back unchanged.
        if (id <= bookmark || std::ssize(records) == count) continue;
        records.push_back({{"id", id}, {"operationCode", code}, {"text", record.text}, {"date", record.date}});
        bookmark = id;
    }
    return jsonReply({{"records", records}, {"totalCount", totalCount}, {"bookmark", bookmark}});
}

}  // namespace

std::vector<Route> operationRoutes() {
    return {
        {"GET", "/v1/operations", listOperations},   {"GET", "/v1.1/operations/info", listInformation},
        {"POST", "/v1/operations/confirm", confirm}, {"POST", "/v1/operations/sign", sign},
        {"GET", "/v1/history", listHistory},
    };
}

}  // namespace penvale::sandbox
