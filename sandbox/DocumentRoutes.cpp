/*
 * Serves the documents of the sandbox: their description, generated PDF views, stored bytes, and
 * uploads. The read calls look the document up by the identifier in the call. A preview is drawn
 * anew for the requested pages, while a download points at the stored content itself. An upload
 * carries the bytes as its body and their description in a header.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Base64.h"
#include "sandbox/Keys.h"
#include "sandbox/Pdf.h"
#include "sandbox/Routes.h"

namespace penvale::sandbox {
namespace {

constexpr const char* octetStream = "application/octet-stream";

HttpReply pdfReply(const Document& document, std::string_view view, std::int64_t offset, std::int64_t count) {
    const auto total = document.pageCount;
    // Offsets start at 0, and a count that runs past the end is cut, not refused. Of 10 pages,
    // offset 8 with count 5 gives the last 2, while offset 10 is refused.
    if (offset < 0 || offset >= total || count < 1) throw Refusal::invalidInput("The document has no such pages");
    auto pdf = pdfPages(document.title, view, offset, std::min(count, total - offset), total);
    return {.headers = {{"Content-Type", "application/pdf"}, {"Tarvex-TotalPageCount", std::to_string(total)}},
            .body = std::make_shared<std::string>(std::move(pdf))};
}

HttpReply describe(const Call& call) {
    return jsonReply(documentRecord(*call.state.document(call.identifier)));
}

HttpReply preview(const Call& call) {
    const auto document = call.state.document(call.identifier);
    const auto type = call.request.query("type");
    if (type == "printable" && document->hasPrintableView) {
        return pdfReply(*document, "Printable form", 0, document->pageCount);
    }
    if (type == "raw" && document->hasRawView) {
        // Without parameters this gives the whole document. With only an offset of 3, the count
        // defaults to all pages and `pdfReply` cuts it to those that remain.
        return pdfReply(*document, "Original", call.integerQuery("pageOffset").value_or(0),
                        call.integerQuery("pageCount").value_or(document->pageCount));
    }
    throw Refusal::wrongOperation("The document has no such view");
}

HttpReply download(const Call& call) {
    const auto document = call.state.document(call.identifier);
    // The body shares ownership with the document but points at its content, so nothing is copied
    // and the bytes stay alive until the reply is released.
    return {.headers = {{"Content-Type", octetStream}}, .body = {document, &document->content}};
}

HttpReply upload(const Call& call) {
    if (call.request.header("Content-Type") != octetStream) throw Refusal::invalidInput("The body is not plain bytes");
    // A header that is missing or not valid Base64 turns into empty input, on which `parse`
    // throws, so nothing is stored.
    const auto descriptor =
        Json::parse(base64Decoded(call.request.header("DUDE-UPLOAD").value_or("")).value_or(Bytes()));
    Document document{.title = descriptor.at("documentInfo"), .content = call.request.body};
    // The document's own default snippet stays when the descriptor has none.
    document.snippet = descriptor.value("snippetTemplate", document.snippet);
    return jsonReply({{"docId", call.state.addDocument(newIdentifier("document"), std::move(document))}});
}

}  // namespace

Json documentRecord(const StoredDocument& document) {
    return {{"id", document.id},
            {"documentInfo", document.title},
            {"documentHash", document.documentHash},
            {"snippet", document.snippet},
            {"snippetHash", document.snippetHash},
            {"fileSize", document.content.size()},
            {"pageCount", document.pageCount},
            {"isSnippetViewAvailable", document.hasSnippetView},
            {"isPrintableViewAvailable", document.hasPrintableView},
            {"isRawViewAvailable", document.hasRawView}};
}

std::vector<Route> documentRoutes() {
    return {
        {"GET", "/v1/data/*", describe},
        {"GET", "/v1/data/*/preview", preview},
        {"GET", "/v1/data/*/content", download},
        {.method = "POST", .path = "/v1/data", .answer = upload, .signsBody = false},
    };
}

}  // namespace penvale::sandbox
