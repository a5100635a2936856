// Standing tickets: the user's verdict first, else old, long in its status and worked on weekly.
#include "team/standing.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"
#include "support/cache_text.h"
#include "support/tickets.h"

namespace team_standing_test {

using namespace std::chrono_literals;
using standing::Date;
using standing::Standing;

// Makes ticket 1 with the given creation time by replacing the one in the support text. That text
// must hold exactly the string searched for: if it is not found, replace throws. extra is put in
// among the ticket's fields and has to end with a comma. Text that does not read fails the test
// and gives an empty ticket.
model::Issue ticket_created(const std::string& created_on, const std::string& extra = "") {
    std::string text = support::ticket_json(1, extra);
    const std::string from = R"("created_on":"2024-02-05T09:00:00Z")";
    text.replace(text.find(from), from.size(), fmt::format(R"("created_on":"{}")", created_on));
    auto read = json::read<model::Issue>(text);
    EXPECT_TRUE(read) << text;
    return read ? std::move(*read) : model::Issue{};
}

TEST(Standing, DetectedWhenOldUnchangedAndWorkedOnWeekly) {
    // Today is Thursday 2025-06-05: this week's Monday is 06-02, so the weeks counted start on
    // Monday 04-14; 90 days before today is 03-07, 60 days 04-06.
    const Date today = 2025y / 6 / 5;
    // Four of the eight Mondays from 04-14 to 06-02, just enough; they need not follow one
    // another.
    const std::set<Date> four = {2025y / 4 / 14, 2025y / 4 / 21, 2025y / 5 / 5, 2025y / 6 / 2};
    // From 04-07 to 06-05 is 59 days, one short of the 60 a ticket must have spent in its status.
    const std::string moved_59_days_ago =
        R"("journals":[{"id":3,"user":{"id":5},"created_on":"2025-04-07T10:00:00Z",)"
        R"("details":[{"property":"attr","name":"status_id","old_value":"2","new_value":"1"}]}],)";
    struct Case {
        const char* what;
        std::string created_on;
        std::string extra;
        std::set<Date> weeks;
        // Empty means the user gave no verdict, which is not the same as false: false overrules
        // what would be detected.
        std::optional<bool> override;
        std::optional<Standing> expected;
    };
    // The first case meets every condition with nothing to spare, and those after it break one
    // condition each, up to the last, where the user's word alone is enough. 23:30 at -02:00 is
    // 01:30 on 03-08 in UTC, so that ticket is 89 days old.
    const Case cases[] = {
        {"90 days old, four weeks", "2025-03-07T08:00:00Z", "", four, std::nullopt, Standing::Detected},
        {"89 days old", "2025-03-08T08:00:00Z", "", four, std::nullopt, std::nullopt},
        {"the UTC date counts, not the offset's", "2025-03-07T23:30:00-02:00", "", four, std::nullopt, std::nullopt},
        {"three weeks", "2025-03-07T08:00:00Z", "", {2025y / 4 / 14, 2025y / 4 / 21, 2025y / 5 / 5}, std::nullopt,
         std::nullopt},
        {"the Sunday before the first Monday counts not",
         "2025-03-07T08:00:00Z",
         "",
         {2025y / 4 / 13, 2025y / 4 / 21, 2025y / 5 / 5, 2025y / 6 / 2},
         std::nullopt,
         std::nullopt},
        {"no weeks", "2025-03-07T08:00:00Z", "", {}, std::nullopt, std::nullopt},
        {"in its status 59 days", "2025-03-07T08:00:00Z", moved_59_days_ago, four, std::nullopt, std::nullopt},
        {"a creation time that does not parse", "2025-03-07", "", four, std::nullopt, std::nullopt},
        {"the user says it does not stand", "2025-03-07T08:00:00Z", "", four, false, std::nullopt},
        {"the user says a day-old ticket stands", "2025-06-04T08:00:00Z", "", {}, true, Standing::Marked},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(standing::standing(ticket_created(c.created_on, c.extra), c.weeks, today, c.override), c.expected)
            << c.what;
    }
}

TEST(Standing, AllTakesOpenTicketsWithTheirWeeksAndVerdicts) {
    using support::TicketText;
    const auto one = TicketText(1).with(&TicketText::created_on, std::string("2025-03-07T08:00:00Z"));
    const auto two = TicketText(2).with(&TicketText::created_on, std::string("2025-06-04T08:00:00Z"));
    // Old enough, but status 9 is not among the open ones.
    const auto closed =
        TicketText(3).with(&TicketText::status, std::uint64_t{9}).with(&TicketText::created_on, std::string("2025-03-07T08:00:00Z"));
    // Only ticket 1 has weeks, so ticket 2, one day old, can stand through its verdict alone.
    model::Cache cache = support::cache_from(fmt::format(
        R"({{"openStatusIds":[1],"issues":{{"1":{},"2":{},"3":{}}},)"
        R"("myWeeks":{{"1":["2025-04-14","2025-04-21","2025-05-05","2025-06-02"]}}}})",
        one.json(), two.json(), closed.json()));
    // Without this check, a ticket 3 that failed to load would look the same as one left out for
    // being closed.
    ASSERT_EQ(cache.issues.size(), 3u);
    // 7 is not in the cache at all.
    const std::map<standing::Id, bool> overrides = {{2, true}, {3, true}, {7, true}};
    const std::map<standing::Id, Standing> expected = {{1, Standing::Detected}, {2, Standing::Marked}};
    EXPECT_EQ(standing::all(cache, overrides, 2025y / 6 / 5), expected);  // 3 is closed, whatever the verdict
}

// Fields other than standing are ignored. One value that is not a boolean, text that is not JSON
// and a missing file all give an empty map.
TEST(Standing, OverridesReadOrCountAsNone) {
    struct Case {
        const char* text;
        std::map<standing::Id, bool> expected;
    };
    const Case cases[] = {
        {R"({"standing":{"4":true,"5":false},"ids":[4,5],"more":0})", {{4, true}, {5, false}}},
        {R"({"ids":[4]})", {}},
        {R"({"standing":{"4":"yes"}})", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so no case reads the file of the one before.
        const testing_files::TempDir dir;
        testing_files::write_text(dir / "standing.json", c.text);
        EXPECT_EQ(standing::overrides(dir.path()), c.expected) << c.text;
    }
    const testing_files::TempDir empty;
    EXPECT_TRUE(standing::overrides(empty.path()).empty());
}

}  // namespace
