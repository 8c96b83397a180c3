/*
 * Has the whole input parsed as headers, then splits it at the first brace and has the two parts
 * read as a refused reply. Parsed headers must be single lines of UTF-8, and the refusal must give
 * a request error whose description is UTF-8.
 */
#include <penvale/SigvoError.h>
#include <penvale/SigvoNetworkError.h>

#include "core/Text.h"
#include "fuzz/Fuzzing.h"
#include "network/Reply.h"

namespace penvale::test {
namespace {

bool isUTF8(std::string_view text) {
    return utf8String(asBytes(text)) == text;
}

void readHeaders(ByteView block) {
    const Reply::Headers headers = parseHeaders(headerLines(block));
    for (const auto& [name, value] : headers) {
        for (const std::string& text : {name, value}) {
            expect(isUTF8(text) && text.find_first_of("\r\n") == std::string::npos, "a header is one line of UTF-8");
        }
        // The number is dropped: a value that makes the parser throw is the finding here.
        parseInteger(value);
    }
}

void readRefusal(ByteView block, ByteView body) {
    constexpr std::uint32_t status = 400;
    const auto error = replyError({toBytes(body), toBytes(block), status, status, status});
    expect(error.has_value(), "nothing turns a refusal into a success");
    const auto* plain = error->as<SigvoError>();
    expect(plain ? plain->kind() == SigvoError::Kind::networkError : error->as<SigvoNetworkError>() != nullptr,
           "a refusal is a request error");
    expect(isUTF8(error->localizedDescription()), "its description is UTF-8");
}

}  // namespace

/// An input is a header block, and from its first brace on a body.
Target makeTarget() {
    return [](ByteView input) {
        // Without a brace, find gives npos, which min cuts to the whole input, and the body is
        // empty. "a: b{c}" gives a block of 4 bytes and a body of 3.
        const ByteView block = input.first(std::min(asText(input).find('{'), input.size()));
        readHeaders(input);
        readRefusal(block, input.subspan(block.size()));
    };
}

}  // namespace penvale::test
