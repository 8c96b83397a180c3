/*
 * Logs a JSON text and turns its root into key and value rows, with one shared parser behind both
 * entry points.
 */
#include "ui/flows/InfoRows.h"

#include <penvale/CodingErrors.h>

#include "core/Log.h"
#include "model/KeysAndValues.h"

namespace penvale {
namespace {

KeyValueRows parseRows(OSLog category, const std::string& label, const std::string& text) {
    log(category, label + text);
    try {
        const JsonDocument document(text);
        // The rows are built inside the `try`, so a decoding error partway through gives an empty
        // list and not the rows read so far. Exceptions of other types pass on to the caller.
        return KeysAndValues(document.root(), KeysAndValues::NullTexts::refused).rows();
    } catch (const DecodingError&) {
        logError(OSLog::common, "Missing required values");
        return {};
    }
}

}  // namespace

KeyValueRows parseCaption(const std::optional<std::string>& caption) {
    return parseRows(OSLog::common, "Caption: ", caption.value_or(""));
}

KeyValueRows parseProfile(const std::optional<std::string>& profile) {
    return parseRows(OSLog::users, "Profile: ", profile.value_or(""));
}

}  // namespace penvale
