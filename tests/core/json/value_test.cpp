// JSON values: the kinds numbers keep, and equality of objects (any order of keys, but the same
// values under a repeated key).
#include "core/json/value.h"

#include <gtest/gtest.h>

#include "core/json/reader.h"
#include "core/json/writer.h"

namespace core_json_value_test {

// Keeps repeated keys, which the default options would merge before a test could see them. The
// result is dereferenced unchecked, so the text must be valid JSON.
json::Value kept(const std::string& text) { return *json::parse(text, {json::Duplicates::Keep}); }

// The sign of the value decides between UInt and Int, not the C++ type: an int64 of 0 is UInt.
// Kinds take part in equality, so 1 and 1.0 differ, though as_double converts either integer kind.
TEST(Value, NumbersKeepTheirKind) {
    EXPECT_EQ(json::Value(1).kind(), json::Kind::UInt);
    EXPECT_EQ(json::Value(-1).kind(), json::Kind::Int);
    EXPECT_EQ(json::Value(std::int64_t{0}).kind(), json::Kind::UInt);
    EXPECT_EQ(json::Value(1.0).kind(), json::Kind::Float);
    EXPECT_NE(json::Value(1), json::Value(1.0));
    EXPECT_EQ(json::Value(2.5).as_double(), 2.5);
    EXPECT_EQ(json::Value(-3).as_double(), -3.0);
}

TEST(Value, ObjectsCompareAsMaps) {
    struct Case {
        std::string left;
        std::string right;
        bool equal;
    };
    // In the last case the place of "b" does not matter, because "a" holds 1 and then 2 on both
    // sides.
    const std::vector<Case> cases = {
        {R"({"a":1,"b":2})", R"({"b":2,"a":1})", true},
        {R"({"a":1,"b":2})", R"({"a":1,"b":3})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"c":2})", false},
        {R"({"a":1})", R"({"a":1,"b":2})", false},
        {R"({"x":{"a":1,"b":[1,2]}})", R"({"x":{"b":[1,2],"a":1}})", true},
        {R"({"x":[1,2]})", R"({"x":[2,1]})", false},
        // Repeated keys (kept for a record to refuse): the same values in the same order.
        {R"({"a":1,"a":1})", R"({"a":1,"b":2})", false},
        {R"({"a":1,"b":2})", R"({"a":1,"a":1})", false},
        {R"({"a":1,"a":2})", R"({"a":2,"a":1})", false},
        {R"({"a":1,"b":0,"a":2})", R"({"b":0,"a":1,"a":2})", true},
    };
    // Both directions are compared because a one-way lookup can miss a difference: each member of
    // {"a":1,"a":1} is found in {"a":1,"b":2}, but not the other way round.
    for (const Case& c : cases) {
        EXPECT_EQ(kept(c.left) == kept(c.right), c.equal) << c.left << " vs " << c.right;
        EXPECT_EQ(kept(c.right) == kept(c.left), c.equal) << c.right << " vs " << c.left;
    }
}

// set replaces the value of an existing key in place or appends a new one, while push appends
// without looking, so "a" is now there twice. find and erase act on the first occurrence only,
// which leaves "a":3 behind.
TEST(Value, BuildsObjects) {
    json::Value value = json::object({{"a", 1}, {"b", "x"}});
    value.set("a", 2);
    value.push("a", 3);
    value.set("c", json::Value::array({true}));
    EXPECT_EQ(json::dump(value), R"({"a":2,"b":"x","a":3,"c":[true]})");
    EXPECT_EQ(value.find("a")->as_u64(), 2u);
    EXPECT_EQ(value.find("z"), nullptr);
    EXPECT_TRUE(value.erase("a"));
    EXPECT_EQ(json::dump(value), R"({"b":"x","a":3,"c":[true]})");
    EXPECT_FALSE(value.erase("z"));
    // Looking up a key in a value that is no object gives null, not a fault.
    EXPECT_EQ(json::Value(5).find("a"), nullptr);
}

// Works in place on the members: "a" goes through 1, 3 and 6 and keeps the first place with 6.
TEST(Value, CollapsesRepeatedKeysToFirstPlaceLastValue) {
    json::Value value = kept(R"({"a":1,"b":2,"a":3,"c":4,"b":5,"a":6})");
    json::collapse_repeated_keys(value.as_object());
    EXPECT_EQ(json::dump(value), R"({"a":6,"b":5,"c":4})");
    json::Value single = kept(R"({"only":1})");
    json::collapse_repeated_keys(single.as_object());
    EXPECT_EQ(json::dump(single), R"({"only":1})");
}

}  // namespace
