#include "sandbox/State.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/Bytes.h"
#include "sandbox/Keys.h"
#include "sandbox/Samples.h"

namespace penvale::sandbox {

double now() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::string Account::addOperation(const Operation& operation) {
    operations.push_back({operation, newIdentifier("operation"), now()});
    return operations.back().id;
}

Account& State::account(const std::string& uid) {
    const auto found = accounts.find(uid);
    if (found == accounts.end()) throw Refusal(404, "requested_user_not_found", "Unknown user");
    return found->second;
}

Device& State::device(const std::string& kid) {
    const auto found = std::ranges::find(devices, kid, &Device::kid);
    if (found == devices.end()) throw Refusal(404, "key_not_found", "Unknown key");
    return *found;
}

std::shared_ptr<const StoredDocument> State::document(const std::string& id) const {
    const auto found = documents.find(id);
    if (found == documents.end()) throw Refusal::unknown("document");
    return found->second;
}

Account& State::addAccount(const std::optional<std::string>& userName) {
    const auto uid = newIdentifier("user");
    auto& added = accounts[uid] = {.uid = uid, .userName = userName};
    if (hasSamples) {
        for (const auto& operation : sampleOperations()) added.addOperation(operation);
    }
    return added;
}

Device& State::addDevice(const std::string& uid, const std::string& name) {
    account(uid).record(Event::deviceRegistered, "Registered the device " + name);
    const auto issuedAt = std::floor(now());
    devices.push_back({.kid = newIdentifier("key"),
                       .uid = uid,
                       .name = name,
                       .state = "Created",
                       .notBefore = issuedAt,
                       .notAfter = issuedAt + enrolment.keyLifetime,
                       .keyFlags = enrolment.keyFlags,
                       .authKey = newSecret(),
                       .confirmKey = newSecret()});
    return devices.back();
}

std::string State::addDocument(std::string id, Document document) {
    const auto documentHash = hexadecimal(sha256(asBytes(document.content)));
    const auto snippetHash = hexadecimal(sha256(asBytes(document.snippet)));
    documents[id] = std::make_shared<StoredDocument>(std::move(document), id, documentHash, snippetHash);
    return id;
}

}  // namespace penvale::sandbox
