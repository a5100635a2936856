// The writer: what it escapes, how it prints numbers (the file and answer forms, and the form a
// reader message shows), the shape of the pretty form, and that everything reads back the same.
#include "core/json/writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "core/json/reader.h"

namespace core_json_writer_test {

// Each text goes through the writer, and the expected output goes back through the reader, so a
// character escaped needlessly fails just as one left bare does. The slash, byte 0x7F and UTF-8
// sequences of two, three and four bytes must pass unchanged.
TEST(Writer, EscapesOnlyQuoteBackslashAndControlCharacters) {
    struct Case {
        std::string text;
        std::string written;
    };
    const std::vector<Case> cases = {
        {"plain", R"("plain")"},
        {"\"", R"("\"")"},
        {"\\", R"("\\")"},
        {"/", R"("/")"},
        {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {std::string("\0", 1), R"("\u0000")"},
        {"\x01\x0b\x1f", R"("\u0001\u000b\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84", "\"za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84\""},
        {"\xE2\x80\xA8\xF0\x9F\x98\x80", "\"\xE2\x80\xA8\xF0\x9F\x98\x80\""},
        {"a\"b\\c\nd", R"("a\"b\\c\nd")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json::dump(json::Value(c.text)), c.written) << c.text;
        auto back = json::parse(c.written);
        ASSERT_TRUE(back.ok()) << c.written;
        EXPECT_EQ(back->as_string(), c.text);
    }
    // Keys of an object are escaped by the same rules as text values.
    EXPECT_EQ(json::dump(json::object({{"a\nb", 1}})), R"({"a\nb":1})");
}

// A text built in code from outside bytes may hold some that are no UTF-8; the line written
// must still be JSON that reads back.
TEST(Writer, WritesBytesThatAreNoUtf8AsReplacementCharacters) {
    const std::string replacement = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        std::string written;
    };
    // A sequence cut short gives one replacement: 0xE2 0x82 before a line break becomes one, and
    // the line break survives as \n. An encoded surrogate, 0xED 0xA0 0x80, gives one for each of
    // its three bytes. The first literal is split in two because the hex escape would otherwise
    // swallow the b.
    const std::vector<Case> cases = {
        {"a\xFF" "b", "\"a" + replacement + "b\""},
        {"\xC3", "\"" + replacement + "\""},
        {"\xE2\x82\n", "\"" + replacement + "\\n\""},
        {"\xED\xA0\x80", "\"" + replacement + replacement + replacement + "\""},
        {"\xC3\xA9\x80\"", "\"\xC3\xA9" + replacement + "\\\"\""},
    };
    for (const Case& c : cases) {
        // The text serves as key and value at once, so both must come out alike.
        const std::string written = json::dump(json::object({{c.text, c.text}}));
        EXPECT_EQ(written, "{" + c.written + ":" + c.written + "}");
        // Only the success of the parse is checked: the bad bytes are gone, so the text read
        // cannot equal the one put in.
        EXPECT_TRUE(json::parse(written).ok()) << written;
    }
}

TEST(Writer, PrintsFloatsShortestWithAPointOrAnExponent) {
    struct Case {
        double number;
        std::string written;     // files and answer lines
        std::string positional;  // reader messages: "floating point `...`"
    };
    // The written form turns to an exponent from 1e16 upwards and below 0.00001, while the
    // positional form never does. 9007199254740993 is 2^53 + 1, which no double holds, so the
    // literal itself is already ...992. Shortest digits explain 2^64 in positional form: 17 digits
    // identify the double, and zeros fill the rest. JSON has no NaN or infinity, hence null.
    const std::vector<Case> cases = {
        {0.0, "0.0", "0.0"},
        {-0.0, "-0.0", "-0.0"},
        {1.0, "1.0", "1.0"},
        {5.0, "5.0", "5.0"},
        {-2.5, "-2.5", "-2.5"},
        {0.1, "0.1", "0.1"},
        {0.1 + 0.2, "0.30000000000000004", "0.30000000000000004"},
        {123.456, "123.456", "123.456"},
        {100.0, "100.0", "100.0"},
        {1e15, "1000000000000000.0", "1000000000000000.0"},
        {1e16, "1e16", "10000000000000000.0"},
        {1.5e16, "1.5e16", "15000000000000000.0"},
        {9007199254740993.0, "9007199254740992.0", "9007199254740992.0"},
        {1e21, "1e21", "1000000000000000000000.0"},
        {18446744073709551616.0, "1.8446744073709552e19", "18446744073709552000.0"},
        {0.0001, "0.0001", "0.0001"},
        {0.00001, "0.00001", "0.00001"},
        {1e-6, "1e-6", "0.000001"},
        {1e-7, "1e-7", "0.0000001"},
        {1.5e-7, "1.5e-7", "0.00000015"},
        {DBL_MAX, "1.7976931348623157e308", "179769313486231570000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000.0"},
        {5e-324, "5e-324", "0." + std::string(323, '0') + "5"},
        {std::numeric_limits<double>::quiet_NaN(), "null", "NaN"},
        {std::numeric_limits<double>::infinity(), "null", "inf"},
        {-std::numeric_limits<double>::infinity(), "null", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(json::number_text(c.number), c.written) << c.written;
        EXPECT_EQ(json::dump(json::Value(c.number)), c.written);
        EXPECT_EQ(json::positional_number(c.number), c.positional) << c.written;
    }
}

// Every finite double written reads back as the very same double, and as a float, never as an
// integer (so "5.0" stays 5.0 and "-0.0" keeps its sign).
TEST(Writer, FloatsReadBackBitForBit) {
    // The fixed values sit at the edges: the largest and smallest doubles, both sides of the
    // border between subnormal and normal, and 1e23, which lies exactly halfway between two
    // doubles and so tests how the reader rounds a tie.
    std::vector<double> numbers = {0.0, -0.0, 1.0, -1.0, 1.0 / 3.0, 2.0 / 3.0, 0.1, 1e23, 9.999999999999999e22,
                                   DBL_MIN, DBL_MAX, DBL_EPSILON, 5e-324, 2.2250738585072009e-308,
                                   4503599627370496.5, 9007199254740992.0, 123456789.125};
    // The start value is fixed and unsigned arithmetic wraps by definition, so each run tries the
    // same numbers.
    std::uint64_t bits = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < 2000; ++i) {  // a spread of bit patterns, all exponents
        bits = bits * 6364136223846793005ull + 1442695040888963407ull;
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        // NaN and infinity are written as null and could not read back as floats.
        if (std::isfinite(number)) numbers.push_back(number);
    }
    for (const double number : numbers) {
        const std::string text = json::number_text(number);
        auto back = json::parse(text);
        ASSERT_TRUE(back.ok()) << text;
        ASSERT_EQ(back->kind(), json::Kind::Float) << text;
        const double read = back->as_double();
        // Bytes are compared because == takes 0.0 and -0.0 for equal.
        EXPECT_EQ(std::memcmp(&read, &number, sizeof number), 0) << text;
    }
}

TEST(Writer, PrintsIntegersByKind) {
    // The largest unsigned value fits neither a signed 64-bit integer nor, exactly, a double, so
    // passing through either would change its digits.
    EXPECT_EQ(json::dump(json::Value(std::uint64_t{18446744073709551615u})), "18446744073709551615");
    EXPECT_EQ(json::dump(json::Value(std::int64_t{INT64_MIN})), "-9223372036854775808");
    EXPECT_EQ(json::dump(json::Value(0)), "0");
    EXPECT_EQ(json::dump(json::Value(-7)), "-7");
}

TEST(Writer, CompactAndPrettyForms) {
    // Two members are empty containers, which the pretty form must keep on one line.
    json::Value value = json::object({{"a", 1}, {"b", json::Value::array()}, {"c", json::Value::object()}});
    json::Value list = json::Value::array({json::Value(true), json::object({{"e", "x"}})});
    value.set("d", list);
    value.set("f", nullptr);
    value.set("a", 2.5);  // replaced in place: keeps its first position
    EXPECT_EQ(json::dump(value), R"({"a":2.5,"b":[],"c":{},"d":[true,{"e":"x"}],"f":null})");
    EXPECT_EQ(json::pretty(value),
              "{\n"
              "  \"a\": 2.5,\n"
              "  \"b\": [],\n"
              "  \"c\": {},\n"
              "  \"d\": [\n"
              "    true,\n"
              "    {\n"
              "      \"e\": \"x\"\n"
              "    }\n"
              "  ],\n"
              "  \"f\": null\n"
              "}");
    EXPECT_EQ(json::pretty(json::Value::array()), "[]");
    EXPECT_EQ(json::pretty(json::Value::object()), "{}");
    EXPECT_EQ(json::pretty(json::Value("a\nb")), R"("a\nb")");
    EXPECT_EQ(json::pretty(json::Value::array({json::Value::array()})), "[\n  []\n]");
}

TEST(Writer, BothFormsReadBackAsTheSameValue) {
    const std::string text = R"({"z":[1,-1,1.5,-0.0,18446744073709551615,-9223372036854775808,"\u0000\u00e9",)"
                             R"(true,false,null,{},[],{"a":{"b":[[]]}}],"a":"\"\\/"})";
    auto value = json::parse(text);
    ASSERT_TRUE(value.ok());
    for (const std::string& written : {json::dump(*value), json::pretty(*value)}) {
        auto back = json::parse(written);
        ASSERT_TRUE(back.ok()) << written;
        EXPECT_EQ(*back, *value);
        EXPECT_EQ(json::dump(*back), json::dump(*value));  // order and number kinds too
    }
}

}  // namespace
