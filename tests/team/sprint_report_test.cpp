// Sprint reports in Warsaw with no holidays: sprints of two weeks found on the tickets, the second
// due on Friday 12 January 2024 (so it runs from Saturday 30 December, and its first instant inside
// is Sunday 31 December 00:00:00), on Wednesday 10 January 2024 at noon.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "team/sprint_report.h"

namespace team_sprint_report_test {

// One ticket of the test cache. The cases fill it by position, so the order of the fields matters:
// a new field belongs at the end, or the lists below shift. Here status 1 is open and 5 is closed.
struct Ticket {
    std::uint64_t id = 0;
    std::string sprint;  // the easy_sprint object, or empty
    std::string created = "2023-12-01T09:00:00Z";
    // Journal objects joined by commas, without the outer brackets, which json() adds.
    std::string journals = "";
    std::uint64_t status = 1;
    std::uint64_t author = 7;
    std::uint64_t project = 1;

    std::string json() const {
        // A status other than these two makes names.at throw, so a new one has to be listed here
        // first.
        static const std::map<std::uint64_t, std::string> names = {{1, "New"}, {5, "Closed"}};
        // Writes a member of the issues object, key included. The arguments are numbered because
        // the id, the author and the creation time are used more than once; doubled braces are
        // literal ones.
        return fmt::format(
            R"("{0}":{{"id":{0},"project":{{"id":{1},"name":"Web"}},"tracker":{{"id":1,"name":"Task"}},)"
            R"("status":{{"id":{2},"name":"{3}"}},"priority":{{"id":2,"name":"Normal"}},"author":{{"id":{4},"name":"Author {4}"}},)"
            R"("subject":"Ticket {0}","created_on":"{5}","updated_on":"{5}","journals":[{6}]{7}}})",
            id, project, status, names.at(status), author, created, journals, sprint.empty() ? "" : ",\"easy_sprint\":" + sprint);
    }
};

// The due dates lie 14 days apart, which is where the cadence of 2 weeks expected below comes
// from.
const std::string kSprint1 = R"({"id":1,"name":"Sprint 1","due_date":"2023-12-29"})";
const std::string kSprint2 = R"({"id":2,"name":"Sprint 2","due_date":"2024-01-12"})";
const std::string kSprint3 = R"({"id":3,"name":"Sprint 3","due_date":"2024-01-26"})";

// A journal entry with a single attribute change. An empty from or to stands for no value, as when
// a ticket enters its first sprint or leaves every sprint.
std::string change(std::uint64_t id, std::string_view at, std::string_view field, std::string_view from, std::string_view to) {
    return fmt::format(R"({{"id":{},"user":{{"id":7,"name":"Anna"}},"created_on":"{}","details":[{{"property":"attr","name":"{}",)"
                       R"("old_value":"{}","new_value":"{}"}}]}})",
                       id, at, field, from, to);
}
std::string sprint_change(std::uint64_t id, std::string_view at, std::string_view from, std::string_view to) {
    return change(id, at, "easy_sprint_id", from, to);
}

// Flattens a whole report into one line, so a single comparison covers counts, rows and their
// order, and a failure shows all of it.
std::string outline(const sprint_report::SprintReport& report) {
    std::string out = fmt::format("{} p{} {}..{} ended:{} start:{} closed:{} open:{} | added:", report.name, report.project,
                                  dates::format(report.from), dates::format(report.to), report.ended, report.start, report.closed,
                                  report.open);
    for (const auto& row : report.added) {
        out += fmt::format(" {}@{} {} {} closed:{} outside:{};", row.id, dates::format(row.on), row.status, row.author, row.closed, row.outside);
    }
    out += " | removed:";
    // The destination goes through the JSON writer, so it appears as {"sprint":"Sprint 3"}, or as
    // "none" or "other" with the quotes.
    for (const auto& row : report.removed) out += fmt::format(" {}@{} {};", row.id, dates::format(row.on), json::dump(json::encode(row.to)));
    out += " | open:";
    for (const auto& row : report.open_rows) out += fmt::format(" {} {} {}d {}s;", row.id, row.status, row.age_days, row.sprints);
    return out;
}

// Members are initialised in the order they are declared, so the Warsaw zone is in force before
// now is worked out from a local time. Keep zone and calendar first.
struct Sprints {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    workdays::Timestamp now = testing_clock::local("2024-01-10T12:00:00");
    team::TeamSettings team;
    std::vector<Ticket> tickets;

    Sprints() {
        team.projects = {1};
        // Persons 7 and 8 are the team; an author such as 40 makes an added row count as outside.
        team.people = {{7, "Anna Nowak", "anowak", {}}, {8, "Piotr Zielinski", "pzielinski", {}}};
        tickets = {
            // In Sprint 2 from its start's last second on.
            {11, kSprint2, "2023-12-01T09:00:00Z", sprint_change(111, "2023-12-30T23:59:59+01:00", "1", "2")},
            // Moved in at the first instant inside.
            {12, kSprint2, "2023-12-01T09:00:00Z", sprint_change(121, "2023-12-31T00:00:00+01:00", "", "2"), 1, 8},
            // Created into the sprint by someone off the team.
            {13, kSprint2, "2024-01-03T10:00:00+01:00", "", 1, 40},
            // In from the start, closed since.
            {14, kSprint2, "2023-12-01T09:00:00Z", change(141, "2024-01-05T10:00:00Z", "status_id", "1", "5"), 5},
            // Added, then moved on to Sprint 3.
            {15, kSprint3, "2023-12-01T09:00:00Z",
             sprint_change(151, "2024-01-02T10:00:00Z", "", " +2 ") + "," + sprint_change(152, "2024-01-04T10:00:00Z", "2", "3")},
            // In from the start, then out of every sprint.
            {16, "", "2023-12-01T09:00:00Z", sprint_change(161, "2024-01-05T10:00:00Z", "2", "")},
            // Sprint 1 throughout.
            {17, kSprint1, "2023-11-20T09:00:00Z"},
            // Out of Sprint 1 into a sprint no ticket carries, then into Sprint 2.
            {18, kSprint2, "2023-11-20T09:00:00Z",
             sprint_change(181, "2023-12-20T10:00:00Z", "1", "99") + "," + sprint_change(182, "2024-01-02T10:00:00Z", "99", "2")},
            // In Sprint 1, closed only after it ended.
            {19, kSprint1, "2023-11-20T09:00:00Z", change(191, "2024-01-03T10:00:00Z", "status_id", "1", "5"), 5},
            // Another project's ticket in Sprint 2.
            {20, kSprint2, "2023-12-01T09:00:00Z", "", 1, 7, 2},
            // Moved in twice: counted from the first move.
            {22, kSprint2, "2023-12-01T09:00:00Z",
             sprint_change(221, "2024-01-02T10:00:00Z", "", "2") + "," + sprint_change(222, "2024-01-03T10:00:00Z", "2", "") + "," +
                 sprint_change(223, "2024-01-04T10:00:00Z", "", "2")},
        };
    }

    // Builds the cache from the tickets as they stand at the call, so a test changes tickets
    // first. Only status 1 is listed as open.
    model::Cache cache() const {
        std::string issues;
        for (const Ticket& ticket : tickets) issues += (issues.empty() ? "" : ",") + ticket.json();
        return support::cache_from(fmt::format(R"({{"openStatusIds":[1],"me":{{"id":1,"login":"me","name":"Me"}},)"
                                               R"("lookups":{{"statuses":{{"1":"New","5":"Closed"}}}},"issues":{{{}}}}})",
                                               issues));
    }
};

TEST(SprintReport, CurrentAndPrevious) {
    Sprints sprints;
    // The team's own rhythm in team.json plays no part: the sprints come from the tickets.
    sprints.team.sprint = team::Sprint{*dates::parse("2024-01-01"), 3};
    const model::Cache cache = sprints.cache();
    const auto block = sprint_report::block(cache, sprints.team, sprints.now);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->cadence, 2u);
    // At the end of 30 December the sprint held 11, 14 and 16, hence start:3. Five were added and
    // two removed, which leaves 6: ticket 14 closed and five open. Ticket 20 is missing because
    // project 2 is not the team's. Added rows go by day, then id; open rows by age, oldest first,
    // then id. Ages are working days, and with no holidays Christmas counts: from 20 November to
    // 10 January is 37. Ticket 18 has 3s for sprints 1, 99 and 2, while 22 entered Sprint 2 twice
    // and still has 1s.
    EXPECT_EQ(outline(block->current),
              "Sprint 2 p1 2023-12-30..2024-01-12 ended:false start:3 closed:1 open:5 | added:"
              " 12@2023-12-31 New Author 8 closed:false outside:false;"
              " 15@2024-01-02 New Author 7 closed:false outside:false;"
              " 18@2024-01-02 New Author 7 closed:false outside:false;"
              " 22@2024-01-02 New Author 7 closed:false outside:false;"
              " 13@2024-01-03 New Author 40 closed:false outside:true;"
              R"( | removed: 15@2024-01-04 {"sprint":"Sprint 3"}; 16@2024-01-05 "none";)"
              " | open: 18 New 37d 3s; 11 New 28d 2s; 12 New 28d 1s; 22 New 28d 1s; 13 New 5d 1s;");
    ASSERT_TRUE(block->previous);
    // Worked out as of 29 December: 11, 17, 18 and 19 were in at the start, and 18 left for sprint
    // 99, which has no known name and so reads "other". Ticket 19 was closed on 3 January and
    // still counts as open and New here. Ticket 11 moved on only on 30 December, so it is open in
    // this sprint too, yet its 2s already includes Sprint 2. Ages stop at the due day: 20 November
    // to 29 December is 29.
    EXPECT_EQ(outline(*block->previous),
              "Sprint 1 p1 2023-12-16..2023-12-29 ended:true start:4 closed:0 open:3 | added:"
              R"( | removed: 18@2023-12-20 "other";)"
              " | open: 17 New 29d 1s; 19 New 29d 1s; 11 New 20d 2s;");
}

// Ticket 14 closes at 22:30 on the due day, so it is open at 22:00 and closed at 23:00. At
// 00:00:01 the next day ticket 11 has already left, but the cutoff has stopped at the end of the
// due day, so it stays in the sprint and open. Ages stop there as well: still 30 on 15 January.
TEST(SprintReport, TheCutoffIsNowUntilTheDueDayEnds) {
    Sprints sprints;
    // Out of the sprint half a second after its due day ended.
    sprints.tickets = {{11, "", "2023-12-01T09:00:00Z", sprint_change(111, "2024-01-13T00:00:00.5+01:00", "2", "")},
                       {14, kSprint2, "2023-12-01T09:00:00Z", change(141, "2024-01-12T22:30:00+01:00", "status_id", "1", "5"), 5}};
    const model::Cache cache = sprints.cache();
    // The pointers lead into cache.issues, so the cache must outlive them and stay unchanged.
    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) tickets.push_back(&ticket);
    const sprint::Dated sprint2{2, "Sprint 2", *dates::parse("2024-01-12"), 1};
    struct Case {
        const char* now;
        const char* expected;
    } cases[] = {
        {"2024-01-12T22:00:00", "ended:false start:2 closed:0 open:2 | added: | removed: | open: 11 New 30d 1s; 14 New 30d 1s;"},
        {"2024-01-12T23:00:00", "ended:false start:2 closed:1 open:1 | added: | removed: | open: 11 New 30d 1s;"},
        {"2024-01-13T00:00:01", "ended:true start:2 closed:1 open:1 | added: | removed: | open: 11 New 30d 1s;"},
        {"2024-01-15T09:00:00", "ended:true start:2 closed:1 open:1 | added: | removed: | open: 11 New 30d 1s;"},
    };
    for (const Case& c : cases) {
        const auto report = sprint_report::report(cache, sprints.team.people, tickets, sprint2, 2, testing_clock::local(c.now));
        ASSERT_TRUE(report) << c.now;
        const std::string text = outline(*report);
        // The name and dates in front are the same in every case, so the comparison starts at
        // "ended:".
        EXPECT_EQ(text.substr(text.find("ended:")), c.expected) << c.now;
    }
}

TEST(SprintReport, WhichSprintIsCurrent) {
    Sprints sprints;
    const std::string four = R"({"id":4,"name":"Sprint 30.12.2023 - 12.01.2024","due_date":"2024-01-12"})";
    const std::string five = R"({"id":5,"name":"Sprint 30.12.2023 - 12.01.2024 B","due_date":"2024-01-12"})";
    // The ticket with the lower id carries the sprint with the higher id, so the order of the
    // tickets cannot give the expected answer by chance.
    sprints.tickets = {{31, five}, {32, four}};
    const model::Cache cache = sprints.cache();
    auto block = sprint_report::block(cache, sprints.team, sprints.now);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->current.name, "Sprint 30.12.2023 - 12.01.2024");  // the lower id of two due the same day
    // Both sprints are due the same day, so neither counts as the one before the other.
    EXPECT_FALSE(block->previous);
    // All in the past: the one due last, ended.
    block = sprint_report::block(cache, sprints.team, testing_clock::local("2024-02-01T10:00:00"));
    ASSERT_TRUE(block);
    EXPECT_EQ(block->current.name, "Sprint 30.12.2023 - 12.01.2024");
    EXPECT_TRUE(block->current.ended);
}

TEST(SprintReport, NoBlock) {
    Sprints sprints;
    {
        const model::Cache cache = sprints.cache();
        // Each setting is put back after its check, so the next missing block has one cause only.
        sprints.team.no_sprints = true;
        EXPECT_FALSE(sprint_report::block(cache, sprints.team, sprints.now));
        sprints.team.no_sprints = false;
        // No ticket belongs to project 3, so there is no sprint to find.
        sprints.team.projects = {3};
        EXPECT_FALSE(sprint_report::block(cache, sprints.team, sprints.now));
        sprints.team.projects = {1};
    }
    // A zone whose clock jumps from 23:00 on the due day to the next midnight: no 23:59:59, no report.
    const testing_clock::Zone gap{"<-03>3<-02>,M1.2.5/23,M3.1.0/0"};
    // In the POSIX form of the zone, M1.2.5/23 is the second Friday of January at 23:00, which in
    // 2024 is the 12th, the due day of Sprint 2. The clock moves one hour ahead there, straight to
    // midnight.
    const model::Cache cache = sprints.cache();
    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) tickets.push_back(&ticket);
    // Noon is worked out again because the zone has changed; sprints.now still holds noon in
    // Warsaw.
    const workdays::Timestamp now = testing_clock::local("2024-01-10T12:00:00");
    EXPECT_FALSE(sprint_report::report(cache, sprints.team.people, tickets, {2, "Sprint 2", *dates::parse("2024-01-12"), 1}, 2, now));
    EXPECT_FALSE(sprint_report::block(cache, sprints.team, now));
}

TEST(SprintReport, ValuesAtAnInstant) {
    using sprint_report::change_value;
    // Spaces around the number and a leading plus are accepted. A space inside, a minus, no digits
    // or a number beyond 64 bits, such as the twenty nines below, gives no value.
    EXPECT_EQ(change_value(" +12 "), 12u);
    EXPECT_EQ(change_value("12"), 12u);
    EXPECT_EQ(change_value(""), std::nullopt);
    EXPECT_EQ(change_value("1 2"), std::nullopt);
    EXPECT_EQ(change_value("-1"), std::nullopt);
    EXPECT_EQ(change_value("99999999999999999999"), std::nullopt);
    EXPECT_EQ(change_value(std::nullopt), std::nullopt);

    // Two changes at one time: the first in the cache's order counts; an unreadable time is skipped.
    Sprints sprints;
    // Change 412 stands before 411 although its id is higher, so this tells the order in the cache
    // from the order of ids.
    sprints.tickets = {{41, kSprint3, "2023-12-01T09:00:00Z",
                        sprint_change(412, "2024-01-04T10:00:00Z", "2", "3") + "," + sprint_change(411, "2024-01-04T10:00:00Z", "1", "3") +
                            "," + sprint_change(413, "someday", "7", "3")}};
    const model::Cache cache = sprints.cache();
    const model::Issue& ticket = cache.issues.at(41);
    // One second before the changes the answer is the old value of the first one, 2 and not 1. At
    // 10:00:00 itself the change already holds, which gives 3.
    EXPECT_EQ(sprint_report::sprint_at(ticket, workdays::parse("2024-01-04T09:59:59Z")->instant), 2u);
    EXPECT_EQ(sprint_report::sprint_at(ticket, workdays::parse("2024-01-04T10:00:00Z")->instant), 3u);
    EXPECT_EQ(sprint_report::sprint_at(ticket, workdays::parse("2023-11-30T10:00:00Z")->instant), std::nullopt);  // before creation
    // Counts 1, 2 and 3. The 7 stands only in the change whose time cannot be read, so it is left
    // out.
    EXPECT_EQ(sprint_report::sprints(ticket), 3u);
}

// Only the Sprint kind carries a name and is written as an object; the other two are plain
// strings.
TEST(SprintReport, DroppedWritesItsThreeForms) {
    using sprint_report::Dropped;
    EXPECT_EQ(json::dump(json::encode(Dropped{Dropped::Kind::Sprint, "Sprint 3"})), R"({"sprint":"Sprint 3"})");
    EXPECT_EQ(json::dump(json::encode(Dropped{Dropped::Kind::None, {}})), R"("none")");
    EXPECT_EQ(json::dump(json::encode(Dropped{Dropped::Kind::Other, {}})), R"("other")");
}

}  // namespace
