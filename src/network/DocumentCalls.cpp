/*
 * Fetches a document's description, preview, raw PDF or content from v1/data, and uploads new
 * documents. Each call to the server builds a signed request inside `owning`, then shapes the
 * reply into a record, bytes, a file path or an identifier. Only the content is written to disk,
 * under a name that `cacheFile` derives from the document and the user, so the same pair leads to
 * the same file again.
 */
#include <penvale/SigvoError.h>

#include "core/Base64.h"
#include "core/Text.h"
#include "network/ServerCall.h"
#include "platform/Files.h"

namespace penvale {
namespace {

namespace fs = std::filesystem;

/// Describes an upload. It travels in a header, since the body is the document itself.
struct UploadingData {
    // Holds the caller's title. `uploadDocument` fills the three fields by position, and since
    // they share one type, a changed order here would swap their values without a compile error.
    std::optional<std::string> documentInfo;
    std::optional<std::string> snippetTemplate;
    std::optional<std::string> previewTemplate;
};

// Takes the reply by value so that its bytes can be moved out. A page count that cannot be parsed
// gives 0, so 0 does not prove that the document is empty.
SigvoRawPDFData rawPDFData(Reply reply) {
    return {parseInteger(reply.headers["Tarvex-TotalPageCount"]).value_or(0), std::move(reply.data)};
}

fs::path saveToCacheFolder(ByteView content, const std::string& documentId, const SigvoUser& user) {
    // The `try` takes in `cacheFile` as well as the write, because a missing cache folder is also
    // reported as a `filesystem_error`. Both end as `downloadingError`; exceptions of other types
    // pass through unchanged.
    try {
        fs::path file = APIInteractor::cacheFile(documentId, user);
        log(OSLog::network, "Caching transaction's binary data to " + file.string());
        writeFileAtomically(file, content);
        return file;
    } catch (const fs::filesystem_error& error) {
        const std::string details = Error(error).localizedDescription();
        logError(OSLog::network, "Unable to store transaction's binary data. " + details);
        throw SigvoError::downloadingError(details);
    }
}

std::string uploadedDocumentId(const Reply& reply) {
    const JsonDocument document(asText(reply.data));
    // The value must be a string: a numeric `docId` such as 17 is not accepted. A failure here
    // fails the upload's future, although the server has already answered.
    return unwrap(document.root(), "docId", &JsonValue::isString).string();
}

}  // namespace

// Gives `encodeJson` the JSON name of each field. The specialization has to come before
// `uploadDocument`, where the template is first used for this type.
template <>
struct Fields<UploadingData> {
    static void of(auto& data, auto& field) {
        field("documentInfo", data.documentInfo);
        field("snippetTemplate", data.snippetTemplate);
        field("previewTemplate", data.previewTemplate);
    }
};

Future<SigvoDocument> APIInteractor::getDocumentDescription(const std::string& documentId, const SigvoUser& user,
                                                            KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting document description");
    return owning(authKeyHandle, [&] {
        return decodeRecord<SigvoDocument>(
            send(signedRequest(Method::get, {"v1", "data", documentId}, user, authKeyHandle)));
    });
}

Future<Bytes> APIInteractor::getDocumentPreview(const std::string& documentId, const SigvoUser& user,
                                                KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting document preview");
    return owning(authKeyHandle, [&] {
        const std::vector<URLQueryItem> query{{"type", "printable"}};
        auto request = signedRequest(Method::get, {"v1", "data", documentId, "preview"}, user, authKeyHandle, query);
        // The conversion takes the reply by value, so the preview is moved out and not copied.
        return SigvoURLSession::shared().perform(std::move(request), [](Reply reply) { return std::move(reply.data); });
    });
}

Future<SigvoRawPDFData> APIInteractor::getDocumentRawPDF(const std::string& documentId,
                                                         std::optional<std::int64_t> pageOffset,
                                                         std::optional<std::int64_t> pageCount, const SigvoUser& user,
                                                         KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Getting document raw PDF");
    return owning(authKeyHandle, [&] {
        // Shares the path of the preview and differs by its type. A page bound is added only when
        // it is set: an offset of 5 and a count of 10 give type=raw, pageCount=10, pageOffset=5,
        // and with neither only the type is sent.
        std::vector<URLQueryItem> query{{"type", "raw"}};
        if (pageCount) query.push_back({"pageCount", std::to_string(*pageCount)});
        if (pageOffset) query.push_back({"pageOffset", std::to_string(*pageOffset)});
        auto request = signedRequest(Method::get, {"v1", "data", documentId, "preview"}, user, authKeyHandle, query);
        return SigvoURLSession::shared().perform(std::move(request), rawPDFData);
    });
}

Future<fs::path> APIInteractor::getDocumentBinaryData(const std::string& documentId, const SigvoUser& user,
                                                      KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Downloading document content");
    return owning(authKeyHandle, [&] {
        // The callback copies the identifier and the user, since it runs when the reply arrives
        // and the caller's references may have ended. An error while saving fails the future that
        // the caller holds.
        return send(signedRequest(Method::get, {"v1", "data", documentId, "content"}, user, authKeyHandle))
            .transformed(
                [documentId, user](const Reply& reply) { return saveToCacheFolder(reply.data, documentId, user); });
    });
}

fs::path APIInteractor::cacheFile(const std::string& documentId, const SigvoUser& user) {
    // The hash gives a name of 64 hexadecimal digits whatever characters the identifiers hold, so
    // none of them can act as a path separator. A document that two users share gets a file for
    // each. A change to this formula would leave files that are already cached unfound.
    return cacheFolder() / hexadecimal(sha256(asBytes(documentId + user.sigvoUserId)));
}

Future<std::string> APIInteractor::uploadDocument(Bytes documentContent, const std::string& title,
                                                  const std::optional<std::string>& snippetTemplate,
                                                  const std::optional<std::string>& previewTemplate,
                                                  const SigvoUser& user, KeyDataHandle authKeyHandle) {
    log(OSLog::network, "Uploading document");
    return owning(authKeyHandle, [&] {
        const std::string description = encodeJson(UploadingData{title, snippetTemplate, previewTemplate});
        // The server expects a MAC that covers neither the document nor its description.
        auto request = signedRequest(Method::post, {"v1", "data"}, user, authKeyHandle);
        // Moves the document into the request to spare a copy; `documentContent` must not be read
        // after this.
        request.setBody(std::move(documentContent), Request::BodyDataType::octetStream);
        // The JSON may hold a title in any script, while a header value has to be plain text on
        // one line. Base64 brings it down to ASCII.
        request.setHeader(base64Encoded(asBytes(description)), Request::HeaderFieldKey::upload);
        return send(std::move(request)).transformed(uploadedDocumentId);
    });
}

}  // namespace penvale
