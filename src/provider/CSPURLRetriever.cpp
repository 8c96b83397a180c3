/*
 * Performs one HTTP request through libcurl and folds its outcome into a result that holds the
 * reply, its status and two error codes. The transfer is configured first and run last, and it
 * writes the reply straight into the result. A finished run goes through `setStatus`. A transfer
 * failure or a lack of memory arrives as an exception and goes through `setFailure`, so the caller
 * reads codes instead of catching either.
 */
#include <new>

#include <penvale/bridge/CSPURLRetriever.h>

#include "provider/HttpTransfer.h"
#include "provider/RootStore.h"

namespace penvale {
namespace {

// The connection error codes that callers know.
constexpr std::uint32_t notEnoughMemory = 8;
constexpr std::uint32_t timedOut = 12002;
constexpr std::uint32_t internalError = 12004;
constexpr std::uint32_t invalidURL = 12005;
constexpr std::uint32_t unrecognizedScheme = 12006;
constexpr std::uint32_t nameNotResolved = 12007;
constexpr std::uint32_t cannotConnect = 12029;
constexpr std::uint32_t connectionAborted = 12030;
constexpr std::uint32_t invalidAuthority = 12045;
constexpr std::uint32_t invalidResponse = 12152;
constexpr std::uint32_t invalidCertificate = 12169;
constexpr std::uint32_t secureFailure = 12175;
constexpr std::uint32_t proxyNotResolved = 12178;
constexpr std::uint32_t otherFailure = 0x80090020;

// Many libcurl codes share one answer, so the original code cannot be told from the result. A code
// without a case of its own becomes `otherFailure`.
std::uint32_t connectionErrorCode(CURLcode code) {
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL: return unrecognizedScheme;
        case CURLE_FAILED_INIT:
        case CURLE_ABORTED_BY_CALLBACK:
        case CURLE_BAD_FUNCTION_ARGUMENT:
        case CURLE_INTERFACE_FAILED:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_CIPHER: return internalError;
        case CURLE_URL_MALFORMAT: return invalidURL;
        case CURLE_COULDNT_RESOLVE_PROXY: return proxyNotResolved;
        case CURLE_COULDNT_RESOLVE_HOST: return nameNotResolved;
        case CURLE_COULDNT_CONNECT: return cannotConnect;
        case CURLE_PARTIAL_FILE:
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_WRITE_ERROR:
        case CURLE_READ_ERROR:
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return connectionAborted;
        case CURLE_OUT_OF_MEMORY: return notEnoughMemory;
        case CURLE_OPERATION_TIMEDOUT: return timedOut;
        case CURLE_SSL_CONNECT_ERROR: return secureFailure;
        case CURLE_SSL_CERTPROBLEM: return invalidCertificate;
        // The first is libcurl's answer to an empty root store, under which every authority is unknown.
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_PEER_FAILED_VERIFICATION: return invalidAuthority;
        case CURLE_BAD_CONTENT_ENCODING: return invalidResponse;
        default: return otherFailure;
    }
}

void setStatus(CSPRetrievingResult& result, std::uint32_t status) {
    constexpr std::uint32_t ok = 200;
    constexpr std::uint32_t movedPermanently = 301;
    result.httpCode = status;
    // Only 200 and 301 count as success. A 404 puts 404 into all three fields, while a 301 leaves
    // both error codes at 0.
    result.errorCode = status == ok || status == movedPermanently ? 0 : status;
    // For a status of 0 `errorCode` is 0 as well, so of the two error codes only this one shows
    // that no status came.
    result.connectionErrorCode = status == 0 ? connectionAborted : result.errorCode;
}

void setFailure(CSPRetrievingResult& result, CURLcode code) {
    // `httpCode` is left alone here. A time-out, for example, puts 12002 into both error codes.
    result.errorCode = result.connectionErrorCode = connectionErrorCode(code);
}

}  // namespace

CSPRetrievingResult CSPURLRetriever::retrieve(const std::string& url, const std::vector<std::string>& headers,
                                              const std::string& method, std::optional<ByteView> body,
                                              std::uint64_t timeout, bool shouldVerify, const std::stop_token& stop) {
    CSPRetrievingResult result;
    try {
        // The transfer keeps references to both buffers. `result` is declared outside the `try`,
        // so it outlives the transfer and still holds the partial reply when a handler runs.
        HttpTransfer transfer(url, result.header, result.data);
        transfer.setTimeout(timeout);
        transfer.addHeaders(headers);
        // The bytes behind `body` have to stay valid until `run` returns. A missing body is sent
        // like an empty one.
        transfer.setMethod(method, body.value_or(ByteView()));
        if (shouldVerify) {
            transfer.trustOnly(RootStore::pem());
        } else {
            transfer.trustAnybody();
        }
        setStatus(result, transfer.run(stop));
    } catch (const HttpTransfer::Failure& failure) {
        setFailure(result, failure.code);
    } catch (const std::bad_alloc&) {
        // This is for memory that runs out in the code around libcurl. Inside a receiving callback
        // the transfer catches it itself and reports it as a `Failure` with the same code.
        setFailure(result, CURLE_OUT_OF_MEMORY);
    }
    return result;
}

}  // namespace penvale
