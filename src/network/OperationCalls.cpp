/*
 * Implements the calls that list, describe, sign and confirm a user's operations. Each one builds
 * a signed request to the user's server, sends it and decodes the reply into records, all within
 * `owning`, so that a throw while building becomes the call's result and the authentication key is
 * released in either case. The GET calls carry their filters in the query, and the POST calls
 * carry the approval as JSON.
 */
#include "core/Text.h"
#include "network/ServerCall.h"

namespace penvale {

Future<std::vector<SigvoOperation>> APIInteractor::getOperationsList(const SigvoUser& user,
                                                                     const std::optional<std::string>& operationType,
                                                                     const std::optional<std::string>& operationId,
                                                                     KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting operations list");
    // The lambda captures the parameters by reference, so it has to run before this method
    // returns. What must outlive that, such as the member name in `decodeList`, is moved into the
    // later step.
    return owning(authKeyHandle, [&] {
        std::vector<URLQueryItem> query;
        // An absent filter leaves its item out altogether, whereas an empty string would still be
        // sent, as "type=".
        if (operationType) query.push_back({"type", operationType});
        if (operationId) query.push_back({"opid", operationId});
        auto request = signedRequest(Method::get, {"v1", "operations"}, user, authKeyHandle, query);
        return decodeList<SigvoOperation>(send(std::move(request)), "operations");
    });
}

Future<std::vector<SigvoOperationInfo>> APIInteractor::getOperationsInfo(const SigvoUser& user,
                                                                         std::optional<double> interval,
                                                                         const std::optional<std::string>& operationId,
                                                                         KeyDataHandle authKeyHandle) {
    return owning(authKeyHandle, [&] {
        std::vector<URLQueryItem> query;
        // The server gets whole seconds: 2.5 is sent as "3". A value such as NaN makes
        // `wholeSeconds` throw, and no request is sent.
        if (interval) query.push_back({"interval", std::to_string(wholeSeconds(*interval))});
        if (operationId) query.push_back({"opid", operationId});
        auto request = signedRequest(Method::get, {"v1.1", "operations", "info"}, user, authKeyHandle, query);
        // The array stands under the same member name as in the plain list, though the records
        // differ.
        return decodeList<SigvoOperationInfo>(send(std::move(request)), "operations");
    });
}

Future<SigvoOperationsHistory> APIInteractor::getOperationsHistory(const SigvoUser& user, std::int64_t count,
                                                                   std::optional<std::int64_t> bookmark,
                                                                   const std::vector<std::int64_t>& operationCodes,
                                                                   KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting operations history");
    return owning(authKeyHandle, [&] {
        std::vector<std::string> codes;
        codes.reserve(operationCodes.size());
        // The codes become one query item rather than one for each: 4 and 7 give
        // "OperationCodes=4,7". The comma survives because the endpoint's encoding leaves it
        // alone.
        for (const std::int64_t code : operationCodes) codes.push_back(std::to_string(code));

        std::vector<URLQueryItem> query{{"Count", std::to_string(count)}};
        if (bookmark) query.push_back({"Bookmark", std::to_string(*bookmark)});
        // Without codes the item is left out, since an empty list would be sent as
        // "OperationCodes=".
        if (!codes.empty()) query.push_back({"OperationCodes", joined(codes, ",")});
        auto request = signedRequest(Method::get, {"v1", "history"}, user, authKeyHandle, query);
        return decodeRecord<SigvoOperationsHistory>(send(std::move(request)));
    });
}

Future<std::vector<SigvoSignResult>> APIInteractor::signDocuments(const SigvoApproveRequest& approveRequest,
                                                                  KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Signing/declining documents");
    return owning(authKeyHandle, [&] {
        // The request object is the whole body, and the user inside it supplies both the server's
        // address and the signature.
        auto request = signedPost({"v1", "operations", "sign"}, approveRequest, approveRequest.user, authKeyHandle);
        return decodeList<SigvoSignResult>(send(std::move(request)), "results");
    });
}

Future<void> APIInteractor::confirmOperation(const SigvoApproveRequest& approveRequest, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Confirming operation");
    return owning(authKeyHandle, [&] {
        // Unlike for signing, the operation travels as a string: the very text that `hmac` covers.
        const std::map<std::string, std::string> body{
            {"approvedOperation", encodeJson(approveRequest.approvedOperation)},
            {"hmac", approveRequest.hmac},
        };
        // Success is the status alone, as the reply's body is dropped.
        return ignoreBody(send(signedPost({"v1", "operations", "confirm"}, body, approveRequest.user, authKeyHandle)));
    });
}

}  // namespace penvale
