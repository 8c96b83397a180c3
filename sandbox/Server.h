#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sandbox/Fault.h"
#include "sandbox/Http.h"
#include "sandbox/Records.h"

namespace penvale::sandbox {

struct Options {
    /// Makes the TLS certificate out to another host than the one in the service URL.
    bool hasWrongHostName = false;

    /// Holds the sample documents, and gives every new account the sample operations.
    bool hasSamples = false;
};

/// A request that the server has read, with its answer. It is on record before the answer goes out.
struct Exchange : HttpRequest {
    /// Zero while the request is held, and for one that is answered with no status line of the server's making.
    int status = 0;

    /// The reason phrase, which for a refusal is the error code.
    std::string reason;
};

/// A stand-in Sigvo server on a free loopback port, with GOST TLS 1.2 and all its state in memory. It listens from its
/// construction to its destruction. Any thread may use it. An identifier that it does not know makes a member throw.
///
/// It checks the "Authorization" MAC with the key that the route calls for, the time step, the nonce, and the MACs of
/// approvals and profiles. Operations, documents, certificates and history are for devices in the state "Active" only.
class Server {
public:
    explicit Server(const Options& options = {});
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    /// "https://127.0.0.1:<port>".
    std::string serviceURL() const;

    /// PEM. Each server has a root of its own.
    std::string rootCertificate() const;

    void setPolicy(const Policy& policy);
    void setEnrolment(const Enrolment& enrolment);

    /// Gives the account's uid. A device that registers by itself gets a new account anyway.
    std::string addAccount(const std::string& userName = "Alice");
    void setProfile(const std::string& uid, const Rows& rows);

    /// A device of the account somewhere else, for instance one that waits in "ApproveRequired".
    Device addDevice(const std::string& uid, const std::string& name, const std::string& deviceState = "Active");

    /// "Active" approves a waiting device from outside, and "Rejected" rejects it.
    void setDeviceState(const std::string& kid, const std::string& deviceState);

    /// Puts the device into "NotVerified".
    void requireVerification(const std::string& kid, bool needsQRCode);

    /// Gives the document's identifier.
    std::string addDocument(Document document);

    /// Gives the transaction identifier. The operation is listed until it is confirmed or declined.
    std::string addOperation(const std::string& uid, const Operation& operation);

    /// The text of a QR code that registers one device for the account.
    std::string kinitQR(const std::string& uid, const std::optional<std::string>& activationCode = std::nullopt);

    /// For a device whose verification needs a QR code.
    std::string verificationQR(const std::string& kid) const;

    /// What a waiting device shows. Its rows are "Device", with the name, and "Key", with the kid.
    std::string newDeviceQR(const std::string& kid) const;

    /// Applies once, to the next request whose target contains `targetPart`. Faults apply in the order of scripting.
    void script(Fault fault, std::string targetPart = {});

    /// Lets go every hold that was scripted so far, whether or not its request has come.
    void release();

    /// These three are in the order of arrival. A revoked device is gone.
    std::vector<Exchange> requests() const;
    std::vector<Approval> approvals() const;
    std::vector<Device> devices() const;

    Exchange lastRequest() const;
    Device device(const std::string& kid) const;

private:
    class Implementation;
    std::unique_ptr<Implementation> implementation_;
};

}  // namespace penvale::sandbox
