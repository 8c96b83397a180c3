#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <penvale/Configuration.h>
#include <penvale/LogLevels.h>
#include <penvale/Result.h>
#include <penvale/RootCertificateType.h>
#include <penvale/SigvoEndpoint.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/URL.h>

namespace penvale {

class SigvoAppearance;

/// Starts the SDK and holds its settings. Unless it says otherwise, a member may be called from any thread and at any
/// time. PenvaleSDK.h explains threads and errors.
class Penvale {
public:
    Penvale() = delete;

    /// Describes the host. Call it once, before `initialize` and before any manager.
    static void configure(Configuration configuration);
    static Configuration configuration();

    /// Makes the device's key if there is none, and trusts exactly the PEM files below the type's folder whose relative
    /// path contains ".crt". It never waits for the network.
    ///
    /// Throws `secureEnclaveError` when the keyring is missing or locked, `filesystem_error` for a file that cannot be
    /// read, and `installingCertificatesError`, which names each refused file, once the others are installed.
    static void initialize(RootCertificateType rootCertificateType);

    /// The SDK's version, which `initialize` logs.
    static std::string version();
    static void setVersion(std::string version);

    /// The theme, to be changed in place or assigned; a screen reads it when it is built. Main queue only.
    /// Defined in `Penvale::UI`; include <penvale/ui/SigvoAppearance.h> to use it.
    static SigvoAppearance& appearance();

    /// For how many seconds the host may stay in the background before passwords have to be submitted again: 15 until
    /// it is set.
    static double handlesBackgroundTimeout();
    static void setHandlesBackgroundTimeout(double seconds);

    static void setLogLevel(LogLevels level);

    /// The payload of a scanned QR code of any kind. Throws `qrTypeInvalid` for a text that is none of ours,
    /// `DecodingError` for a malformed payload, and `wrongPassword` for a key that needs no activation code and yet
    /// does not open.
    static AnySigvoQRCode analyzeQR(std::string_view qr);

    /// The payload of a QR code that has to be a `Payload`. Throws `qrTypeInvalid`, whatever is wrong.
    template <SigvoQRCode Payload>
    static Payload analyzeQR(std::string_view qr);

    /// The payload with its key opened by the activation code; one that is activated already comes back as it is.
    /// Throws `wrongPassword`, after which another code may be tried.
    static SigvoQRCodeKinit activate(const SigvoQRCodeKinit& qrCodeKinit, std::string_view code);

    /// Removes the downloaded documents. What cannot be removed stays, unreported.
    static void clearCache();

    /// The API versions that a server offers for a group of calls: "1.0" when it does not say. Calls back on the
    /// request queue, where it may fail with a request error.
    static void getAvailableAPIVersions(const URL& serviceURL, SigvoEndpoint endpoint,
                                        Callback<std::vector<std::string>> callback);

    /// Re-seeds the random generator, later, on the main queue. A failure only goes to the system log.
    static void initRNG();
};

}  // namespace penvale
