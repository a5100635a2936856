// history.json read whole or not at all, its rows merged with the cache, who held an open ticket
// on a past day, and the daily counts rebuilt from both. UTC, no holidays.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/dates.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "team/team_history/backfill.h"
#include "team/team_history/held.h"
#include "team/team_history/history.h"

namespace team_team_history_history_test {

using support::TicketText;
using team_history::Date;

// Dereferences the parse result unchecked, so the text must be a valid date; texts meant to be
// unreadable go into the JSON instead.
Date date(const char* text) { return *dates::parse(text); }

// Builds one closed row as JSON. The extra text lands straight after the closed date and before
// the brace, so it has to bring its own leading comma.
std::string row(std::uint64_t id, std::uint64_t assignee, const char* created, const char* closed, std::string_view extra = "") {
    return fmt::format(R"({{"id":{},"assignee":{},"project":1,"created":"{}","closed":"{}"{}}})", id, assignee, created, closed, extra);
}

TEST(TeamHistory, TheFileReadsWholeOrNotAtAll) {
    // People given as 8, 7, 8 collapse into the set {7, 8}, and the unknown key "other" is passed
    // over with its whole object.
    const auto read = team_history::parse(
        R"({"version":3,"fetched_on":"2025-06-10","people":[8,7,8],"other":{"x":1},)"
        R"("closed":[)" + row(1, 7, "2025-06-01", "2025-06-05", R"(,"estimate":2.5,"points":null,"note":"x")") + "]}");
    EXPECT_EQ(read.version, 3u);
    EXPECT_EQ(read.fetched_on, date("2025-06-10"));
    EXPECT_EQ(read.people, (std::set<std::uint64_t>{7, 8}));
    ASSERT_EQ(read.closed.size(), 1u);
    // The extra keys show three outcomes in one row: a number is kept, an explicit null reads as
    // no value, and the unknown "note" is ignored. Subject is not in the text at all and also
    // reads as no value.
    EXPECT_EQ(read.closed[0].estimate, 2.5);
    EXPECT_EQ(read.closed[0].points, std::nullopt);
    EXPECT_EQ(read.closed[0].subject, std::nullopt);
    EXPECT_EQ(team_history::parse(R"({"version":0,"fetched_on":null})").fetched_on, std::nullopt);

    // Broken texts must give exactly this default file. Several carry people [7] ahead of the
    // fault, so a reader that kept what it had read so far would not compare equal.
    const team_history::HistoryFile none;
    // The uncommented cases are a repeated key inside a row, a month and day without leading
    // zeros, a row lacking its assignee, a negative person id and a text that ends after its first
    // brace.
    const char* broken[] = {
        R"({"version":1,"people":[7],"version":1})",                         // a known key twice
        R"({"version":1,"people":[7],"other":1,"other":2})",                 // an unknown key twice
        R"({"version":1,"closed":[)" "{\"id\":1,\"id\":1,\"assignee\":7,\"project\":1,\"created\":\"2025-06-01\",\"closed\":\"2025-06-02\"}]}",
        R"({"version":1,"x":[{"a":1,"a":1}]})",                              // deep inside an ignored value
        R"({"people":[7]})",                                                 // no version
        R"({"version":1,"closed":[{"id":1,"assignee":7,"project":1,"created":"2025-6-1","closed":"2025-06-02"}]})",
        R"({"version":1,"closed":[{"id":1,"project":1,"created":"2025-06-01","closed":"2025-06-02"}]})",
        R"({"version":1,"people":[-7]})",
        "{",
    };
    for (const char* text : broken) EXPECT_EQ(team_history::parse(text), none) << text;
}

struct World {
    testing_clock::Zone zone{"UTC0"};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    model::Cache cache;

    // Replaces the whole cache, so a second call drops the tickets of the first. Status 1 is the
    // one open status; the closing time is written only for tickets in another status, and an
    // empty closed_on leaves it out for those too.
    void tickets(const std::vector<TicketText>& list, const std::string& closed_on = "") {
        std::string issues;
        for (const TicketText& ticket : list) {
            std::string text = ticket.json();
            // The insertion point is just before the last character, which has to be the ticket's
            // closing brace, hence the comma in front of the key.
            if (!closed_on.empty() && ticket.status != 1) text.insert(text.size() - 1, R"(,"closed_on":")" + closed_on + "\"");
            issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, text);
        }
        cache = support::cache_from(fmt::format(R"({{"openStatusIds":[1],"issues":{{{}}}}})", issues));
    }
};

// The subject carries the id, so a row built from the cache can be told from a file row, which
// these tests give no subject.
TicketText ticket(std::uint64_t id, std::uint64_t status, std::optional<std::uint64_t> assignee,
                  const char* created = "2025-06-02T10:00:00Z") {
    TicketText out(id);
    out.status = status;
    out.assignee = assignee;
    out.created_on = created;
    out.subject = fmt::format("Subject {}", id);
    return out;
}

TEST(TeamHistory, RowsMergeTheFileWithTheCache) {
    World world;
    world.tickets({ticket(1, 1, 7), ticket(2, 5, 7), ticket(3, 5, 9), ticket(4, 5, std::nullopt), ticket(6, 5, 8)},
                  "2025-06-20T23:30:00Z");
    team_history::HistoryFile history;
    history.people = {7, 8};
    // The creation day is fixed at 1 May 2025. Row 5, closed on 26 April, is therefore closed
    // before it was created, and the merge is still expected to return it.
    const auto file_row = [](std::uint64_t id, std::uint64_t assignee, const char* closed) {
        return team_history::Closed{id, assignee, 1, date("2025-05-01"), date(closed), std::nullopt, std::nullopt, std::nullopt};
    };
    // The ids are out of order and 3 appears twice, while the expected rows come back by ascending
    // id with one row each. The file closes 2 on 1 June, but the cache's 20 June wins.
    history.closed = {file_row(1, 7, "2025-06-01"), file_row(3, 7, "2025-06-01"), file_row(3, 8, "2025-06-02"),
                      file_row(5, 7, "2025-04-26"), file_row(7, 7, "2025-04-25"), file_row(2, 7, "2025-06-01")};
    std::string seen;
    for (const team_history::Closed& one : team_history::rows(history, world.cache, date("2025-06-21"))) {
        seen += fmt::format("{} by {} {}..{} {}; ", one.id, one.assignee, dates::format(one.created), dates::format(one.closed),
                            one.subject.value_or("-"));
    }
    // 1 is open again; 2 comes from the cache; 3 keeps the file's last row (its assignee 9 is not
    // covered); 4 has no assignee; 5 was closed 56 days before, 7 57 days; 6 is Piotr's.
    EXPECT_EQ(seen, "2 by 7 2025-06-02..2025-06-20 Subject 2; 3 by 8 2025-05-01..2025-06-02 -; 5 by 7 2025-05-01..2025-04-26 -; "
                    "6 by 8 2025-06-02..2025-06-20 Subject 6; ");
}

TEST(TeamHistory, ClosedRow) {
    World world;
    // Ticket 3 is closed and assigned, so its unreadable creation time is the one thing that can
    // deny it a row.
    TicketText bad = ticket(3, 5, 7, "never");
    // 01:00 at +02:00 is 23:00 UTC on the day before, so a reader that cut the date off the text
    // would give 3 June instead of 2 June.
    world.tickets({ticket(1, 1, 7), ticket(2, 5, 7), bad, ticket(4, 5, std::nullopt)}, "2025-06-03T01:00:00+02:00");
    const auto& open = world.cache.open_status_ids;
    EXPECT_EQ(team_history::closed_row(world.cache.issues.at(1), open), std::nullopt);
    EXPECT_EQ(team_history::closed_row(world.cache.issues.at(3), open), std::nullopt);
    EXPECT_EQ(team_history::closed_row(world.cache.issues.at(4), open), std::nullopt);
    const auto made = team_history::closed_row(world.cache.issues.at(2), open);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->closed, date("2025-06-02"));  // 23:00 UTC
    // The reference named open stays usable here: it refers to a member of world.cache, and the
    // assignment inside tickets() refills that same object.
    world.tickets({ticket(2, 5, 7)});
    EXPECT_EQ(team_history::closed_row(world.cache.issues.at(2), open), std::nullopt);  // no closed_on
}

// One journal entry that changes the assignee. Without a from value the old_value key is left out
// entirely, which stands for a ticket nobody held before.
std::string entry(std::uint64_t id, const char* at, std::optional<const char*> from, const char* to) {
    return fmt::format(R"({{"id":{},"user":{{"id":1}},"created_on":"{}","details":[{{"property":"attr","name":"assigned_to_id"{}{}}}]}})",
                       id, at, from ? fmt::format(R"(,"old_value":"{}")", *from) : "", fmt::format(R"(,"new_value":"{}")", to));
}

TEST(TeamHistory, WhoHeldATicket) {
    World world;
    TicketText handed = ticket(1, 1, 9, "2025-06-02T10:00:00Z");
    // Entry 3 is listed before the older entry 2, so the changes have to be put in order of time.
    // Entry 4 has an unreadable time and is dropped, which leaves the three changes counted below.
    handed.journals = "[" + entry(3, "2025-06-10T10:00:00Z", "8", "9") + "," + entry(2, "2025-06-05T10:00:00Z", "7", "8") + "," +
                      entry(4, "bad", "9", "1") + "," + entry(5, "2025-06-11T10:00:00Z", std::nullopt, "9") + "]";
    world.tickets({handed, ticket(2, 1, 7, "bad")});
    const auto held = team_history::Held::of(world.cache.issues.at(1));
    ASSERT_TRUE(held);
    EXPECT_EQ(held->since, date("2025-06-02"));
    EXPECT_EQ(held->changes.size(), 3u);
    // The expected holder of a day is the old value of the first change after it: 7 before the
    // change of the 5th, 8 from that day on. With no later change, as on the 11th, it is 9.
    EXPECT_EQ(held->holder_on(date("2025-06-04")), 7u);
    EXPECT_EQ(held->holder_on(date("2025-06-05")), 8u);
    EXPECT_EQ(held->holder_on(date("2025-06-10")), std::nullopt);  // the change of the 11th took it from nobody
    EXPECT_EQ(held->holder_on(date("2025-06-11")), 9u);
    EXPECT_EQ(team_history::Held::of(world.cache.issues.at(2)), std::nullopt);
}

TEST(TeamHistory, BackfillFillsOnlyWhatIsMissing) {
    World world;
    // Anna (7) holds 1 since 4 June; Piotr (8) held 2 until Anna took it on 10 June.
    TicketText taken = ticket(2, 1, 7, "2025-06-02T10:00:00Z");
    taken.journals = "[" + entry(1, "2025-06-10T10:00:00Z", "8", "7") + "]";
    world.tickets({ticket(1, 1, 7, "2025-06-04T10:00:00Z"), taken, ticket(3, 5, 7)}, "2025-06-06T12:00:00Z");
    team_history::HistoryFile history;
    history.people = {7, 8, 9};
    loads::LoadFile load;
    const Date today = date("2025-06-12");  // a Thursday
    // Anna has four recorded days and still gets her gaps filled; person 9 has five and gets none.
    // Her recorded 9 differs from what her tickets would give, so an overwritten day would show.
    for (const char* day : {"2025-06-02", "2025-06-03", "2025-06-04", "2025-06-05"}) load.days[date(day)][7] = 9;
    for (const char* day : {"2025-05-26", "2025-05-27", "2025-05-28", "2025-05-29", "2025-05-30"}) load.days[date(day)][9] = 1;
    // Copied before the call, because backfill changes load in place and may add to
    // load.backfilled only.
    const loads::LoadFile recorded = load;
    team_history::backfill(load, history, world.cache, today);
    EXPECT_EQ(load.days, recorded.days);
    std::string seen;
    for (const auto& [day, counts] : load.backfilled) {
        for (const auto& [person, count] : counts) {
            // Earlier days are left out just to keep the expected text short; the count of days at
            // the end includes them.
            if (day >= date("2025-06-02")) seen += fmt::format("{} {}:{} ", dates::format(day), person, count);
        }
    }
    // Anna: recorded days kept; 3 (closed on 6 June, created 2 June) counts until the 5th. Piotr:
    // 2 until the 9th. Nobody else (9 has five recorded days).
    EXPECT_EQ(seen, "2025-06-02 8:1 2025-06-03 8:1 2025-06-04 8:1 2025-06-05 8:1 2025-06-06 7:1 2025-06-06 8:1 "
                    "2025-06-09 7:1 2025-06-09 8:1 2025-06-10 7:2 2025-06-10 8:0 2025-06-11 7:2 2025-06-11 8:0 ");
    std::size_t days = 0;
    // Adds one for each day that has an entry for 8, even a zero. He has no recorded day, so the
    // full span must be filled.
    for (const auto& [day, counts] : load.backfilled) days += counts.contains(8);
    EXPECT_EQ(days, team_history::kBackfillDays);
}

}  // namespace
