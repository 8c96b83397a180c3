#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include <curl/curl.h>

#include <penvale/Bytes.h>

#include "core/Ownership.h"

namespace penvale {

/// One use of libcurl. Every member throws `HttpTransfer::Failure`.
class HttpTransfer {
public:
    struct Failure {
        CURLcode code;
    };

    /// What arrives is appended to `header` and `body`, also when the transfer then fails.
    HttpTransfer(const std::string& url, Bytes& header, Bytes& body);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    /// Zero sets no limit.
    void setTimeout(std::uint64_t seconds);
    void addHeaders(const std::vector<std::string>& lines);

    /// Only "POST" sends `body`, which is not copied.
    void setMethod(const std::string& method, ByteView body);

    /// Accepts only a server whose name and chain hold under these PEM certificates.
    void trustOnly(std::string rootCertificates);
    void trustAnybody();

    /// Returns the status of the final response.
    std::uint32_t run(const std::stop_token& stop);

private:
    template <class Value>
    void set(CURLoption option, Value value);
    void addHeader(const char* line);

    void receiveHeader(ByteView line);
    void receiveBody(ByteView bytes);
    template <void (HttpTransfer::*receive)(ByteView)>
    static std::size_t deliver(char* bytes, std::size_t, std::size_t count, void* transfer);

    Bytes& header_;
    Bytes& body_;
    bool isInsideHeader_ = false;
    bool isOutOfMemory_ = false;
    Owned<curl_slist, curl_slist_free_all> requestHeaders_;
    Owned<CURL, curl_easy_cleanup> curl_;
};

}  // namespace penvale
