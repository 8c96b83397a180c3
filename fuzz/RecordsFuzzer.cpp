/*
 * Takes the word before the first space as the name of a reader and hands the rest to it as JSON.
 * Records that can also be encoded are written, read back and written again, and both texts must
 * match. An unknown name ends the input quietly, and any error but a DecodingError is a finding.
 */
#include <map>

#include <penvale/JSON.h>

#include "core/Text.h"
#include "fuzz/Fuzzing.h"
#include "model/DeviceSchemas.h"
#include "model/KeysAndValues.h"

namespace penvale::test {
namespace {

template <Decodable Record>
void read(std::string_view text) {
    const auto record = fromJSON<Record>(text);
    if constexpr (Encodable<Record>) {
        const std::string written = toJSON(record);
        // Caught here because makeTarget accepts a DecodingError: one that escaped from reading
        // our own output would pass for a malformed input.
        const auto rewritten = catching([&] { return toJSON(fromJSON<Record>(written)); });
        // The comparison is between the two written texts, as the input may differ from them in
        // spacing alone.
        expect(rewritten && rewritten.value() == written, "what is written reads back as it was");
    }
}

void readCaption(std::string_view text) {
    const JsonDocument document(text);
    for (const auto& [title, value] : KeysAndValues(document.root(), KeysAndValues::NullTexts::refused).rows()) {
        expect(utf8String(asBytes(title)) == title && utf8String(asBytes(value)) == value, "a row is UTF-8");
    }
}

/// The records that are not named here are members of these.
const std::map<std::string_view, void (*)(std::string_view)> readers = {
    {"approval", read<SigvoApproveRequest::ApprovedOperation>},
    {"caption", readCaption},
    {"certificate", read<SigvoCertificate>},
    {"device", read<SigvoDevice>},
    {"error", read<SigvoNetworkError>},
    {"history", read<SigvoOperationsHistory>},
    {"info", read<SigvoOperationInfo>},
    {"operation", read<SigvoOperation>},
    {"params", read<SigvoParams>},
    {"policies", read<SigvoSignServerParams>},
    {"result", read<SigvoSignResult>},
    {"state", [](std::string_view text) { decodeJson<DeviceStateResponse>(text); }},
};

}  // namespace

/// An input is the name of a reader, a space and a reply.
Target makeTarget() {
    return [](ByteView input) {
        const std::string_view text = asText(input);
        const auto reader = readers.find(text.substr(0, text.find(' ')));
        if (reader == readers.end()) return;
        // The reader's text starts right after the name, so "device {}" finds "device" and passes
        // on " {}" with its space. A name alone passes on an empty text.
        const auto result = catching([&] { reader->second(text.substr(reader->first.size())); });
        expect(result || result.error().as<DecodingError>(), "only a DecodingError comes out");
    };
}

}  // namespace penvale::test
