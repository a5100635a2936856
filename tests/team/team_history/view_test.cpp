// The History screen's content on Wednesday 10 January 2024 in Warsaw, with holidays on Friday
// 15 December, the whole week of 25 December and 1 January: ten shown closed tickets (one from the
// cache, with its subject) in projects 1, 5 (no cached ticket names it) and 7, and two open
// tickets of the person the history covers.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "team/team_history/view.h"

namespace team_team_history_view_test {

using support::TicketText;

workdays::Date date(const char* text) { return *dates::parse(text); }

// Each row belongs to person 7, the one person the history file of these tests covers; a row of
// anyone else would need another helper.
std::string row(std::uint64_t id, std::uint64_t project, const char* created, const char* closed) {
    return fmt::format(R"({{"id":{},"assignee":7,"project":{},"created":"{}","closed":"{}"}})", id, project, created, closed);
}

// Flattens the view into text so that one comparison covers all its lists and a failure shows them
// together. A star marks an open ticket counted as older, and a dash stands for a missing name or
// number.
std::string outline(const team_history::HistoryView& view) {
    std::string out = "weeks:";
    for (const auto& week : view.weeks) {
        // Reads as Monday, created, closed, open at the end of the week, then the ids closed in
        // it.
        out += fmt::format(" {} +{} -{} ={} [{}];", dates::format(week.monday), week.created, week.closed, week.open_at_end,
                           fmt::join(week.closed_ids, ","));
    }
    out += "\nclosed:";
    for (const auto& dot : view.closed) out += fmt::format(" {}:{}{}", dot.id, dot.days, dot.subject ? "(" + *dot.subject + ")" : "");
    out += "\nopen:";
    for (const auto& dot : view.open) out += fmt::format(" {}:{}{} {}", dot.id, dot.days, dot.older ? "*" : "", dot.status);
    out += "\nprojects:";
    for (const auto& row : view.projects) {
        out += fmt::format(" {} {} closed {} days {}..{} open {} older {} [{}];", row.project_id, row.project.value_or("-"), row.closed,
                           row.min_days ? std::to_string(*row.min_days) : "-", row.max_days ? std::to_string(*row.max_days) : "-",
                           row.open, row.older, fmt::join(row.per_week, ","));
    }
    out += fmt::format("\nusual: {} then: {} read: {}", view.usual ? json::dump(json::encode(*view.usual)) : "none",
                       view.older_four_weeks_ago ? std::to_string(*view.older_four_weeks_ago) : "none", view.read);
    return out;
}

// Members are initialised in declaration order, so the zone and the holidays are in place before
// now is computed from a local time. Keep those two first.
struct Screen {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    // Days are working days, without the start day. Ticket 208 runs from 13 November to 21
    // December: 28 weekdays less the holiday of 15 December make 27. Ticket 209 has 10 weekdays,
    // less the five of Christmas week and 1 January, so 4.
    testing_clock::WithCalendar calendar{testing_clock::holidays_on(
        {date("2023-12-15"), date("2023-12-25"), date("2023-12-26"), date("2023-12-27"), date("2023-12-28"), date("2023-12-29"),
         date("2024-01-01")})};
    workdays::Timestamp now = testing_clock::local("2024-01-10T10:00:00");
    workdays::Date today = date("2024-01-10");
    team::TeamSettings team;
    // Kept as separate texts so that a test can remove one before the file is put together. The
    // order matters, as one test erases by position. Row 211 closed on Friday 17 November, the
    // last weekday before the first shown Monday.
    std::vector<std::string> rows = {
        row(201, 1, "2023-11-20", "2023-11-22"), row(202, 1, "2023-11-20", "2023-11-28"), row(203, 1, "2023-11-27", "2023-12-01"),
        row(204, 1, "2023-12-04", "2023-12-20"),  // the cache's row replaces it
        row(205, 1, "2023-12-04", "2023-12-15"), row(206, 7, "2023-12-11", "2023-12-18"), row(207, 1, "2023-12-18", "2023-12-20"),
        row(208, 1, "2023-11-13", "2023-12-21"), row(209, 1, "2023-12-20", "2024-01-03"), row(210, 5, "2024-01-02", "2024-01-09"),
        row(211, 1, "2023-11-01", "2023-11-17"),  // closed before the eight weeks
    };

    Screen() {
        // Project 5 is deliberately not among the team's projects, yet its closed ticket still
        // gets a line in the unfiltered view.
        team.projects = {1, 7};
        team.people = {{7, "Anna Nowak", "anowak", {}}};
    }

    model::Cache cache() const {
        TicketText closed(204);
        closed.project_name = "Web";
        closed.status = 5;
        closed.assignee = 7;
        closed.created_on = "2023-12-04T09:00:00Z";
        std::string closed_text = closed.json();
        // The closing time goes in before the final brace. It is 5 December where the file's row
        // says the 20th, so the dot of 1 day proves that the cache's row was used.
        closed_text.insert(closed_text.size() - 1, R"(,"closed_on":"2023-12-05T09:00:00Z")");
        TicketText older(301);
        older.project_name = "Web";
        older.status_name = "New";
        older.assignee = 7;
        older.created_on = "2023-11-28T09:00:00Z";
        TicketText recent(302);
        recent.project = 7;
        recent.project_name = "Mobile";
        recent.assignee = 7;
        recent.created_on = "2024-01-08T09:00:00Z";
        // Held by person 8, whom the history does not cover: absent from the open dots and the
        // weekly counts, but part of the idle count.
        TicketText others(303);
        others.project_name = "Web";
        others.assignee = 8;
        return support::cache_from(fmt::format(R"({{"openStatusIds":[1],"issues":{{"204":{},"301":{},"302":{},"303":{}}}}})", closed_text,
                                               older.json(), recent.json(), others.json()));
    }

    // The file passes through the real parser, so a row it refuses would empty the whole history.
    // An empty project list means no filter.
    team_history::HistoryView view(const std::vector<std::uint64_t>& projects = {}) const {
        const team_history::HistoryFile history =
            team_history::parse(fmt::format(R"({{"version":1,"fetched_on":"2024-01-10","people":[7],"closed":[{}]}})", fmt::join(rows, ",")));
        return team_history::view(history, cache(), today, projects, team, now);
    }
};

TEST(HistoryView, WeeksDotsProjectsAndTheUsualDays) {
    const Screen screen;
    // The week of 11 December ends with 4 open, although 3 + 1 - 1 is 3. Ticket 205 closed on
    // Friday the 15th, a holiday, and was still open on Thursday the 14th, the week's last working
    // day. The ten day counts sorted are 1, 2, 2, 4, 4, 4, 5, 6, 8, 27: the fifth gives p50 = 4
    // and the ninth p85 = 8. Ticket 301 at 24 days is past 8 and gets the star. Four weeks
    // earlier, on 13 December, 208 and 301 were past it, hence "then: 2".
    EXPECT_EQ(outline(screen.view()),
              "weeks: 2023-11-20 +2 -1 =2 [201]; 2023-11-27 +2 -2 =2 [202,203]; 2023-12-04 +2 -1 =3 [204];"
              " 2023-12-11 +1 -1 =4 [205]; 2023-12-18 +2 -3 =2 [206,207,208]; 2023-12-25 +0 -0 =2 []; 2024-01-01 +1 -1 =2 [209];"
              " 2024-01-08 +1 -1 =2 [210];\n"
              "closed: 201:2 202:6 203:4 204:1(Ticket 204) 205:8 206:4 207:2 208:27 209:4 210:5\n"
              "open: 301:24* New 302:2 In progress\n"
              "projects: 1 Web closed 8 days 1..27 open 1 older 1 [1,2,1,1,2,0,1,0];"
              " 5 - closed 1 days 5..5 open 0 older 0 [0,0,0,0,0,0,0,1];"
              " 7 Mobile closed 1 days 4..4 open 1 older 0 [0,0,0,0,1,0,0,0];\n"
              R"(usual: {"p50":4,"p85":8,"n":10} then: 2 read: true)");
}

TEST(HistoryView, NineClosedDotsShowNothingUsual) {
    Screen screen;
    // Position 9 has to stay the row of 210. Removing it leaves nine dots, one short of the ten
    // that gave usual days above, and takes project 5 away, as it had no other ticket.
    screen.rows.erase(screen.rows.begin() + 9);  // 210
    const std::string text = outline(screen.view());
    // Without usual days there is nothing to compare an age with, so 301 loses its star at the
    // same 24 days and the older counts drop to 0.
    EXPECT_NE(text.find("open: 301:24 New 302:2 In progress\n"), std::string::npos) << text;
    EXPECT_NE(text.find("projects: 1 Web closed 8 days 1..27 open 1 older 0 [1,2,1,1,2,0,1,0]; 7 Mobile"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("usual: none then: none read: true")) << text;
}

TEST(HistoryView, TheProjectFilterHoldsForEveryList) {
    const Screen screen;
    const team_history::HistoryView view = screen.view({7});
    // The weekly figures are recounted from project 7 alone: 206 opens in the week of 11 December
    // and closes in the next, 302 opens in the last. One closed dot is too few for usual days, so
    // the filter applies before those are worked out.
    EXPECT_EQ(outline(view),
              "weeks: 2023-11-20 +0 -0 =0 []; 2023-11-27 +0 -0 =0 []; 2023-12-04 +0 -0 =0 [];"
              " 2023-12-11 +1 -0 =1 []; 2023-12-18 +0 -1 =0 [206]; 2023-12-25 +0 -0 =0 []; 2024-01-01 +0 -0 =0 [];"
              " 2024-01-08 +1 -0 =1 [];\n"
              "closed: 206:4\n"
              "open: 302:2 In progress\n"
              "projects: 7 Mobile closed 1 days 4..4 open 1 older 0 [0,0,0,0,1,0,0,0];\n"
              "usual: none then: none read: true");
    ASSERT_TRUE(view.idle);
    EXPECT_EQ(view.idle->open, 1u);  // 302 alone
}

TEST(HistoryView, IdleAndSprintsBesideTheRest) {
    const Screen screen;
    const team_history::HistoryView view = screen.view();
    ASSERT_TRUE(view.idle);
    // Wider than the open dots, which show 301 and 302 only.
    EXPECT_EQ(view.idle->open, 3u);  // 301, 302 and 303, whoever holds them
    EXPECT_FALSE(view.sprint);       // no ticket carries a sprint
    EXPECT_FALSE(view.previous_sprint);
    EXPECT_EQ(view.cadence, 0u);
}

TEST(HistoryView, WithoutAHistoryFileNothingIsShownButIdle) {
    const Screen screen;
    // A default history covers nobody, so the cached tickets of person 7 stay out as well. The
    // idle part needs no history and is still filled.
    const team_history::HistoryView view = team_history::view({}, screen.cache(), screen.today, {}, screen.team, screen.now);
    EXPECT_TRUE(view.closed.empty());
    EXPECT_TRUE(view.open.empty());
    EXPECT_TRUE(view.projects.empty());
    EXPECT_FALSE(view.read);
    // The eight weeks are laid out even with nothing to count: the current one starts on 8 January
    // and the first seven weeks earlier. The size is asserted first because front() on an empty
    // list is undefined.
    ASSERT_EQ(view.weeks.size(), 8u);
    EXPECT_EQ(view.weeks.front().monday, date("2023-11-20"));
    EXPECT_TRUE(view.idle);
}

TEST(HistoryView, UsualWritesItsThreeKeys) {
    EXPECT_EQ(json::dump(json::encode(team_history::Usual{3, 7, 12})), R"({"p50":3,"p85":7,"n":12})");
}

}  // namespace
