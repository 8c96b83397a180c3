#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <penvale/PushNotificationsData.h>
#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoCertificate.h>
#include <penvale/SigvoDevice.h>
#include <penvale/SigvoDocument.h>
#include <penvale/SigvoEndpoint.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoOperationInfo.h>
#include <penvale/SigvoOperationsHistory.h>
#include <penvale/SigvoParams.h>
#include <penvale/SigvoQRCode.h>
#include <penvale/SigvoSignResult.h>
#include <penvale/SigvoSignServerParams.h>
#include <penvale/SigvoUser.h>

#include "core/Future.h"

namespace penvale {

/// Every call of the Sigvo server. No member throws or blocks.
///
/// A future completes on the request queue, with the errors of `replyError`, a `DecodingError`, or
/// `missingRequiredData` for a reply without its list. It has failed already, and nothing is sent, when the request
/// cannot be built: with an `EncodingError`, or with `missingRequiredData` for an identifier that cannot be a path
/// segment and for a time that is not finite or out of range.
///
/// A call owns its `authKeyHandle` and releases it on every path before the callbacks run. A `confirmKeyHandle` or
/// `kInitHandle` stays the caller's; the former is not used after the member has returned.
class APIInteractor {
public:
    APIInteractor() = delete;

    // Policy

    /// A server that does not say, or does not know the question, supports "1.0".
    static Future<std::vector<std::string>> getAvailableAPIVersions(const URL& serviceURL, SigvoEndpoint endpoint);
    static Future<SigvoParams> getSigvoParams(const URL& serviceURL);
    static Future<SigvoSignServerParams> getSigvoSignServerParams(const SigvoUser& user, bool extended,
                                                                  KeyDataHandle authKeyHandle);

    // Registration

    /// Registers this device for a new account or, with `uid`, as a further device of that one. The user holds two open
    /// keys, and is neither stored nor confirmed. Fails with `selfRegistrationIsForbidden` where the policy says so.
    static Future<SigvoUser> createSigvoUser(const URL& serviceURL,
                                             const std::optional<PushNotificationsData>& pushNotificationsData,
                                             const std::string& deviceName,
                                             const std::optional<std::string>& externalId,
                                             const std::optional<std::string>& alias,
                                             const std::optional<std::string>& uid);

    /// As `createSigvoUser`, whatever the policy. `kInitHandle` must stay open until the result is known.
    static Future<SigvoUser> createSigvoUserWithKInit(const SigvoQRCodeKinit& qrCode,
                                                      const std::optional<PushNotificationsData>& pushNotificationsData,
                                                      const std::string& deviceName,
                                                      const std::optional<std::string>& externalId,
                                                      const std::optional<std::string>& alias,
                                                      KeyDataHandle kInitHandle);

    /// What a device says about itself when it registers.
    struct Registration {
        std::optional<PushNotificationsData> pushNotificationsData;
        std::string deviceName;
        std::optional<std::string> externalId;
        std::optional<std::string> alias;
        /// The PUBLICKEYBLOB of the transport key.
        std::optional<Bytes> publicKey;
    };

    static Future<SigvoDevice> registerDeviceWithoutApproval(const URL& on, const Registration& registration);
    static Future<SigvoDevice> registerDeviceWithApproval(const URL& on, const Registration& registration,
                                                          const std::string& uid);
    /// Goes unsigned without `kInitHandle`.
    static Future<SigvoDevice> registerDeviceWithKInit(const URL& on, const Registration& registration,
                                                       const std::string& kid,
                                                       std::optional<KeyDataHandle> kInitHandle);

    // The stored user's standing at the server. Each gives the user as it has stored them.

    /// Completes a registration. Any failure deletes the stored user, and a failure of that takes its place.
    static Future<SigvoUser> confirm(const SigvoUser& user, KeyDataHandle authKeyHandle);

    /// Accepts changes to the account. Fails at once with `keyStatusInvalid` when there are none to accept, and with
    /// `verificationQRValueRequired` when it lacks a code that the user needs.
    static Future<SigvoUser> verify(const SigvoUser& user,
                                    const std::optional<SigvoQRCodeVerification>& verificationQRCode,
                                    KeyDataHandle authKeyHandle, KeyDataHandle confirmKeyHandle);

    /// Fails with the error of any state but `active`: `approveRequired` while the device still waits. A user that
    /// cannot be stored comes back active all the same.
    static Future<SigvoUser> checkApprovalStatus(const SigvoUser& user, KeyDataHandle authKeyHandle);

    static Future<SigvoUser> updateStatus(const SigvoUser& user, KeyDataHandle authKeyHandle);

    // Devices

    static Future<std::vector<SigvoDevice>> listDevices(const SigvoUser& user, KeyDataHandle authKeyHandle);
    /// The record of this very device, or `deviceNotFound`.
    static Future<SigvoDevice> device(const URL& on, const SigvoUser& user, KeyDataHandle authKeyHandle);
    static Future<void> revoke(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle);
    static Future<void> approve(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle);
    static Future<void> reject(const std::string& kid, const SigvoUser& user, KeyDataHandle confirmKeyHandle);

    // Operations

    static Future<std::vector<SigvoOperation>> getOperationsList(const SigvoUser& user,
                                                                 const std::optional<std::string>& operationType,
                                                                 const std::optional<std::string>& operationId,
                                                                 KeyDataHandle authKeyHandle);
    static Future<std::vector<SigvoOperationInfo>> getOperationsInfo(const SigvoUser& user,
                                                                     std::optional<double> interval,
                                                                     const std::optional<std::string>& operationId,
                                                                     KeyDataHandle authKeyHandle);
    static Future<SigvoOperationsHistory> getOperationsHistory(const SigvoUser& user, std::int64_t count,
                                                               std::optional<std::int64_t> bookmark,
                                                               const std::vector<std::int64_t>& operationCodes,
                                                               KeyDataHandle authKeyHandle);
    static Future<std::vector<SigvoSignResult>> signDocuments(const SigvoApproveRequest& approveRequest,
                                                              KeyDataHandle authKeyHandle);
    static Future<void> confirmOperation(const SigvoApproveRequest& approveRequest, KeyDataHandle authKeyHandle);

    // Documents

    static Future<SigvoDocument> getDocumentDescription(const std::string& documentId, const SigvoUser& user,
                                                        KeyDataHandle authKeyHandle);
    static Future<Bytes> getDocumentPreview(const std::string& documentId, const SigvoUser& user,
                                            KeyDataHandle authKeyHandle);
    static Future<SigvoRawPDFData> getDocumentRawPDF(const std::string& documentId,
                                                     std::optional<std::int64_t> pageOffset,
                                                     std::optional<std::int64_t> pageCount, const SigvoUser& user,
                                                     KeyDataHandle authKeyHandle);

    /// Downloads the content into its `cacheFile`, which is whole or as it was. Fails with `downloadingError` when that
    /// cannot be written.
    static Future<std::filesystem::path> getDocumentBinaryData(const std::string& documentId, const SigvoUser& user,
                                                               KeyDataHandle authKeyHandle);

    /// Where a document's content is kept for a user. Throws `filesystem_error` when there can be no cache folder.
    static std::filesystem::path cacheFile(const std::string& documentId, const SigvoUser& user);

    /// Gives the new document's identifier.
    static Future<std::string> uploadDocument(Bytes documentContent, const std::string& title,
                                              const std::optional<std::string>& snippetTemplate,
                                              const std::optional<std::string>& previewTemplate, const SigvoUser& user,
                                              KeyDataHandle authKeyHandle);

    // Certificates

    static Future<SigvoCertificate> createCertificate(const SigvoUser& user,
                                                      const std::map<std::string, std::string>& dn,
                                                      const std::string& templateId, std::int64_t caId,
                                                      KeyDataHandle confirmKeyHandle);
    static Future<std::vector<SigvoCertificate>> listCertificates(const SigvoUser& user, KeyDataHandle authKeyHandle);
    static Future<void> deleteCertificate(const SigvoUser& user, const std::optional<std::string>& sigvoCertificateId,
                                          const std::optional<std::string>& sigvoRequestId,
                                          KeyDataHandle confirmKeyHandle);
    static Future<void> setCertificate(const SigvoUser& user, const std::string& certContent,
                                       KeyDataHandle confirmKeyHandle);
    static Future<void> setCertificateFriendlyName(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                   const std::string& friendlyName, KeyDataHandle authKeyHandle);
    static Future<void> setDefaultCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                              KeyDataHandle authKeyHandle);
    static Future<void> revokeCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                          std::optional<double> revokeAt, CertificateRevokingReason reason,
                                          KeyDataHandle confirmKeyHandle);
    static Future<void> suspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                           std::optional<double> fromTimeStamp, double toTimeStamp,
                                           KeyDataHandle confirmKeyHandle);
    static Future<void> unSuspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                             KeyDataHandle confirmKeyHandle);
};

/// Passes the policy on, or fails with `selfRegistrationIsForbidden`.
Future<SigvoParams> checkSelfRegistration(const Future<SigvoParams>& policy);

}  // namespace penvale
