#include "keys/Certificate.h"

#include <string>
#include <string_view>

#include <penvale/SigvoError.h>

#include "core/Base64.h"
#include "core/Bytes.h"

namespace penvale {
namespace {

std::string without(std::string_view text, std::string_view piece) {
    std::string rest;
    for (auto found = text.find(piece); found != std::string_view::npos; found = text.find(piece)) {
        rest += text.substr(0, found);
        text.remove_prefix(found + piece.size());
    }
    return rest.append(text);
}

}  // namespace

Bytes Certificate::toDER() const {
    std::string text(asText(data));
    for (const char* framing : {"-----BEGIN CERTIFICATE-----", "-----END CERTIFICATE-----", "\n", "\r"}) {
        text = without(text, framing);
    }
    auto der = base64Decoded(text);
    if (!der) throw SigvoError::unsupportedCertificate();
    return std::move(*der);
}

}  // namespace penvale
