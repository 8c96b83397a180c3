/*
 * Checks hashing, strict Base64, UTF-8 repair, splitting, number and URL parsing, and localized
 * strings, largely with tables of edge cases. The localization lookup also depends on environment
 * variables, which one test sets for the whole process. The last test reads the string files
 * themselves and compares two languages.
 */
#include <cstdlib>
#include <map>

#include <gmock/gmock.h>

#include <penvale/URL.h>

#include "core/Base64.h"
#include "core/Bytes.h"
#include "core/Json.h"
#include "core/Localization.h"
#include "core/StringsFiles.h"
#include "core/Text.h"

namespace penvale::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Bytes, HashesToTheKnownAnswer) {
    EXPECT_EQ(hexadecimal(sha256(asBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(hexadecimal(sha256({})), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(Base64, TakesTheStandardFormOnly) {
    // Lengths 1, 2 and 6 need two, one and no padding signs. The last entry yields + and /, the
    // two signs that the URL-safe alphabet replaces.
    const std::pair<std::string, std::string> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {"\xFB\xFF\xFE", "+//+"}};
    for (const auto& [plain, encoded] : known) {
        EXPECT_EQ(base64Encoded(asBytes(plain)), encoded);
        EXPECT_EQ(base64Decoded(encoded), toBytes(plain));
    }
    for (const char* loose : {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v\r\nYmFy\r\n", "Zm9 ", "-__-"}) {
        EXPECT_FALSE(base64Decoded(loose)) << loose;
    }
}

TEST(Text, RepairsEachIllFormedSequenceAndKeepsTheRest) {
    // A sequence that is valid but cut short becomes one replacement character, as E2 82 does.
    // Bytes that form no valid start are replaced singly: overlong C0 80 gives two, the surrogate
    // ED A0 80 three, and F4 90 80 80, beyond U+10FFFF, four.
    const std::pair<std::string, std::string> cases[] = {
        {"aя€😀", "aя€😀"},
        {"x\xFFy", "x\uFFFDy"},
        {"\xE2\x82x\xF0\x9F", "\uFFFDx\uFFFD"},
        {"\xC0\x80", "\uFFFD\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(utf8String(asBytes(bytes)), text);
}

TEST(Text, SplitsIntoLinesAndPieces) {
    EXPECT_THAT(lines(""), IsEmpty());
    // CR LF is one break and a final break adds no line, so the empty entry comes from the blank
    // line. LF CR in the next case is two breaks.
    EXPECT_THAT(lines("a: 1\r\nb: 2\r\n\r\n"), ElementsAre("a: 1", "b: 2", ""));
    EXPECT_THAT(lines("a\n\rb\u2028c\u2029d"), ElementsAre("a", "", "b", "c", "d"));
    // Empty pieces are dropped, but blanks are kept.
    EXPECT_THAT(split(",a,, b,", ','), ElementsAre("a", " b"));
}

TEST(Text, ParsesOnlyAWholeDecimalNumber) {
    EXPECT_EQ(parseInteger("+12"), 12);
    EXPECT_EQ(parseInteger("-12"), -12);
    // The last text is one above the int64 maximum and is refused instead of wrapping.
    for (const char* text : {"", "12x", " 12", "+-1", "9223372036854775808"}) EXPECT_FALSE(parseInteger(text)) << text;
}

TEST(URL, RefusesWhatNoURLMayHold) {
    EXPECT_EQ(URL::parse("https://пример.example:8443/a%20b?c=d").value().absoluteString(),
              "https://пример.example:8443/a%20b?c=d");
    for (const char* text : {"", "https://a b", "https://a/\r\nHost: b", "https://a\\b", "https://\xFF"}) {
        EXPECT_FALSE(URL::parse(text)) << text;
    }
}

TEST(Localization, FollowsTheLocaleAndFallsBackToEnglish) {
    // LANGUAGE outranks the locale: de:ru:en finds nothing for German and moves on to Russian. The
    // C locale switches LANGUAGE off, so ru has no effect there.
    const struct {
        const char* locale;
        const char* languages;
        const char* text;
    } cases[] = {
        {"ru_RU.UTF-8", "", "Закрыть"}, {"de_DE.UTF-8", "", "Close"}, {"de_DE", "de:ru:en", "Закрыть"},
        {"ru_RU", "en", "Close"},       {"C.UTF-8", "ru", "Close"},
    };
    for (const auto& [locale, languages, text] : cases) {
        setenv("LC_ALL", locale, 1);
        setenv("LANGUAGE", languages, 1);
        EXPECT_EQ(localized("action_close"), text) << locale << ' ' << languages;
    }
}

TEST(Localization, FramesAKeyThatItsTableLacks) {
    // The key exists in the general table but not in the error table, so it comes back framed and
    // the argument is dropped.
    EXPECT_EQ(localizedError("action_close", {"detail"}), "**action_close**");
    EXPECT_EQ(localizedNetworkError("%@"), "**%@**");
}

TEST(Localization, NeverReadsAnArgumentAsAPattern) {
    // Inserted text is not scanned again, so %d%s%n survives. The last %@ stays because no
    // argument is left for it.
    EXPECT_EQ(formatted("%@: %d of %d, 100%%, %@", {"%d%s%n", 2, 5}), "%d%s%n: 2 of 5, 100%, %@");
}

TEST(Localization, EveryLanguageHasTheSameKeysWithTheSamePlaceholders) {
    std::map<std::string_view, std::map<std::string, std::string>> placeholders;
    for (const StringsFile& file : stringsFiles()) {
        const JsonDocument document(file.json);
        for (const auto& [key, value] : document.root().members()) {
            // The entry is created even for a text without placeholders, so a key that one
            // language lacks is noticed too.
            std::string& found = placeholders[file.language][std::string(file.table).append("/").append(key)];
            const std::string& text = value.string();
            // Moving on by two keeps the second sign of %% from starting another placeholder. A
            // text with %@ and then %d yields %@%d, so their order is compared as well.
            for (auto at = text.find('%'); at != std::string::npos; at = text.find('%', at + 2))
                found += text.substr(at, 2);
        }
    }
    EXPECT_THAT(placeholders.at("ru"), testing::ContainerEq(placeholders.at("en")));
}

}  // namespace
}  // namespace penvale::test
