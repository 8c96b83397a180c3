#include "sandbox/Server.h"

#include "core/Locked.h"
#include "sandbox/HttpListener.h"
#include "sandbox/Keys.h"
#include "sandbox/QRTexts.h"
#include "sandbox/Routes.h"
#include "sandbox/Samples.h"
#include "sandbox/Script.h"
#include "sandbox/TlsIdentity.h"

namespace penvale::sandbox {

class Server::Implementation {
public:
    explicit Implementation(const Options& options)
        : tls(makeTlsIdentity(options.hasWrongHostName ? "DNS:elsewhere.example" : "IP:127.0.0.1,DNS:localhost")),
          listener(*tls.context, [this](const HttpRequest& request) { return handle(request); }) {}

    ~Implementation() { script.close(); }

    TlsIdentity tls;
    Locked<State> state;
    Locked<std::vector<Exchange>> exchanges;
    Script script;

    /// Last, so that its threads have ended before the rest goes.
    HttpListener listener;

private:
    HttpListener::Answer handle(const HttpRequest& request) {
        const auto index = exchanges.with([&](auto& all) {
            all.push_back({request});
            return all.size() - 1;
        });
        const auto fault = script.awaitFault(request.target);
        const auto reply =
            fault.substitute ? *fault.substitute : state.with([&](State& state) { return answer(state, request); });
        if (fault.delivery == Delivery::whole || fault.delivery == Delivery::cutOff) {
            exchanges.with([&](auto& all) {
                all[index].status = reply.status;
                all[index].reason = reply.reason;
            });
        }
        return {reply, fault.delivery};
    }
};

Server::Server(const Options& options) : implementation_(std::make_unique<Implementation>(options)) {
    implementation_->state.with([&](State& state) {
        state.serviceURL = serviceURL();
        state.hasSamples = options.hasSamples;
        if (!options.hasSamples) return;
        for (const auto& [id, document] : sampleDocuments()) state.addDocument(id, document);
    });
}

Server::~Server() = default;

std::string Server::serviceURL() const {
    return "https://127.0.0.1:" + std::to_string(implementation_->listener.port());
}

std::string Server::rootCertificate() const {
    return implementation_->tls.rootPEM;
}

void Server::setPolicy(const Policy& policy) {
    implementation_->state.with([&](State& state) { state.policy = policy; });
}

void Server::setEnrolment(const Enrolment& enrolment) {
    implementation_->state.with([&](State& state) { state.enrolment = enrolment; });
}

std::string Server::addAccount(const std::string& userName) {
    return implementation_->state.with([&](State& state) { return state.addAccount(userName).uid; });
}

void Server::setProfile(const std::string& uid, const Rows& rows) {
    implementation_->state.with([&](State& state) { state.account(uid).profile = rows; });
}

Device Server::addDevice(const std::string& uid, const std::string& name, const std::string& deviceState) {
    return implementation_->state.with([&](State& state) {
        auto& added = state.addDevice(uid, name);
        added.state = deviceState;
        return added;
    });
}

void Server::setDeviceState(const std::string& kid, const std::string& deviceState) {
    implementation_->state.with([&](State& state) { state.device(kid).state = deviceState; });
}

void Server::requireVerification(const std::string& kid, bool needsQRCode) {
    implementation_->state.with([&](State& state) {
        auto& device = state.device(kid);
        device.state = "NotVerified";
        device.verificationNonce = needsQRCode ? std::optional(newSecret()) : std::nullopt;
    });
}

std::string Server::addDocument(Document document) {
    return implementation_->state.with(
        [&](State& state) { return state.addDocument(newIdentifier("document"), std::move(document)); });
}

std::string Server::addOperation(const std::string& uid, const Operation& operation) {
    return implementation_->state.with([&](State& state) { return state.account(uid).addOperation(operation); });
}

std::string Server::kinitQR(const std::string& uid, const std::optional<std::string>& activationCode) {
    return implementation_->state.with([&](State& state) { return issueKinitQR(state, uid, activationCode); });
}

std::string Server::verificationQR(const std::string& kid) const {
    return implementation_->state.with([&](State& state) { return sandbox::verificationQR(state, state.device(kid)); });
}

std::string Server::newDeviceQR(const std::string& kid) const {
    return sandbox::newDeviceQR(device(kid));
}

void Server::script(Fault fault, std::string targetPart) {
    implementation_->script.add(std::move(fault), std::move(targetPart));
}

void Server::release() {
    implementation_->script.release();
}

std::vector<Exchange> Server::requests() const {
    return implementation_->exchanges.load();
}

std::vector<Approval> Server::approvals() const {
    return implementation_->state.with([](State& state) { return state.approvals; });
}

std::vector<Device> Server::devices() const {
    return implementation_->state.with(
        [](State& state) { return std::vector(state.devices.begin(), state.devices.end()); });
}

Exchange Server::lastRequest() const {
    return implementation_->exchanges.with([](const auto& all) { return all.at(all.size() - 1); });
}

Device Server::device(const std::string& kid) const {
    return implementation_->state.with([&](State& state) { return state.device(kid); });
}

}  // namespace penvale::sandbox
