#pragma once

#include <list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "sandbox/Records.h"

namespace penvale::sandbox {

/// Ends a request with one of the server's error codes.
struct Refusal : std::runtime_error {
    Refusal(int status, std::string code, const std::string& description)
        : runtime_error(description), status(status), code(std::move(code)) {}

    static Refusal invalidInput(const std::string& description) { return {400, "invalid_input", description}; }
    static Refusal wrongOperation(const std::string& description) { return {400, "wrong_operation", description}; }
    static Refusal invalidHmac(const std::string& description) { return {401, "invalid_hmac", description}; }
    static Refusal unknown(const std::string& what) { return {404, "invalid_identifier", "Unknown " + what}; }

    int status;
    std::string code;
};

/// Seconds since 1970.
double now();

struct StoredDocument : Document {
    std::string id;
    std::string documentHash;
    std::string snippetHash;
};

struct StoredOperation : Operation {
    std::string id;
    double createdAt = 0;
    double decidedAt = 0;
    std::optional<Approval> decision;
};

/// The operation codes of the history.
enum class Event { deviceRegistered = 1, deviceRevoked, approvalAccepted, certificateRequested };

struct AuditRecord {
    Event event;
    std::string text;
    double date = 0;
};

struct Account {
    std::string uid;
    std::optional<std::string> userName;
    std::optional<Rows> profile;
    std::vector<StoredOperation> operations;
    std::vector<Certificate> certificates;
    std::vector<AuditRecord> history;

    std::string addOperation(const Operation& operation);
    void record(Event event, std::string text) { history.push_back({event, std::move(text), now()}); }
};

/// The key of a Kinit code, which serves once.
struct ActivationKey {
    std::string uid;
    Bytes key;
};

/// All that the server knows. Its look-ups throw `Refusal`.
struct State {
    std::string serviceURL;
    Policy policy;
    Enrolment enrolment;
    bool hasSamples = false;

    std::map<std::string, Account> accounts;
    std::list<Device> devices;
    std::map<std::string, ActivationKey> activationKeys;
    std::map<std::string, std::shared_ptr<const StoredDocument>> documents;
    std::vector<Approval> approvals;
    std::set<std::string> usedNonces;

    Account& account(const std::string& uid);
    Device& device(const std::string& kid);
    std::shared_ptr<const StoredDocument> document(const std::string& id) const;

    Account& addAccount(const std::optional<std::string>& userName);

    /// In the state "Created", with new keys.
    Device& addDevice(const std::string& uid, const std::string& name);

    std::string addDocument(std::string id, Document document);
};

}  // namespace penvale::sandbox
