// The strict reader: which texts it refuses, with which words and at which place, how it reads
// numbers, and the two choices a caller has (repeated keys, depth).
#include "core/json/reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/json/writer.h"

namespace core_json_reader_test {

using json::Depth;
using json::Duplicates;
using json::Kind;
using json::ReadOptions;

// One text the reader must refuse. The message holds the whole fault with its place, and eof says
// whether the text merely stopped too early. Since eof defaults to false, only the end-of-text
// cases spell it out.
struct FaultCase {
    std::string text;
    std::string message;
    bool eof = false;
};

// The text is exactly 2 * depth + inside.size() bytes long, and the tests below compute columns
// and offsets from that. What goes inside need not be balanced: "1,]" puts a fault right beneath
// the deepest bracket.
std::string nested_arrays(std::size_t depth, std::string_view inside = "") {
    return std::string(depth, '[') + std::string(inside) + std::string(depth, ']');
}

// Text that parses comes back as "accepted: " and its compact form, so a comparison with a fault
// message fails and shows what was read instead of dereferencing a missing error. Without options
// the reader collapses repeated keys and limits depth.
std::string fault_of(const std::string& text, ReadOptions options = {}) {
    auto parsed = json::parse(text, options);
    if (parsed.ok()) return "accepted: " + json::dump(*parsed);
    return parsed.error().message();
}

TEST(Reader, RefusesWithTheFaultAndItsPlace) {
    const std::vector<FaultCase> cases = {
        // The end of the text: the column is the length of the last line.
        {"", "EOF while parsing a value at line 1 column 0", true},
        {"   ", "EOF while parsing a value at line 1 column 3", true},
        {"\n\n", "EOF while parsing a value at line 3 column 0", true},
        {"{", "EOF while parsing an object at line 1 column 1", true},
        {"{\"a\"", "EOF while parsing an object at line 1 column 4", true},
        {"{\"a\":", "EOF while parsing a value at line 1 column 5", true},
        {"{\"a\":1", "EOF while parsing an object at line 1 column 6", true},
        {"{\"a\":1,", "EOF while parsing a value at line 1 column 7", true},
        {"[", "EOF while parsing a list at line 1 column 1", true},
        {"[1", "EOF while parsing a list at line 1 column 2", true},
        {"[1,", "EOF while parsing a value at line 1 column 3", true},
        {"\"abc", "EOF while parsing a string at line 1 column 4", true},
        {"\"ab\\", "EOF while parsing a string at line 1 column 4", true},
        {"\"\\u12", "EOF while parsing a string at line 1 column 5", true},
        {"\"\\u1x", "EOF while parsing a string at line 1 column 5", true},  // fewer than four left
        {"\"\\ud83d", "EOF while parsing a string at line 1 column 7", true},
        {"\"\\ud83d\\ude0", "EOF while parsing a string at line 1 column 12", true},
        {"tru", "EOF while parsing a value at line 1 column 3", true},
        {"-", "EOF while parsing a value at line 1 column 1", true},
        {"1.", "EOF while parsing a value at line 1 column 2", true},
        {"1e", "EOF while parsing a value at line 1 column 2", true},
        {"1e+", "EOF while parsing a value at line 1 column 3", true},
        // A fault at one byte: the column counts that byte.
        {"x", "expected value at line 1 column 1"},
        {"[1,,2]", "expected value at line 1 column 4"},
        {"[,]", "expected value at line 1 column 2"},
        {"{\"a\":}", "expected value at line 1 column 6"},
        {"1 2", "trailing characters at line 1 column 3"},
        {"{}}", "trailing characters at line 1 column 3"},
        {"[1,]", "trailing comma at line 1 column 4"},
        {"{\"a\":1,}", "trailing comma at line 1 column 8"},
        {"{\"a\" 1}", "expected `:` at line 1 column 6"},
        {"[1 2]", "expected `,` or `]` at line 1 column 4"},
        {"{\"a\":1 \"b\":2}", "expected `,` or `}` at line 1 column 8"},
        {"{1:2}", "key must be a string at line 1 column 2"},
        {"{,}", "key must be a string at line 1 column 2"},
        {"{\"a\":1,2}", "key must be a string at line 1 column 8"},
        {"trux", "expected ident at line 1 column 4"},
        {"nul1", "expected ident at line 1 column 4"},
        {"True", "expected value at line 1 column 1"},
        {"01", "invalid number at line 1 column 2"},
        {"-01", "invalid number at line 1 column 3"},
        {"-a", "invalid number at line 1 column 2"},
        {"+1", "expected value at line 1 column 1"},
        {".5", "expected value at line 1 column 1"},
        {"1.x", "invalid number at line 1 column 3"},
        {"1.e5", "invalid number at line 1 column 3"},
        {"1ex", "invalid number at line 1 column 3"},
        {"1e400", "number out of range at line 1 column 5"},
        {"[-1.5e400]", "number out of range at line 1 column 9"},
        {"0.00001e330", "number out of range at line 1 column 11"},
        {"1" + std::string(400, '0'), "number out of range at line 1 column 401"},
        {"\"\\x\"", "invalid escape at line 1 column 3"},
        {"\"\\U0041\"", "invalid escape at line 1 column 3"},
        {"\"\\u12x4\"", "invalid escape at line 1 column 6"},
        {"\"a\tb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {std::string("\"a\0\"", 4), "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"\"\x1f\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 2"},
        {"\"\\udc00\"", "lone leading surrogate in hex escape at line 1 column 7"},
        {"\"\\ud800\"", "lone leading surrogate in hex escape at line 1 column 7"},
        {"\"\\ud800x\"", "lone leading surrogate in hex escape at line 1 column 7"},
        {"\"\\ud800\\n\"", "lone leading surrogate in hex escape at line 1 column 8"},
        {"\"\\ud800\\u0041\"", "lone leading surrogate in hex escape at line 1 column 13"},
        {"\"\\ud800\\ud800\"", "lone leading surrogate in hex escape at line 1 column 13"},
        {nested_arrays(128), "recursion limit exceeded at line 1 column 128"},
        // Lines count line feeds only; a fault byte that is itself a line feed belongs to the
        // line it ends.
        {"{\n  \"a\": 1,\n  \"b\": trux\n}", "expected ident at line 3 column 11"},
        {"[\r\n1,\r\n2,\r\n]", "trailing comma at line 4 column 1"},
        {"\"a\nb\"", "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 3"},
        {"tr\nue", "expected ident at line 1 column 3"},
        {"[1,\n\n", "EOF while parsing a value at line 3 column 0", true},
        {"{}\n\n  x", "trailing characters at line 3 column 3"},
        {"[\n\"ab\n", "control character (\\u0000-\\u001F) found while parsing a string at line 2 column 4"},
    };
    // Each text is parsed with the default options for message and eof flag, then again with
    // repeated keys kept, under both depth settings.
    for (const FaultCase& c : cases) {
        auto parsed = json::parse(c.text);
        ASSERT_FALSE(parsed.ok()) << c.text;
        EXPECT_EQ(parsed.error().message(), c.message) << c.text;
        // Compared for every case, so a fault at a byte that is wrongly flagged as end of text
        // fails here as much as a missing flag does.
        EXPECT_EQ(parsed.error().eof, c.eof) << c.text;
        // Neither choice of the caller changes a fault of the text itself.
        EXPECT_EQ(fault_of(c.text, {Duplicates::Keep, Depth::Limit}), c.message) << c.text;
        // Depth::Defer accepts nesting past the limit instead of refusing it, so this one case has
        // no fault to compare in that mode.
        if (c.message.starts_with("recursion")) continue;
        EXPECT_EQ(fault_of(c.text, {Duplicates::Keep, Depth::Defer}), c.message) << c.text;
    }
}

// Only the four JSON white-space bytes may surround the value; a byte-order mark, a no-break
// space or a vertical tab are faults where they stand. Bytes that are no UTF-8 are refused in
// strings and keys as well as between tokens.
TEST(Reader, AcceptsOnlyJsonWhiteSpaceAndUtf8) {
    // A bad byte gets a different message depending on where it stands. Outside a string it is
    // just a token that does not fit: "\xFF" is no value, "{\xFF:1}" has no key, "1\xFF" has
    // trailing characters. Inside a string or key it is an invalid code point, placed at the first
    // byte of the broken sequence: in "ab\xC3\x28" behind its opening quote that is column 4, the
    // \xC3, not the byte that failed to continue it.
    const std::vector<FaultCase> cases = {
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"{}\xEF\xBB\xBF", "trailing characters at line 1 column 3"},
        {"{} \xC2\xA0", "trailing characters at line 1 column 4"},
        {"\xC2\xA0{}", "expected value at line 1 column 1"},
        {"\x0B{}", "expected value at line 1 column 1"},
        {"{}\x0C", "trailing characters at line 1 column 3"},
        {std::string("{}\0", 3), "trailing characters at line 1 column 3"},
        {"\xFF", "expected value at line 1 column 1"},
        {"[\xFF]", "expected value at line 1 column 2"},
        {"{\xFF:1}", "key must be a string at line 1 column 2"},
        {"1\xFF", "trailing characters at line 1 column 2"},
        {"\"\xFF\"", "invalid unicode code point at line 1 column 2"},
        {"\"ab\xC3\x28\"", "invalid unicode code point at line 1 column 4"},          // bad continuation
        {"\"\xC0\x80\"", "invalid unicode code point at line 1 column 2"},             // overlong NUL
        {"\"\xE0\x80\xAF\"", "invalid unicode code point at line 1 column 2"},         // overlong slash
        {"\"\xED\xA0\x80\"", "invalid unicode code point at line 1 column 2"},         // an encoded surrogate
        {"\"\xF4\x90\x80\x80\"", "invalid unicode code point at line 1 column 2"},     // past U+10FFFF
        {"\"\xF8\x88\x80\x80\x80\"", "invalid unicode code point at line 1 column 2"}, // five bytes
        {"\"\xE2\x82\"", "invalid unicode code point at line 1 column 2"},             // cut short by the quote
        {"\"\xF0\x9F\x98 ", "invalid unicode code point at line 1 column 2"},         // by a space
        {"{\"k\xFF\":1}", "invalid unicode code point at line 1 column 4"},
        {"[\"\xC3\xA9\",\n\"\x80\"]", "invalid unicode code point at line 2 column 2"},
    };
    for (const FaultCase& c : cases) {
        EXPECT_EQ(fault_of(c.text), c.message) << c.text;
    }
    // A character cut off by the end of the text is the end of the text (a file read while it is
    // written), not a bad byte; one that could never be completed is still a bad byte.
    for (const std::string cut : {"[\"\xE2\x82", "[\"\xC3", "{\"\xF0\x9F\x98"}) {
        // The bytes of the unfinished character count towards the column, so it equals the length
        // of the text: "[\"\xE2\x82" is four bytes and fails at column 4.
        auto parsed = json::parse(cut);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().message(), "EOF while parsing a string at line 1 column " + std::to_string(cut.size()));
        EXPECT_TRUE(parsed.error().eof);
    }
    // Both texts also end inside a character, yet eof would be wrong here: after \xE0 the second
    // byte must be at least \xA0, and no UTF-8 character starts with \xF5, so more bytes could not
    // repair either one.
    EXPECT_EQ(fault_of("\"\xE0\x80"), "invalid unicode code point at line 1 column 2");  // overlong already
    EXPECT_EQ(fault_of("\"\xF5"), "invalid unicode code point at line 1 column 2");
    // All four white-space bytes stand on both sides of the object. The string holds U+2028 and
    // U+FFFF unescaped: a line separator and a noncharacter are both legal inside a JSON string
    // and must come through unchanged.
    auto spaced = json::parse(" \t\r\n{\"\xC3\xA9\xF0\x9F\x98\x80\": \"\xE2\x80\xA8\xEF\xBF\xBF\"} \t\r\n");
    ASSERT_TRUE(spaced.ok());
    EXPECT_EQ(spaced->find("\xC3\xA9\xF0\x9F\x98\x80")->as_string(), "\xE2\x80\xA8\xEF\xBF\xBF");
}

TEST(Reader, DecodesEscapes) {
    auto parsed = json::parse(R"("\"\\\/\b\f\n\r\t\u0000\u00e9\u20AC\ud83d\ude00\uDBFF\uDFFF")");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->as_string(), std::string("\"\\/\b\f\n\r\t\0\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", 22));
}

// A number without fraction or exponent is UInt, or Int when negative, as long as it fits in 64
// bits; the rest become Float. So 18446744073709551615 stays exact, while one more turns into
// 1.8446744073709552e19 and loses digits.
TEST(Reader, ReadsNumbersByKind) {
    struct Case {
        std::string text;
        Kind kind;
        std::string written;  // the compact form, which tells the kinds apart
    };
    // -0 must be Float because no integer kind can keep its sign. Too small a number is not a
    // fault, unlike too large a one: 1e-400 rounds to zero and -1e-400 keeps its sign. A zero with
    // a huge exponent is still zero, so the exponent alone must not decide that a number is out of
    // range. The last case has 100000 fraction digits, which must neither be refused nor disturb
    // the rounding.
    const std::vector<Case> cases = {
        {"0", Kind::UInt, "0"},
        {"42", Kind::UInt, "42"},
        {"18446744073709551615", Kind::UInt, "18446744073709551615"},
        {"18446744073709551616", Kind::Float, "1.8446744073709552e19"},
        {"-1", Kind::Int, "-1"},
        {"-9223372036854775808", Kind::Int, "-9223372036854775808"},
        {"-9223372036854775809", Kind::Float, "-9.223372036854776e18"},
        {"123456789012345678901234567890", Kind::Float, "1.2345678901234568e29"},
        {"-0", Kind::Float, "-0.0"},
        {"-0.0", Kind::Float, "-0.0"},
        {"0.0", Kind::Float, "0.0"},
        {"1.0", Kind::Float, "1.0"},
        {"1e2", Kind::Float, "100.0"},
        {"1E+2", Kind::Float, "100.0"},
        {"25e-1", Kind::Float, "2.5"},
        {"0e99999999999999999999", Kind::Float, "0.0"},
        {"1e-400", Kind::Float, "0.0"},
        {"-1e-400", Kind::Float, "-0.0"},
        {"5e-324", Kind::Float, "5e-324"},
        {"1.7976931348623157e308", Kind::Float, "1.7976931348623157e308"},
        {"0.1", Kind::Float, "0.1"},
        {"3.141592653589793238462643383279", Kind::Float, "3.141592653589793"},
        {"1." + std::string(100000, '3'), Kind::Float, "1.3333333333333333"},
    };
    for (const Case& c : cases) {
        auto parsed = json::parse(c.text);
        ASSERT_TRUE(parsed.ok()) << c.text << ": " << parsed.error().message();
        EXPECT_EQ(parsed->kind(), c.kind) << c.text;
        EXPECT_EQ(json::dump(*parsed), c.written) << c.text;
    }
    // -0.0 == 0.0 holds in C++, so comparing the values could not show a lost sign; signbit can.
    EXPECT_TRUE(std::signbit(json::parse("-0")->as_double()));
    // The magnitude of this number, 9223372036854775808, is one more than the largest positive
    // int64, so it is the one negative integer that cannot be made by negating an int64.
    EXPECT_EQ(json::parse("-9223372036854775808")->as_i64(), INT64_MIN);
    EXPECT_EQ(json::parse("18446744073709551615")->as_u64(), UINT64_MAX);
}

// Collapsing keeps the place of the first occurrence and the value of the last, at every level:
// "a" stays in front of "b" but becomes 3, and the inner "x" changes from a number to an array.
// Keeping leaves all members in the order of the text, so writing the value gives the text back.
TEST(Reader, RepeatedKeysCollapseOrStay) {
    const std::string text = R"({"a":1,"b":2,"a":3,"c":{"x":1,"x":[]}})";
    auto collapsed = json::parse(text, {Duplicates::Collapse});
    ASSERT_TRUE(collapsed.ok());
    EXPECT_EQ(json::dump(*collapsed), R"({"a":3,"b":2,"c":{"x":[]}})");
    auto kept = json::parse(text, {Duplicates::Keep});
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(json::dump(*kept), text);
}

// Past sixteen members the collapsing reader looks keys up in an index instead of walking the
// members; the rule must stay the same.
TEST(Reader, RepeatedKeysCollapseInLargeObjects) {
    // The text has k0 to k39 once each, then four repeats. The expected text has 40 members in the
    // original order, with only the values of k3, k17 and k39 replaced.
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < 40; ++i) {
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // These are the last values given to the three repeated keys. k3 lies among the first
        // sixteen members, k17 and k39 beyond them, so members added before and after the switch
        // to the index must both be found.
        const int value = i == 3 ? 103 : i == 17 ? 117 : i == 39 ? 139 : i;
        expected += "\"k" + std::to_string(i) + "\":" + std::to_string(value) + (i == 39 ? "}" : ",");
    }
    // k17 is repeated twice, first with 1017 and then with 117, so a reader that stopped updating
    // after the first repeat would leave 1017.
    text += R"("k17":1017,"k3":103,"k17":117,"k39":139})";
    auto collapsed = json::parse(text);
    ASSERT_TRUE(collapsed.ok());
    EXPECT_EQ(json::dump(*collapsed), expected);
    auto kept = json::parse(text, {Duplicates::Keep});
    ASSERT_TRUE(kept.ok());
    // 40 members and 4 repeats: with Keep nothing is merged, however large the object is.
    EXPECT_EQ(kept->as_object().size(), 44u);
}

// Arrays and objects count towards the same limit, and the fault is placed at the bracket or brace
// that opens level 128.
TEST(Reader, NestsAtMost127LevelsWhenLimited) {
    EXPECT_TRUE(json::parse(nested_arrays(127)).ok());
    std::string objects;
    for (int i = 0; i < 127; ++i) objects += "{\"a\":";
    objects += "1" + std::string(127, '}');
    EXPECT_TRUE(json::parse(objects).ok());
    // Each level of the form {"a": takes 5 bytes, so 127 of them fill 635 bytes and the 128th
    // opening brace is at column 636.
    EXPECT_EQ(fault_of("{\"a\":" + objects + "}"), "recursion limit exceeded at line 1 column 636");
    EXPECT_EQ(fault_of("[\n" + nested_arrays(127)), "recursion limit exceeded at line 2 column 127");
}

// 100000 levels would be likely to exhaust the stack of a reader that recursed once per level.
// With Depth::Limit the text is refused at level 128; with Depth::Defer the first 127 levels are
// built and what lies beneath is checked but left as a single TooDeep value.
TEST(Reader, DeepNestingNeitherOverflowsNorBuilds) {
    const std::string deep = nested_arrays(100000, "1");
    EXPECT_EQ(fault_of(deep), "recursion limit exceeded at line 1 column 128");

    auto deferred = json::parse(deep, {Duplicates::Keep, Depth::Defer});
    ASSERT_TRUE(deferred.ok()) << deferred.error().message();
    // Points into the tree that deferred owns, so deferred has to outlive the walk.
    const json::Value* level = &*deferred;
    // Steps down through the 127 levels that are built, each an array of one element, and ends on
    // the value that stands in for the rest.
    for (int i = 0; i < 127; ++i) {
        ASSERT_EQ(level->kind(), Kind::Array) << i;
        ASSERT_EQ(level->as_array().size(), 1u);
        level = &level->as_array()[0];
    }
    EXPECT_EQ(level->kind(), Kind::TooDeep);
    // The text is 2 * 100000 + 1 bytes long, and the closing brackets of the 127 built levels come
    // last, so the TooDeep value ends at offset 199874.
    EXPECT_EQ(level->end(), 200001u - 127u);  // just past its closing bracket

    // Faults beneath the built levels are still found and placed.
    EXPECT_EQ(fault_of(std::string(100000, '['), {Duplicates::Keep, Depth::Defer}),
              "EOF while parsing a list at line 1 column 100000");
    // After 100000 opening brackets come "1" and "," and the stray "]", which is byte 100003.
    EXPECT_EQ(fault_of(nested_arrays(100000, "1,]"), {Duplicates::Keep, Depth::Defer}),
              "trailing comma at line 1 column 100003");
    std::string objects;
    // Every level is 10 bytes, since the escaped key is spelled out in the text. That gives
    // 1000000 bytes before the faulty tail, and keys with escapes in the part that is not built.
    for (int i = 0; i < 100000; ++i) objects += "{\"\\u00e9\":";
    EXPECT_EQ(fault_of(objects + "tru", {Duplicates::Keep, Depth::Defer}), "EOF while parsing a value at line 1 column 1000003");
    // The "}" that stands where a colon belongs is the fifth byte of the tail, hence column
    // 1000005.
    EXPECT_EQ(fault_of(objects + "{\"x\"}", {Duplicates::Keep, Depth::Defer}), "expected `:` at line 1 column 1000005");
}

// Columns must stay exact when a single line is millions of bytes long, both for a fault after a
// long string and for a string that never closes.
TEST(Reader, ReadsAndPlacesFaultsOnAFiveMegabyteLine) {
    const std::string big(5 * 1024 * 1024, 'x');
    auto parsed = json::parse("[\"" + big + "\"]");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->as_array()[0].as_string().size(), big.size());
    EXPECT_EQ(fault_of("{\"a\":\n[\"" + big + "\", x]}"),
              "expected value at line 2 column " + std::to_string(big.size() + 6));
    EXPECT_EQ(fault_of("[\"" + big), "EOF while parsing a string at line 1 column " + std::to_string(big.size() + 2));
}

// end() is the zero-based offset just past the last byte of a value, without the white space or
// comma that follows. The "xy" string closes at offset 14 and ends at 15, the array around it ends
// at 16, null at 27 and the whole object at 28, one byte short of the text's 29.
TEST(Reader, RemembersWhereEachValueEnds) {
    auto parsed = json::parse(R"( {"a": [1, "xy"], "b": null} )");
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed->end(), 28u);
    EXPECT_EQ(parsed->find("a")->end(), 16u);
    EXPECT_EQ(parsed->find("a")->as_array()[1].end(), 15u);
    EXPECT_EQ(parsed->find("b")->end(), 27u);
}

TEST(Reader, PositionOfCountsLinesAndBytes) {
    const std::string text = "ab\n\xC3\xA9x\n";
    EXPECT_EQ(json::position_of(text, 0).line, 1u);
    EXPECT_EQ(json::position_of(text, 2).column, 2u);
    EXPECT_EQ(json::position_of(text, 3).line, 2u);
    EXPECT_EQ(json::position_of(text, 3).column, 0u);
    EXPECT_EQ(json::position_of(text, 6).column, 3u);  // bytes, not characters
    // An offset past the 7 bytes of the text is allowed and counts as its end, after both line
    // feeds.
    EXPECT_EQ(json::position_of(text, 99).line, 3u);
}

// The refused sequences sit just outside what UTF-8 allows: a lone continuation byte, overlong
// forms of two, three and four bytes, an encoded surrogate, values past U+10FFFF and a character
// cut short. The last is simply invalid here, whereas json::parse reports a string that ends that
// way as the end of the text.
TEST(Reader, ValidUtf8) {
    EXPECT_TRUE(json::valid_utf8(""));
    EXPECT_TRUE(json::valid_utf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"));
    for (const char* bad : {"\x80", "\xC1\xBF", "\xE0\x9F\xBF", "\xED\xBF\xBF", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xE2\x82"}) {
        EXPECT_FALSE(json::valid_utf8(bad)) << bad;
    }
}

}  // namespace
