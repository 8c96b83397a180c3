/*
 * Checks JSON decoding and encoding through a sample struct with one required member and four
 * optional ones. Fields<Sample> lists the members once for both directions, which fixes the output
 * order and the names in error paths. The tests cover round trips, the kind and path of decoding
 * errors, and values that cannot be written.
 */
#include <limits>

#include "core/Coding.h"
#include "support/Matchers.h"

namespace penvale {
namespace {

struct Sample {
    std::int64_t count = 0;
    std::optional<double> time;
    std::optional<std::string> text;
    std::optional<Bytes> bytes;
    std::optional<std::vector<std::map<std::string, bool>>> flags;
};

}  // namespace

// A specialization must be declared in a namespace that encloses the primary template, hence the
// break between the two anonymous namespaces.
template <>
struct Fields<Sample> {
    static void of(auto& sample, auto& field) {
        field("count", sample.count);
        field("time", sample.time);
        field("text", sample.text);
        field("bytes", sample.bytes);
        field("flags", sample.flags);
    }
};

namespace test {
namespace {

using enum DecodingError::Kind;

TEST(Json, ReadsInAnyOrderAndWritesInTheStatedOne) {
    // Pairs of text read and text written back. Unknown members are dropped, null optionals are
    // left out, 5.0 counts as the integer 5, map keys come out sorted, and of two count members
    // the first wins: 1, not 2.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"extra":[{}],"time":null, "count":5.0})", R"({"count":5})"},
        {R"({"time":1700000000.0,"count":-9223372036854775808})",
         R"({"count":-9223372036854775808,"time":1700000000})"},
        {R"({"bytes":"","text":"\u044f\n","time":0.5,"count":0})", R"({"count":0,"time":0.5,"text":"я\n","bytes":""})"},
        {R"({"flags":[{"b":true,"a":false},{}],"count":1,"count":2})",
         R"({"count":1,"flags":[{"a":false,"b":true},{}]})"},
    };
    for (const auto& [read, written] : cases) EXPECT_EQ(encodeJson(decodeJson<Sample>(read)), written);
}

TEST(Json, BadInputGivesAnErrorThatNamesTheMember) {
    // Faults of the text as a whole have an empty path, and 1e999, too large for a double, is
    // among them. 9223372036854775808, one above the int64 maximum, is blamed on count instead.
    // The explicit length 13 keeps the zero byte and the x behind it, which would otherwise be cut
    // off and leave valid JSON.
    const struct {
        std::string text;
        DecodingError::Kind kind;
        std::string path;
    } cases[] = {
        {"", dataCorrupted, ""},
        {R"({"count":1)", dataCorrupted, ""},
        {R"({"count":1} x)", dataCorrupted, ""},
        {std::string("{\"count\":1}\0x", 13), dataCorrupted, ""},
        {"{\"count\":1,\"text\":\"\xFF\"}", dataCorrupted, ""},
        {R"({"count":1,"time":1e999})", dataCorrupted, ""},
        {std::string(1'000'000, '[') + std::string(1'000'000, ']'), dataCorrupted, ""},
        {"[]", typeMismatch, ""},
        {"{}", keyNotFound, "count"},
        {R"({"count":null})", valueNotFound, "count"},
        {R"({"count":"1"})", typeMismatch, "count"},
        {R"({"count":1.5})", dataCorrupted, "count"},
        {R"({"count":9223372036854775808})", dataCorrupted, "count"},
        {R"({"count":-9223372036854775809})", dataCorrupted, "count"},
        {R"({"count":1,"bytes":"YQ"})", dataCorrupted, "bytes"},
        {R"({"count":1,"flags":[{},{"on":1}]})", typeMismatch, "flags[1].on"},
    };
    for (const auto& [text, kind, path] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        const auto result = catching([&] { return decodeJson<Sample>(text); });
        // Stops the test on another outcome, since the pointer from as is dereferenced below.
        ASSERT_THAT(result, FailsWithA<DecodingError>());
        EXPECT_EQ(result.error().as<DecodingError>()->kind(), kind);
        EXPECT_EQ(result.error().as<DecodingError>()->codingPath(), path);
        // An empty path is contained in any string, so this tests something only where a path is
        // expected.
        EXPECT_THAT(result.error().localizedDescription(), testing::HasSubstr(path));
    }
}

TEST(Json, ErrorDoesNotQuoteTheText) {
    // The string is never closed, so parsing fails after the digits have been read.
    const auto result = catching([] { return decodeJson<Sample>(R"({"text":"135790)"); });
    EXPECT_THAT(result.error().localizedDescription(), testing::Not(testing::HasSubstr("135790")));
}

TEST(Json, RefusesToWriteWhatHasNoForm) {
    // JSON has no notation for NaN or infinity, and the byte FF occurs in no valid UTF-8.
    EXPECT_THROW(encodeJson(Sample{.time = std::numeric_limits<double>::quiet_NaN()}), EncodingError);
    EXPECT_THROW(encodeJson(Sample{.time = std::numeric_limits<double>::infinity()}), EncodingError);
    EXPECT_THROW(encodeJson(Sample{.text = "\xFF"}), EncodingError);
}

}  // namespace
}  // namespace test
}  // namespace penvale
