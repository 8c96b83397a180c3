/*
 * Text helpers that work on bytes and do not depend on the locale. UTF-8 repair walks the input
 * one sequence at a time: `firstSequence` matches the lead byte against a table and reports how
 * many bytes to consume, at least one, so the loop ends on any input. The splitting functions
 * return copies, whereas `trimmed` returns a view into its argument, which must outlive it.
 */
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/Bytes.h"

namespace penvale {
namespace {

constexpr std::string_view replacementCharacter = "\uFFFD";

struct ByteRange {
    std::uint8_t low;
    std::uint8_t high;

    bool contains(std::uint8_t byte) const { return low <= byte && byte <= high; }
};

constexpr ByteRange continuation{0x80, 0xBF};

/// The well-formed sequences of RFC 3629, section 4.
struct SequenceForm {
    ByteRange first;
    ByteRange second;
    std::size_t length;
};

// The narrower second bytes keep out overlong forms (after E0 and F0), surrogates (after ED) and
// values above U+10FFFF (after F4). Lead bytes are in no row when they cannot start a character,
// such as 80 or C0.
constexpr auto sequenceForms = std::to_array<SequenceForm>({
    {{0x00, 0x7F}, {}, 1},
    {{0xC2, 0xDF}, continuation, 2},
    {{0xE0, 0xE0}, {0xA0, 0xBF}, 3},
    {{0xE1, 0xEC}, continuation, 3},
    {{0xED, 0xED}, {0x80, 0x9F}, 3},
    {{0xEE, 0xEF}, continuation, 3},
    {{0xF0, 0xF0}, {0x90, 0xBF}, 4},
    {{0xF1, 0xF3}, continuation, 4},
    {{0xF4, 0xF4}, {0x80, 0x8F}, 4},
});

struct Sequence {
    std::size_t length;
    bool isWellFormed;
};

/// The character that `bytes` start with, or as much of a broken one as could have begun a character.
Sequence firstSequence(ByteView bytes) {
    // Reads the first byte unchecked, so `bytes` must not be empty.
    const auto* form = std::ranges::find_if(sequenceForms, [&](auto& each) { return each.first.contains(bytes[0]); });
    if (form == sequenceForms.end()) return {1, false};
    for (std::size_t index = 1; index < form->length; ++index) {
        const ByteRange allowed = index == 1 ? form->second : continuation;
        // Stops before the offending byte, which may start a character of its own: E2 82 41 gives
        // length 2, hence one U+FFFD and then "A".
        if (index == bytes.size() || !allowed.contains(bytes[index])) return {index, false};
    }
    return {form->length, true};
}

std::size_t leadingTerminatorLength(std::string_view text) {
    // CR LF must come before CR, or the pair would count as two terminators.
    for (const std::string_view terminator : {"\r\n", "\r", "\n", "\u2028", "\u2029"}) {
        if (text.starts_with(terminator)) return terminator.size();
    }
    return 0;
}

}  // namespace

std::string utf8String(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const auto [length, isWellFormed] = firstSequence(bytes);
        text += isWellFormed ? asText(bytes.first(length)) : replacementCharacter;
        bytes = bytes.subspan(length);
    }
    return text;
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> result;
    while (!text.empty()) {
        std::size_t end = 0;
        while (end < text.size() && leadingTerminatorLength(text.substr(end)) == 0) ++end;
        result.emplace_back(text.substr(0, end));
        // An empty line between terminators is kept: "a\r\n\nb" gives "a", "" and "b".
        text.remove_prefix(end + leadingTerminatorLength(text.substr(end)));
    }
    return result;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further separator `find` gives `npos`, which `min` turns into the end of the
        // text.
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start) pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string joined(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::optional<std::int64_t> parseInteger(std::string_view text) {
    // `from_chars` takes a minus but no plus. "+5" is therefore cut to "5", while "+-5" keeps its
    // plus and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Refuses empty text, a number beyond 64 bits and anything left over, as in "12x".
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace penvale
