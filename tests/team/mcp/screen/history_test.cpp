// The History screen through the request handler on the screens' fixed Wednesday in Warsaw: the
// eight weeks, the picks of `week`, `only` and `past`, the older list, the project rows, the sprint
// and idle blocks, and the order in which the lists take the shared budget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/writer.h"
#include "history_fixture.h"

namespace team_mcp_screen_history_test {

using screen_fixture::Screens;
namespace fixture = history_fixture;

// A missing key gives a shared null instead of a null pointer, so lookups can be nested, as in
// at(at(small, "sprint"), list). A missing key and a stored null therefore look alike here; tests
// that care about the difference call find themselves. The result refers into `value`: when that
// is a temporary answer, copy the result, as the sprint tests do, or the reference dangles.
const json::Value& at(const json::Value& value, std::string_view key) {
    static const json::Value kNull;
    const json::Value* found = value.find(key);
    return found ? *found : kNull;
}

// Comparing dumped text pins key order, nulls and absent keys in one expectation, so adding or
// moving a key in an answer breaks these tests on purpose.
std::string text(const json::Value& value) { return json::dump(value); }

// The ids of a list of rows.
std::vector<std::uint64_t> ids(const json::Value& rows) {
    // Keeps the order of the rows, so a comparison with a vector checks the sorting as well as the
    // membership.
    std::vector<std::uint64_t> out;
    for (const json::Value& row : rows.as_array()) out.push_back(at(row, "id").as_u64());
    return out;
}

// The answer without some of its keys.
json::Value without(json::Value answer, std::initializer_list<std::string_view> keys) {
    // Works on its own copy, so the caller's answer stays whole for later checks. What remains is
    // compared as text, which still catches a key nobody expected.
    for (const std::string_view key : keys) answer.erase(key);
    return answer;
}

TEST(HistoryScreen, WithoutHistoryOrSprints) {
    Screens screens;
    std::string weeks;
    // Eight Mondays seven days apart; the last, 2026-03-02, starts the week that holds the fixed
    // Wednesday.
    for (const char* monday : {"01-12", "01-19", "01-26", "02-02", "02-09", "02-16", "02-23", "03-02"}) {
        // `weeks` is empty just for the first Monday, so one test decides both the comma and the
        // closedIds key. That matches `week` 0 below, which picks the oldest week: its list is
        // there even with nothing closed.
        weeks += fmt::format(R"({}{{"monday":"2026-{}","created":0,"closed":0,"openAtEnd":0{}}})", weeks.empty() ? "" : ",",
                             monday, weeks.empty() ? R"(,"closedIds":[])" : "");
    }
    // With no history stored, the usual days, the sprint and the idle block are null rather than
    // empty objects, while the lists stay empty arrays with their "more" counts at 0.
    EXPECT_EQ(screens.view(R"({"kind":"history","week":0})"),
              R"(value {"usual":null,"older":[],"olderMore":0,"open":0,"closed":0,"weeks":[)" + weeks +
                  R"(],"projects":[],"projectsMore":0,"sprint":null,"idle":null,)"
                  R"("note":"Velmora has not read the team's closed tickets yet; it does on the first sync of a working day.",)"
                  R"("screen":"history","fetchedAt":"2026-03-04T08:00:00Z"})");
}

TEST(HistoryScreen, TheSelectedWeekListsItsClosedIds) {
    Screens screens;
    fixture::all(screens);
    // Gives one string for each of the eight weeks: the dumped list, or "-" where the key is
    // absent. An empty list would show as "[]", so the two cases can't be confused.
    const auto closed_ids = [&](std::string_view view) {
        std::vector<std::string> out;
        // The answer needs a name: the loop walks references into it, and a temporary could be
        // gone before the first step.
        const json::Value answer = screens.answer(view);
        for (const json::Value& week : at(answer, "weeks").as_array()) {
            // Uses find rather than at, since at would turn an absent key into null and hide the
            // difference this test is about.
            const json::Value* listed = week.find("closedIds");
            out.push_back(listed ? text(*listed) : "-");
        }
        return out;
    };
    using Weeks = std::vector<std::string>;
    EXPECT_EQ(closed_ids(R"({"kind":"history"})"), Weeks(8, "-"));
    // `week` counts from the oldest, so 7 is the current week, with the single close 511.
    EXPECT_EQ(closed_ids(R"({"kind":"history","week":7})"), (Weeks{"-", "-", "-", "-", "-", "-", "-", "[511]"}));
    // Index 3 is three weeks after 2026-01-12, the week of 2026-02-02. Its 13 ids match the
    // "closed":13 checked below, and with 511 they make the 14 closes that the next test counts.
    EXPECT_EQ(closed_ids(R"({"kind":"history","week":3})"),
              (Weeks{"-", "-", "-", "[501,502,503,504,505,506,507,508,509,510,601,602,603]", "-", "-", "-", "-"}));
    // One past the last index is no error: the answer looks as if no week had been picked.
    EXPECT_EQ(closed_ids(R"({"kind":"history","week":8})"), Weeks(8, "-"));
    const json::Value answer = screens.answer(R"({"kind":"history"})");
    EXPECT_EQ(text(at(answer, "weeks").as_array()[3]), R"({"monday":"2026-02-02","created":13,"closed":13,"openAtEnd":4})");
    // The note about closed tickets not read yet goes away once history is stored. The key is
    // absent, not null, hence find.
    EXPECT_EQ(answer.find("note"), nullptr);
}

TEST(HistoryScreen, OnlyNarrowsTheOlderListAlone) {
    Screens screens;
    fixture::all(screens);
    const json::Value all = screens.answer(R"({"kind":"history"})");
    const json::Value other = screens.answer(R"({"kind":"history","only":3})");
    EXPECT_EQ(text(at(all, "usual")), R"({"p50":2,"p85":2,"n":14})");
    EXPECT_EQ(at(all, "closed").as_u64(), 14u);
    // The unfiltered list mixes projects: 301 belongs to project 3 and stands between tickets of
    // the other rows, so the filter below has something to drop.
    EXPECT_EQ(ids(at(all, "older")), (std::vector<std::uint64_t>{201, 202, 204, 301, 210, 211, 212, 220, 221, 222, 240}));
    // Ticket 301 is the one older row of project 3. Its 292 days are fewer than the 422 calendar
    // days that separate 2025-01-06, the day the idle test uses for the same figure, from the
    // fixed Wednesday.
    EXPECT_EQ(text(at(other, "older")),
              R"([{"id":301,"subject":"Ticket 301","projectId":3,"project":"Other","status":"In progress","days":292}])");
    EXPECT_EQ(at(other, "olderMore").as_u64(), 0u);
    // With the two older keys taken out, both answers must match to the letter. A filter that
    // leaked into the open count, the weeks, the projects, the sprint or the idle block would show
    // here.
    EXPECT_EQ(text(without(other, {"older", "olderMore"})), text(without(all, {"older", "olderMore"})));
}

TEST(HistoryScreen, ProjectsAndTheUsualDays) {
    Screens screens;
    fixture::team(screens);
    fixture::tickets(screens);
    // Three closes each of projects 1 and 2: too few for usual days, so nothing is older.
    std::vector<std::string> rows = fixture::closes(501, 3, 1);
    for (std::string& row : fixture::closes(601, 3, 2)) rows.push_back(std::move(row));
    // Six closes in total, against the 14 of the full fixture that do yield usual days. The two
    // tests fix no exact threshold, just that it lies between these numbers.
    fixture::history(screens, rows);
    const json::Value answer = screens.answer(R"({"kind":"history"})");
    EXPECT_TRUE(at(answer, "usual").is_null());
    EXPECT_EQ(text(at(answer, "older")), "[]");
    EXPECT_EQ(at(answer, "olderMore").as_u64(), 0u);
    // Ten open tickets of project 1 and one of project 3, as the project rows below repeat; having
    // no usual days doesn't affect this count.
    EXPECT_EQ(at(answer, "open").as_u64(), 11u);
    EXPECT_EQ(at(answer, "closed").as_u64(), 6u);
    // Equal counts: the project no cached ticket names first; one without closes has no days.
    EXPECT_EQ(text(at(answer, "projects")),
              R"([{"projectId":2,"project":null,"closed":3,"minDays":2,"maxDays":2,"open":0,"older":0,"perWeek":[0,0,0,3,0,0,0,0]},)"
              R"({"projectId":1,"project":"Web","closed":3,"minDays":2,"maxDays":2,"open":10,"older":0,"perWeek":[0,0,0,3,0,0,0,0]},)"
              R"({"projectId":3,"project":"Other","closed":0,"minDays":null,"maxDays":null,"open":1,"older":0,"perWeek":[0,0,0,0,0,0,0,0]}])");
}

// This is the cap on the number of rows, apart from the size budget tested further down: the
// subjects are short, so the count is what cuts the list.
TEST(HistoryScreen, ThirtyOlderRowsAtMost) {
    Screens screens;
    fixture::team(screens);
    // Usual days have to exist first; without them no ticket counts as older and the list would be
    // empty.
    fixture::history(screens, fixture::usual_rows());
    std::vector<support::TicketText> tickets;
    for (std::uint64_t id = 1001; id <= 1035; ++id) tickets.push_back(screen_fixture::ticket(id));
    screens.tickets(tickets);
    const json::Value answer = screens.answer(R"({"kind":"history"})");
    // Of the tickets 1001 to 1035, 30 are listed and 5 are left to olderMore, while `open` still
    // counts all 35. The cut changes the list, not the totals.
    EXPECT_EQ(at(answer, "older").as_array().size(), 30u);
    EXPECT_EQ(at(answer, "olderMore").as_u64(), 5u);
    EXPECT_EQ(at(answer, "open").as_u64(), 35u);
}

TEST(HistoryScreen, TheCurrentAndThePreviousSprint) {
    Screens screens;
    fixture::all(screens);
    // Copied into a value, not bound to a reference: the answer is a temporary that ends with this
    // statement.
    const json::Value current = at(screens.answer(R"({"kind":"history"})"), "sprint");
    // The numbers add up: 4 at the start, plus 2 added, minus 3 removed and 0 closed, leave 3
    // open. `from` is Saturday 2026-02-21, the day after the previous sprint ended, though the
    // name begins on Monday the 23rd; the sprint's days follow on without a gap.
    EXPECT_EQ(text(without(current, {"added", "removed", "openRows"})),
              R"({"name":"Sprint 23.02.2026 - 06.03.2026","from":"2026-02-21","to":"2026-03-06","ended":false,)"
              R"("start":4,"closed":0,"open":3,"addedMore":0,"removedMore":0,"openRowsMore":0})");
    // Added on one day: in id order, whatever the hour.
    EXPECT_EQ(text(at(current, "added")),
              R"([{"id":211,"subject":"Ticket 211","on":"2026-02-25","status":"In progress","closed":false,"outside":true},)"
              R"({"id":212,"subject":"Ticket 212","on":"2026-02-25","status":"In progress","closed":false,"outside":true}])");
    // Sorted by day, then by id. `to` is an object with the name when the ticket went to a known
    // sprint and the plain text "none" when it was left without one; a third form, "other", has
    // its own test below.
    EXPECT_EQ(text(at(current, "removed")),
              R"([{"id":220,"subject":"Ticket 220","on":"2026-02-26","to":{"sprint":"Sprint 09.03.2026 - 20.03.2026"}},)"
              R"({"id":221,"subject":"Ticket 221","on":"2026-02-26","to":"none"},)"
              R"({"id":222,"subject":"Ticket 222","on":"2026-02-27","to":"none"}])");
    // Ticket 210 was there from the start, 211 and 212 came in later; together they are the 3 in
    // `open`.
    EXPECT_EQ(ids(at(current, "openRows")), (std::vector<std::uint64_t>{210, 211, 212}));
    EXPECT_EQ(text(at(current, "openRows").as_array()[0]),
              R"({"id":210,"subject":"Ticket 210","status":"In progress","ageDays":16,"sprints":1})");

    // `past` moves the block to the sprint before, which has ended and still lists ticket 240 as
    // open.
    const json::Value previous = at(screens.answer(R"({"kind":"history","past":true})"), "sprint");
    EXPECT_EQ(at(previous, "name").as_string(), "Sprint 09.02.2026 - 20.02.2026");
    EXPECT_EQ(ids(at(previous, "openRows")), (std::vector<std::uint64_t>{240}));
}

TEST(HistoryScreen, AProjectsFilterWithoutTheSprintsProjectShowsNoSprint) {
    Screens screens;
    fixture::all(screens);
    struct Case {
        const char* view;
        bool sprint;
    };
    // The sprint's project is 1. An empty list acts as no filter, and [3,1] shows that the project
    // may stand anywhere in the list. With [3] alone the sprint is null, for the past one too.
    const Case cases[] = {
        {R"({"kind":"history","projects":[]})", true},
        {R"({"kind":"history","projects":[1]})", true},
        {R"({"kind":"history","projects":[3,1]})", true},
        {R"({"kind":"history","projects":[3]})", false},
        {R"({"kind":"history","projects":[3],"past":true})", false},
    };
    for (const Case& c : cases) EXPECT_EQ(at(screens.answer(c.view), "sprint").is_object(), c.sprint) << c.view;
}

TEST(HistoryScreen, LeftForASprintNoTicketCarries) {
    Screens screens;
    fixture::team(screens);
    fixture::history(screens, fixture::usual_rows());
    // Supplies the names of the current sprint and project, so the hand-built tickets here carry
    // the same ones as the fixture.
    const fixture::Texts texts;
    // In sprint 4 from the start, out into sprint 99 on 2026-02-15, into sprint 5 after sprint 4 ended.
    support::TicketText moved = fixture::february(
        250, texts,
        "[" + fixture::sprint_change(2501, "2026-02-15T10:00:00Z", "4", "99") + "," +
            fixture::sprint_change(2502, "2026-02-23T10:00:00Z", "99", "5") + "]");
    // Created before sprint 4 began on 2026-02-09, so the ticket counts as in it from the start
    // and its move on the 15th is a removal.
    moved.created_on = "2026-02-02T09:00:00Z";
    // The cached tickets carry the sprints 5 and 4 and none carries 99, so 99 has no name to show.
    screens.cache(fixture::entry(moved, fixture::sprint(5, texts.current, "2026-03-06")) + "," +
                  fixture::entry(fixture::february(240, texts), fixture::sprint(4, "Sprint 09.02.2026 - 20.02.2026", "2026-02-20")));
    const json::Value previous = at(screens.answer(R"({"kind":"history","past":true})"), "sprint");
    // `to` tells where the ticket went when it left sprint 4, not where it is now: "other" for the
    // unnamed 99, although the ticket has since moved into sprint 5, whose name is known.
    EXPECT_EQ(text(at(previous, "removed")), R"([{"id":250,"subject":"Ticket 250","on":"2026-02-15","to":"other"}])");
}

TEST(HistoryScreen, ASprintWithoutChangesOrPredecessor) {
    Screens screens;
    fixture::team(screens);
    fixture::history(screens, fixture::usual_rows());
    const fixture::Texts texts;
    // One ticket, in sprint 5, with no other sprint in the cache: this is what leaves the current
    // sprint without a predecessor.
    screens.cache(fixture::entry(fixture::february(210, texts), fixture::sprint(5, texts.current, "2026-03-06")));
    const json::Value current = at(screens.answer(R"({"kind":"history"})"), "sprint");
    // The single ticket is both start and open. The change lists stay as empty arrays with their
    // counts at 0 instead of disappearing.
    EXPECT_EQ(text(without(current, {"openRows"})),
              R"({"name":"Sprint 23.02.2026 - 06.03.2026","from":"2026-02-21","to":"2026-03-06","ended":false,)"
              R"("start":1,"closed":0,"open":1,"added":[],"addedMore":0,"removed":[],"removedMore":0,"openRowsMore":0})");
    // Without an earlier sprint `past` gives null; it doesn't fall back to the current one.
    EXPECT_TRUE(at(screens.answer(R"({"kind":"history","past":true})"), "sprint").is_null());
}

TEST(HistoryScreen, NoSprintsOrNoProjects) {
    struct Case {
        const char* what;
        std::string team;
        bool idle;
    };
    // The two settings differ in what they take away: noSprints drops just the sprint block, while
    // a team without projects loses the idle block as well.
    const Case cases[] = {
        {"noSprints", fmt::format(R"({{"projects":[1,3],"noSprints":true,"people":{}}})", screen_fixture::kPeople), true},
        {"no projects", fmt::format(R"({{"people":{}}})", screen_fixture::kPeople), false},
    };
    for (const Case& c : cases) {
        Screens screens;
        fixture::all(screens);
        // Has to come after fixture::all, so that this case's team is the one the requests read.
        screens.team(c.team);
        for (const char* view : {R"({"kind":"history"})", R"({"kind":"history","past":true})"}) {
            const json::Value answer = screens.answer(view);
            EXPECT_TRUE(at(answer, "sprint").is_null()) << c.what << " " << view;
            EXPECT_EQ(at(answer, "idle").is_object(), c.idle) << c.what << " " << view;
        }
    }
}

TEST(HistoryScreen, TheIdleBlock) {
    Screens screens;
    fixture::team(screens);
    fixture::history(screens, fixture::usual_rows());
    const fixture::Texts texts;
    // Four tickets quiet since the same day, one of each kind but acceptance: equal days, so in
    // the kinds' order.
    const std::vector<std::string> issues = {
        fixture::entry(fixture::open(201, texts).with(
            &support::TicketText::relations, std::string(R"([{"issue_id":202,"issue_to_id":201,"relation_type":"blocks"}])"))),
        fixture::entry(fixture::open(202, texts)),
        fixture::entry(fixture::open(203, texts, std::nullopt)),
        fixture::entry(fixture::open(204, texts).with(
            &support::TicketText::journals,
            R"([{"id":2041,"user":{"id":30,"name":"Marek Wolny"},"notes":"Could you check this?","created_on":"2025-01-06T09:30:00Z","details":[]}])")),
    };
    screens.cache(issues[0] + "," + issues[1] + "," + issues[2] + "," + issues[3]);
    // The reasons come out as 201, 204, 203, 202, which is neither id order nor cache order, so
    // the kinds' order shows. Each ticket appears under one reason, and the blocker 202 counts as
    // merely quiet. The four make up `open`, with 0 moving.
    EXPECT_EQ(text(at(screens.answer(R"({"kind":"history"})"), "idle")),
              R"({"open":4,"moving":0,"reasons":[)"
              R"({"kind":"blocked","days":292,"tickets":[{"id":201,"subject":"Ticket 201","projectId":1,"days":292,"detail":{"kind":"blockedBy","id":202}}],"ticketsMore":0},)"
              R"({"kind":"answer","days":292,"tickets":[{"id":204,"subject":"Ticket 204","projectId":1,"days":292,"detail":{"kind":"asked","on":"2025-01-06"}}],"ticketsMore":0},)"
              R"({"kind":"unowned","days":292,"tickets":[{"id":203,"subject":"Ticket 203","projectId":1,"days":292,"detail":{"kind":"lastChange","on":"2025-01-06"}}],"ticketsMore":0},)"
              R"({"kind":"quiet","days":292,"tickets":[{"id":202,"subject":"Ticket 202","projectId":1,"days":292,"detail":{"kind":"lastChange","on":"2025-01-06"}}],"ticketsMore":0}]})");
}

TEST(HistoryScreen, TheListsTakeTheBudgetInOrder) {
    // The same tickets with short texts give the uncut answer. The checks below compare with it
    // instead of repeating the fixture's numbers.
    Screens plain;
    fixture::all(plain);
    const json::Value small = plain.answer(R"({"kind":"history"})");

    // Every subject and the project's name of 5 KB: the first older row fills most of the room,
    // and no later row fits in what is left.
    Screens screens;
    fixture::Texts texts;
    // Pads in steps of 12 characters until 5000 is reached: "Ticket 201" grows from 10 to 5002.
    // The id stays in front, so subjects remain distinct.
    texts.subject = [](std::uint64_t id) {
        std::string out = fmt::format("Ticket {}", id);
        while (out.size() < 5000) out += " lorem ipsum";
        return out;
    };
    // An older row carries subject and project name together, so one row takes about 10 KB. Must
    // be set before the fixture is written.
    texts.project = texts.subject(0);
    fixture::all(screens, texts);
    const json::Value big = screens.answer(R"({"kind":"history"})");
    ASSERT_TRUE(big.is_object());
    EXPECT_EQ(ids(at(big, "older")), (std::vector<std::uint64_t>{201}));
    // What doesn't fit is counted, not lost: the one listed row and olderMore add up to the whole
    // list.
    EXPECT_EQ(at(big, "olderMore").as_u64(), at(small, "older").as_array().size() - 1);
    EXPECT_EQ(at(big, "open"), at(small, "open"));
    // Projects come after the older list and find no room. They too end as an empty list and a
    // full count.
    EXPECT_EQ(text(at(big, "projects")), "[]");
    EXPECT_EQ(at(big, "projectsMore").as_u64(), at(small, "projects").as_array().size());

    const json::Value& sprint = at(big, "sprint");
    for (const char* list : {"added", "removed", "openRows"}) {
        EXPECT_EQ(text(at(sprint, list)), "[]") << list;
        // Comparing with the size of the small answer's list holds while that answer is itself
        // uncut; a fixture grown past a cap would need its own "more" added here.
        EXPECT_EQ(at(sprint, std::string(list) + "More").as_u64(), at(at(small, "sprint"), list).as_array().size()) << list;
    }
    // Totals and dates are not list rows, so a spent budget must leave them as they were.
    for (const char* count : {"start", "closed", "open", "from", "to"}) {
        EXPECT_EQ(at(sprint, count), at(at(small, "sprint"), count)) << count;
    }

    const json::Value& idle = at(big, "idle");
    EXPECT_EQ(at(idle, "open"), at(at(small, "idle"), "open"));
    EXPECT_EQ(at(idle, "moving"), at(at(small, "idle"), "moving"));
    const json::Array& reasons = at(idle, "reasons").as_array();
    const json::Array& whole = at(at(small, "idle"), "reasons").as_array();
    // Both checks stop the test: the loop indexes the two arrays side by side, and with no reasons
    // at all it would pass without checking anything.
    ASSERT_EQ(reasons.size(), whole.size());
    ASSERT_FALSE(reasons.empty());
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        EXPECT_EQ(at(reasons[i], "kind"), at(whole[i], "kind"));
        EXPECT_EQ(at(reasons[i], "days"), at(whole[i], "days"));
        // A reason keeps its kind and days even when none of its tickets fits, and ticketsMore
        // then counts them all.
        EXPECT_EQ(text(at(reasons[i], "tickets")), "[]");
        EXPECT_EQ(at(reasons[i], "ticketsMore").as_u64(), at(whole[i], "tickets").as_array().size());
    }
}

TEST(HistoryScreen, ChangesNoFile) {
    Screens screens;
    fixture::all(screens);
    // Taken after the fixture has written its files, so a difference can come just from the
    // requests. The two calls cover the picks `week`, `only` and `past`.
    const auto before = screens.files();
    screens.calls({R"({"view":{"kind":"history","week":3,"only":1}})", R"({"view":{"kind":"history","past":true}})"});
    EXPECT_EQ(screens.files(), before);
}

}  // namespace
