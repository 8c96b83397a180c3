#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include <penvale/Bytes.h>

namespace penvale {

/// What one HTTP exchange brought. After a failed transfer `data` and `header` hold what had arrived until then.
struct CSPRetrievingResult {
    /// The body of the final response.
    Bytes data;
    /// The header lines of every response as they arrived, those of interim responses and redirects included.
    Bytes header;
    /// The status of the final response; 0 when the transfer failed.
    std::uint64_t httpCode = 0;
    /// As `errorCode`, but 12030 for a completed transfer without a status.
    std::uint32_t connectionErrorCode = 0;
    /// The WinINet-style code of a failed transfer. Else 0 for the statuses 200 and 301, and any other status itself.
    std::uint32_t errorCode = 0;
};

/// An HTTP/1.1 client that speaks GOST TLS and trusts the certificates of `CSPCertificatesManager` alone.
class CSPURLRetriever {
public:
    CSPURLRetriever() = delete;

    /// Runs one exchange on the calling thread, through up to 10 redirects, and throws nothing.
    ///
    /// Each of `headers` is a line "Name: value"; one with CR, LF or NUL fails the exchange before it starts. Only
    /// "POST" sends `body`. `timeout` bounds the whole transfer, in seconds, and `stop` ends it at once.
    static CSPRetrievingResult retrieve(const std::string& url, const std::vector<std::string>& headers,
                                        const std::string& method, std::optional<ByteView> body, std::uint64_t timeout,
                                        bool shouldVerify, const std::stop_token& stop = {});
};

}  // namespace penvale
