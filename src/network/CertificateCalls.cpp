/*
 * Creates, lists and changes the user's certificates at the server. Every call but the listing
 * fills the fields it needs in a `CertificatesRequestBody` and hands it to `post`, which signs it
 * and sends it to the path that ends in the given word. Calls with an auth key run inside
 * `owning`, which sees to its release, while a confirm key is only borrowed for signing. Creating
 * and listing decode the reply; the others keep nothing but success or failure.
 */
#include "network/ServerCall.h"

namespace penvale {
namespace {

// Building or signing the request may throw, and `attempt` turns that into a failed future, so the
// members that do nothing else risky need no guard of their own. The lambda captures by reference
// and therefore has to run before `post` returns.
Future<Reply> post(std::string_view word, const CertificatesRequestBody& body, const SigvoUser& user,
                   KeyDataHandle key) {
    return attempt([&] { return send(signedPost({"v1", "certificates", word}, body, user, key)); });
}

}  // namespace

Future<SigvoCertificate> APIInteractor::createCertificate(const SigvoUser& user,
                                                          const std::map<std::string, std::string>& dn,
                                                          const std::string& templateId, std::int64_t caId,
                                                          KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Creating certificate");
    // Fields that are not named here stay unset. The named ones have to follow the order in which
    // the struct declares them.
    const CertificatesRequestBody body{.caId = caId, .tid = templateId, .dn = dn};
    return decodeRecord<SigvoCertificate>(post("create", body, user, confirmKeyHandle));
}

Future<std::vector<SigvoCertificate>> APIInteractor::listCertificates(const SigvoUser& user,
                                                                      KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Listing certificates");
    return owning(authKeyHandle, [&] {
        // The listing is a POST as well, but it has no fields to send, so it uses `signedRequest`,
        // which is given no body, in place of `post`.
        auto request = signedRequest(Method::post, {"v1", "certificates", "get"}, user, authKeyHandle);
        return decodeList<SigvoCertificate>(send(std::move(request)), "certificates");
    });
}

Future<void> APIInteractor::deleteCertificate(const SigvoUser& user,
                                              const std::optional<std::string>& sigvoCertificateId,
                                              const std::optional<std::string>& sigvoRequestId,
                                              KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Deleting certificate/request");
    // An absent identifier leaves its field unset, so a call can name a certificate by `cid`, a
    // request by `rid`, or both.
    return ignoreBody(post("delete", {.cid = sigvoCertificateId, .rid = sigvoRequestId}, user, confirmKeyHandle));
}

Future<void> APIInteractor::setCertificate(const SigvoUser& user, const std::string& certContent,
                                           KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Setting certificate");
    return ignoreBody(post("install", {.crt = certContent}, user, confirmKeyHandle));
}

Future<void> APIInteractor::setCertificateFriendlyName(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                       const std::string& friendlyName, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Setting friendly name");
    return owning(authKeyHandle, [&] {
        const CertificatesRequestBody body{.cid = sigvoCertificateId, .friendlyName = friendlyName};
        // A request that cannot be built comes back from `post` as a failed future and not as an
        // exception, and `owning` covers that path as well.
        return ignoreBody(post("friendlyname", body, user, authKeyHandle));
    });
}

Future<void> APIInteractor::setDefaultCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                  KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Setting default");
    return owning(authKeyHandle, [&] {
        // The flag is sent as true and never as false here: the default moves by naming another
        // certificate.
        return ignoreBody(post("default", {.cid = sigvoCertificateId, .isDefault = true}, user, authKeyHandle));
    });
}

Future<void> APIInteractor::revokeCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                              std::optional<double> revokeAt, CertificateRevokingReason reason,
                                              KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Revoking certificate");
    // An absent time goes out as 0 and is not left out. `date` is a double and skips
    // `wholeSeconds`, so 12.5 stays 12.5 in the body, unlike the times of `suspendCertificate`.
    const CertificatesRequestBody body{.cid = sigvoCertificateId, .date = revokeAt.value_or(0), .reason = reason};
    return ignoreBody(post("revoke", body, user, confirmKeyHandle));
}

Future<void> APIInteractor::suspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                               std::optional<double> fromTimeStamp, double toTimeStamp,
                                               KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Suspending certificate");
    // `wholeSeconds` refuses a time that is not finite or out of range. The conversions run before
    // `post` and its own `attempt`, so without this outer one the exception would leave a member
    // that must not throw.
    return attempt([&] {
        // Without a start, the hold is sent with a `holdDate` of 0.
        const std::int64_t from = wholeSeconds(fromTimeStamp.value_or(0));
        const std::int64_t to = wholeSeconds(toTimeStamp);
        const CertificatesRequestBody body{.cid = sigvoCertificateId, .holdDate = from, .unholdDate = to};
        return ignoreBody(post("hold", body, user, confirmKeyHandle));
    });
}

Future<void> APIInteractor::unSuspendCertificate(const SigvoUser& user, const std::string& sigvoCertificateId,
                                                 KeyDataHandle confirmKeyHandle) {
    log(OSLog::network, "Resuming certificate");
    // The identifier is enough to lift a hold; its dates are not repeated.
    return ignoreBody(post("unhold", {.cid = sigvoCertificateId}, user, confirmKeyHandle));
}

}  // namespace penvale
