// A reader's message without the values it quoted from the text: what was wrong and where stays.
#include "core/json/describe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace core_json_describe_test {

TEST(Describe, WithoutValues) {
    struct Case {
        std::string message;
        std::string without;
    };
    // What came from the text is dropped: found values, and unknown field or variant names. The
    // names after "expected" stay, and so do those of duplicate and missing fields, which are the
    // record's own. An escaped quote does not end a quoted text, so the first case is cut at the
    // last quote, and a text without a closing quote is dropped to the end of the message.
    const std::vector<Case> cases = {
        {"invalid type: string \"Jan \\\"K\\\" 601\", expected u64 at line 1 column 9",
         "invalid type: string, expected u64 at line 1 column 9"},
        {"invalid type: integer `601234567`, expected a string", "invalid type: integer, expected a string"},
        {"invalid value: floating point `1.5`, expected u32", "invalid value: floating point, expected u32"},
        {"invalid type: boolean `true`, expected a string", "invalid type: boolean, expected a string"},
        {"unknown field `Jan Kowalski`, expected `next` or `list`", "unknown field, expected `next` or `list`"},
        {"unknown variant `x`, expected one of `a`, `b`, `c`", "unknown variant, expected one of `a`, `b`, `c`"},
        {"duplicate field `id` at line 2 column 3", "duplicate field `id` at line 2 column 3"},
        {"missing field `id`", "missing field `id`"},
        {"invalid length 1, expected struct X with 2 elements", "invalid length 1, expected struct X with 2 elements"},
        {"invalid type: string \"unterminated", "invalid type: string"},
    };
    // Messages with nothing quoted from the text must come back unchanged.
    for (const Case& c : cases) EXPECT_EQ(json::without_values(c.message), c.without) << c.message;
}

}  // namespace
