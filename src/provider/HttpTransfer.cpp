#include "provider/HttpTransfer.h"

#include <algorithm>
#include <limits>
#include <new>

#include <strings.h>

#include "core/Bytes.h"
#include "core/Text.h"
#include "provider/GostEngine.h"

namespace penvale {
namespace {

constexpr const char* userAgent = "UrlRetriever (Mozilla MSIE 6 Win 2000)";
constexpr const char* protocols = "http,https";
constexpr long maximumRedirects = 10;
constexpr std::size_t largestUnannouncedBody = 1024;

/// How much room a reply gets on its word alone. Beyond that it has to grow into it.
constexpr curl_off_t largestReservation = curl_off_t{256} << 20;

void check(CURLcode code) {
    if (code != CURLE_OK) throw HttpTransfer::Failure{code};
}

void check(CURLMcode code) {
    if (code != CURLM_OK) check(code == CURLM_OUT_OF_MEMORY ? CURLE_OUT_OF_MEMORY : CURLE_FAILED_INIT);
}

/// libcurl would send what follows a line end as a further line, and drop what follows a NUL.
const char* singleLine(const std::string& text, CURLcode otherwise) {
    using namespace std::string_view_literals;
    if (text.find_first_of("\r\n\0"sv) != std::string::npos) check(otherwise);
    return text.c_str();
}

bool startsInAnyCase(const std::string& text, std::string_view start) {
    return strncasecmp(text.c_str(), start.data(), start.size()) == 0;
}

CURL* makeHandle() {
    if (!loadGostEngine()) check(CURLE_SSL_ENGINE_NOTFOUND);
    static const CURLcode initialization = curl_global_init(CURL_GLOBAL_DEFAULT);
    check(initialization);
    CURL* curl = curl_easy_init();
    if (!curl) check(CURLE_FAILED_INIT);
    return curl;
}

}  // namespace

template <class Value>
void HttpTransfer::set(CURLoption option, Value value) {
    check(curl_easy_setopt(curl_.get(), option, value));
}

template <void (HttpTransfer::*receive)(ByteView)>
std::size_t HttpTransfer::deliver(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    try {
        (self.*receive)(asBytes({bytes, count}));
        return count;
    } catch (const std::bad_alloc&) {
        self.isOutOfMemory_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
}

HttpTransfer::HttpTransfer(const std::string& url, Bytes& header, Bytes& body)
    : header_(header), body_(body), curl_(makeHandle()) {
    set(CURLOPT_URL, singleLine(url, CURLE_URL_MALFORMAT));
    set(CURLOPT_DEFAULT_PROTOCOL, "https");
    set(CURLOPT_PROTOCOLS_STR, protocols);
    set(CURLOPT_USERAGENT, userAgent);
    // The server's error code is the reason phrase, which later versions do not have.
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1});

    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, maximumRedirects);
    // What set out under TLS stays under it: a body may hold a certificate's PIN, and a reply what is to be signed.
    set(CURLOPT_REDIR_PROTOCOLS_STR, startsInAnyCase(url, "http://") ? protocols : "https");
    // Turned into a GET, a moved POST could succeed without having done anything.
    set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_301 | CURL_REDIR_POST_302});

    // Signal handlers belong to the host. libcurl sends with MSG_NOSIGNAL, under TLS too.
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise neither the time-out nor a stop could end a transfer that waits for a name server.
    set(CURLOPT_QUICK_EXIT, 1L);

    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_HEADERFUNCTION, &deliver<&HttpTransfer::receiveHeader>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &deliver<&HttpTransfer::receiveBody>);
    set(CURLOPT_WRITEDATA, this);
}

void HttpTransfer::setTimeout(std::uint64_t seconds) {
    // libcurl counts the milliseconds in an `int`.
    constexpr std::uint64_t longest = std::numeric_limits<int>::max() / 1000;
    set(CURLOPT_TIMEOUT, static_cast<long>(std::min(seconds, longest)));
}

void HttpTransfer::addHeaders(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        // libcurl states the length of what it really sends, which is nothing once a redirect has asked for a GET.
        if (!startsInAnyCase(line, "Content-Length:")) addHeader(singleLine(line, CURLE_BAD_FUNCTION_ARGUMENT));
    }
}

void HttpTransfer::addHeader(const char* line) {
    curl_slist* list = curl_slist_append(requestHeaders_.get(), line);
    if (!list) check(CURLE_OUT_OF_MEMORY);
    if (!requestHeaders_) requestHeaders_.reset(list);
}

void HttpTransfer::setMethod(const std::string& method, ByteView body) {
    if (method != "POST") return set(CURLOPT_CUSTOMREQUEST, singleLine(method, CURLE_BAD_FUNCTION_ARGUMENT));

    // Given a null pointer, libcurl would read the body from standard input.
    set(CURLOPT_POSTFIELDS, body.empty() ? "" : asText(body).data());
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    // A name without a value is not sent. It keeps libcurl from calling the body a form.
    addHeader("Content-Type:");
    if (body.size() > largestUnannouncedBody) addHeader("Expect: 100-continue");
}

void HttpTransfer::trustOnly(std::string rootCertificates) {
    set(CURLOPT_CAINFO, nullptr);
    set(CURLOPT_CAPATH, nullptr);
    curl_blob roots{rootCertificates.data(), rootCertificates.size(), CURL_BLOB_COPY};
    set(CURLOPT_CAINFO_BLOB, &roots);
}

void HttpTransfer::trustAnybody() {
    set(CURLOPT_SSL_VERIFYPEER, 0L);
    set(CURLOPT_SSL_VERIFYHOST, 0L);
}

std::uint32_t HttpTransfer::run(const std::stop_token& stop) {
    set(CURLOPT_HTTPHEADER, requestHeaders_.get());

    // Unlike `curl_easy_perform`, a multi handle can be woken from another thread.
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi) check(CURLE_OUT_OF_MEMORY);
    check(curl_multi_add_handle(multi.get(), curl_.get()));
    const ScopeGuard remove([&] { curl_multi_remove_handle(multi.get(), curl_.get()); });
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });

    for (int running = 1; running > 0;) {
        if (stop.stop_requested()) check(CURLE_ABORTED_BY_CALLBACK);
        check(curl_multi_perform(multi.get(), &running));
        // libcurl shortens the wait to its own next deadline.
        if (running > 0) check(curl_multi_poll(multi.get(), nullptr, 0, std::numeric_limits<int>::max(), nullptr));
    }

    int furtherMessages = 0;
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &furtherMessages);
    if (isOutOfMemory_) check(CURLE_OUT_OF_MEMORY);
    check(outcome ? outcome->data.result : CURLE_FAILED_INIT);
    // libcurl takes a reply that breaks off among its headers for a whole one with an empty body.
    if (isInsideHeader_) check(CURLE_PARTIAL_FILE);

    long status = 0;
    check(curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status));
    return static_cast<std::uint32_t>(status);
}

void HttpTransfer::receiveHeader(ByteView line) {
    append(header_, line);
    if (asText(line).starts_with("HTTP/")) isInsideHeader_ = true;
    if (trimmed(asText(line)).empty()) isInsideHeader_ = false;
}

void HttpTransfer::receiveBody(ByteView bytes) {
    if (body_.empty()) {
        curl_off_t announced = -1;
        curl_easy_getinfo(curl_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        body_.reserve(std::clamp<curl_off_t>(announced, 0, largestReservation));
    }
    append(body_, bytes);
}

}  // namespace penvale
