// Not-delayed marks hold only for the exact updated_on text they were made with.
#include "team/not_delayed.h"

#include <gtest/gtest.h>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "support/cache_text.h"
#include "support/tickets.h"

namespace team_not_delayed_test {

TEST(NotDelayed, TheMarkHoldsForTheSameTextOnly) {
    // The ticket's updated_on is "2024-02-06T09:00:00Z".
    model::Cache cache = support::cache_from(R"({"issues":{"1":)" + support::ticket_json(1) + "}}");
    // The reference points into cache, so cache has to stay alive and unchanged for as long as the
    // marks are compared.
    const model::Issue& ticket = cache.issues.at(1);
    struct Case {
        const char* mark;
        bool marked;
    };
    const Case cases[] = {
        {"2024-02-06T09:00:00Z", true},
        {"2024-02-06T10:00:00+01:00", false},  // the same instant written otherwise
        {"2024-02-06T09:00:01Z", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(not_delayed::marked({{1, c.mark}}, ticket), c.marked) << c.mark;
    }
    // With no mark for ticket 1 there is no text to compare, and the answer is false.
    EXPECT_FALSE(not_delayed::marked({}, ticket));
}

TEST(NotDelayed, TheFileReadsAsAMapOrCountsAsEmpty) {
    struct Case {
        const char* text;
        std::size_t marks;
    };
    // Ticket ids are the keys and the values are plain strings: "x" counts as a mark although it
    // names no time, so the first case gives 2. A number as the value, or an array at the top,
    // gives no marks and no error.
    const Case cases[] = {{R"({"4":"2024-02-06T09:00:00Z","5":"x"})", 2}, {"{}", 0}, {"[]", 0}, {R"({"4":1})", 0}};
    for (const Case& c : cases) {
        // A fresh directory for each case keeps a file from the case before out of the reading.
        const testing_files::TempDir dir;
        testing_files::write_text(dir / "not-delayed.json", c.text);
        EXPECT_EQ(not_delayed::load(dir.path()).size(), c.marks) << c.text;
    }
    // Nothing is written here: a missing file gives an empty map, the same as "{}".
    const testing_files::TempDir empty;
    EXPECT_TRUE(not_delayed::load(empty.path()).empty());
}

}  // namespace
