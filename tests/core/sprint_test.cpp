// The sprint rules over cached tickets, with a calendar of our own and an injected today.
#include "core/sprint.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/decode.h"
#include "helpers/local_clock.h"

namespace core_sprint_test {

using std::chrono::year_month_day;
using namespace std::chrono_literals;

struct Spec {
    Spec(std::uint64_t project, std::optional<std::uint64_t> sprint = std::nullopt, std::optional<std::string> due = std::nullopt,
         std::optional<double> points = std::nullopt, std::string name = "")
        : project(project), sprint(sprint), due(std::move(due)), points(points), name(std::move(name)) {}
    std::uint64_t project;
    std::optional<std::uint64_t> sprint;  // id; its name is "Sprint <id>" unless named
    std::optional<std::string> due;       // the sprint's due_date text
    std::optional<double> points;
    std::string name;
};

// Tickets read from cache-like JSON, kept alive with their texts.
class Tickets {
public:
    explicit Tickets(const std::vector<Spec>& specs) {
        std::uint64_t id = 100;
        for (const Spec& spec : specs) {
            std::string extra;
            if (spec.sprint) {
                const std::string name = spec.name.empty() ? fmt::format("Sprint {}", *spec.sprint) : spec.name;
                extra += fmt::format(R"(,"easy_sprint":{{"id":{},"name":"{}"{}}})", *spec.sprint, name,
                                     spec.due ? fmt::format(R"(,"due_date":"{}")", *spec.due) : "");
            }
            if (spec.points) extra += fmt::format(R"(,"easy_story_points":{})", *spec.points);
            texts_.push_back(fmt::format(
                R"({{"id":{},"project":{{"id":{},"name":"P"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":1,"name":"New"}},)"
                R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":5,"name":"A"}},"subject":"S",)"
                R"("created_on":"2024-02-05T09:00:00Z","updated_on":"2024-02-06T09:00:00Z"{}}})",
                id++, spec.project, extra));
            auto read = json::read<model::Issue>(texts_.back());
            EXPECT_TRUE(read) << texts_.back();
            issues_.push_back(read ? std::move(read).value() : model::Issue{});
        }
        for (const model::Issue& issue : issues_) pointers_.push_back(&issue);
    }
    sprint::Tickets all() const { return pointers_; }

private:
    std::deque<std::string> texts_;
    std::deque<model::Issue> issues_;
    std::vector<const model::Issue*> pointers_;
};

TEST(Sprint, LastWorkdayStepsBackOverWeekendsAndHolidays) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2024y / 7 / 12}));
    struct Case {
        year_month_day date;
        year_month_day last;
    };
    const Case cases[] = {
        {2024y / 7 / 10, 2024y / 7 / 10},  // a Wednesday is its own last working day
        {2024y / 7 / 7, 2024y / 7 / 5},    // Sunday: the Friday before
        {2024y / 7 / 14, 2024y / 7 / 11},  // Sunday after a holiday Friday: Thursday
        {2024y / 7 / 12, 2024y / 7 / 11},  // the holiday itself
    };
    for (const Case& c : cases) EXPECT_EQ(sprint::last_workday(c.date), c.last) << static_cast<unsigned>(c.date.day());
}

TEST(Sprint, StoryPointScale) {
    const std::vector<double> standard = {1, 2, 3, 5, 8, 13, 21};
    EXPECT_EQ(sprint::story_points(Tickets({{1}, {2, 7, "2024-07-01"}}).all(), 1), standard);
    EXPECT_EQ(sprint::story_points(Tickets({{1, std::nullopt, std::nullopt, 4}, {1, std::nullopt, std::nullopt, 5}, {2, std::nullopt, std::nullopt, 6}}).all(), 1),
              (std::vector<double>{1, 2, 3, 4, 5, 8, 13, 21}));
    EXPECT_EQ(sprint::story_points(Tickets({{1}, {2}}).all(), 1), std::nullopt);
    EXPECT_EQ(sprint::options(Tickets({{1}, {2}}).all(), 1, 2024y / 7 / 10), std::nullopt);
}

TEST(Sprint, OptionsComingFirstThenPastMostRecentFirst) {
    const Tickets tickets({
        {1, 2, "2024-06-05"},   // ended last month
        {1, 9},                 // no due date
        {1, 7, "2024-07-09"},   // ended yesterday
        {1, 3, "2024-07-17"},   // due in a week
        {1, 5, "2024-07-10"},   // due today
        {1, 5, "2030-01-01"},   // the same sprint again: the first copy counts
        {1, 8, "not a date"},   // unreadable: as undated
        {2, 4, "2024-07-11"},   // another project's
    });
    const auto options = sprint::options(tickets.all(), 1, 2024y / 7 / 10);
    ASSERT_TRUE(options);
    std::vector<std::uint64_t> ids;
    for (const sprint::Option& option : *options) ids.push_back(option.id);
    EXPECT_EQ(ids, (std::vector<std::uint64_t>{5, 3, 8, 9, 7, 2}));
    EXPECT_EQ(options->front().name, "Sprint 5");
}

TEST(Sprint, EndsSoonOnItsLastWorkdayOrTheWorkdayBefore) {
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    const year_month_day sunday = 2024y / 7 / 14;
    EXPECT_TRUE(sprint::ends_soon(sunday, 2024y / 7 / 12));   // Friday: its last working day
    EXPECT_TRUE(sprint::ends_soon(sunday, 2024y / 7 / 11));   // Thursday: the Friday is next
    EXPECT_FALSE(sprint::ends_soon(sunday, 2024y / 7 / 10));  // Wednesday
    EXPECT_FALSE(sprint::ends_soon(sunday, 2024y / 7 / 13));  // Saturday: the Friday has passed
}

TEST(Sprint, TheSprintEndingFirst) {
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    const Tickets tickets({{1, 6, "2024-07-12"}, {1, 4, "2024-07-14"}, {2, 4, "2024-07-14"}, {1, 3, "2024-07-11"}, {1, 2, "2024-07-20"}});
    const auto ending = sprint::ending(tickets.all(), 2024y / 7 / 11);
    ASSERT_TRUE(ending);
    EXPECT_EQ(ending->sprint_id, 3u);
    EXPECT_EQ(ending->last_day, 2024y / 7 / 11);
    EXPECT_EQ(ending->issues, (std::vector<std::uint64_t>{103}));
    // A Friday and the Sunday after end on the same day: the smaller sprint id, its tickets ascending.
    const auto friday = sprint::ending(Tickets({{1, 6, "2024-07-12"}, {1, 4, "2024-07-14"}, {2, 4, "2024-07-14"}}).all(), 2024y / 7 / 12);
    ASSERT_TRUE(friday);
    EXPECT_EQ(friday->sprint_id, 4u);
    EXPECT_EQ(friday->issues, (std::vector<std::uint64_t>{101, 102}));
    EXPECT_EQ(sprint::ending(tickets.all(), 2024y / 7 / 1), std::nullopt);
}

TEST(Sprint, NumberedNames) {
    using Numbered = std::optional<std::pair<std::string, std::uint32_t>>;
    struct Case {
        const char* name;
        Numbered numbered;
    };
    const Case cases[] = {
        {"Sprint 12", std::pair{std::string("Sprint"), 12u}},
        {"Sprint12", std::pair{std::string("Sprint"), 12u}},
        {"Sprint\u00a0 7", std::pair{std::string("Sprint"), 7u}},
        {"42", std::pair{std::string(""), 42u}},
        {"S 4294967295", std::pair{std::string("S"), 4294967295u}},
        {"S 4294967296", std::nullopt},
        {"Sprint", std::nullopt},
        {"Sprint 12 ", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(sprint::numbered(c.name), c.numbered) << c.name;
}

TEST(Sprint, CadenceFromDatesInTheName) {
    struct Case {
        const char* name;
        std::optional<sprint::Cadence> cadence;
    };
    const Case cases[] = {
        {"Sprint 01.07.2024 - 12.07.2024", sprint::Cadence{2024y / 7 / 1, 2}},
        {"S (1.7.2024-7.7.2024.)", sprint::Cadence{2024y / 7 / 1, 1}},
        {"01.07.2024 31.07.2024", std::nullopt},  // 31 days: three off four weeks
        {"01.07.2024 28.07.2024", sprint::Cadence{2024y / 7 / 1, 4}},
        {"01.07.2024 03.07.2024", std::nullopt},  // no whole week
        {"12.07.2024 01.07.2024", std::nullopt},  // backwards
        {"01.07.2024 12.07.2024 26.07.2024", std::nullopt},
        {"01.07.2024 31.02.2024", std::nullopt},  // 31 February is no date
        {"Sprint 12", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(sprint::named_range(c.name), c.cadence) << c.name;
}

TEST(Sprint, CadenceFromANumberedSeries) {
    const year_month_day today = 2024y / 7 / 10;
    // 11, 12, 13 due 14 days apart; 12 is current; 11 and 13 are equally near and 11 counts.
    const Tickets series({{1, 11, "2024-06-28", {}, "Team 11"}, {1, 12, "2024-07-12", {}, "Team 12"}, {1, 13, "2024-07-26", {}, "Team 13"}});
    EXPECT_EQ(sprint::cadence(series.all(), today), (sprint::Cadence{2024y / 6 / 29, 2}));
    const Tickets gap({{1, 10, "2024-06-14", {}, "Team 10"}, {1, 12, "2024-07-12", {}, "Team 12"}});
    EXPECT_EQ(sprint::cadence(gap.all(), today), (sprint::Cadence{2024y / 6 / 29, 2}));
    // Only the lower neighbour gives whole weeks; ties go to it.
    const Tickets uneven({{1, 11, "2024-06-28", {}, "Team 11"}, {1, 12, "2024-07-12", {}, "Team 12"}, {1, 13, "2024-07-25", {}, "Team 13"}});
    EXPECT_EQ(sprint::cadence(uneven.all(), today), (sprint::Cadence{2024y / 6 / 29, 2}));
    // Another project's or another prefix's sprints are no neighbours.
    const Tickets apart({{2, 11, "2024-06-28", {}, "Team 11"}, {1, 12, "2024-07-12", {}, "Team 12"}, {1, 13, "2024-07-26", {}, "Crew 13"}});
    EXPECT_EQ(sprint::cadence(apart.all(), today), std::nullopt);
    // Five weeks apart is no cadence.
    const Tickets long_ones({{1, 11, "2024-06-07", {}, "Team 11"}, {1, 12, "2024-07-12", {}, "Team 12"}});
    EXPECT_EQ(sprint::cadence(long_ones.all(), today), std::nullopt);
    // Past all of them the latest one, number 13, is current, until it ended two sprints ago.
    EXPECT_EQ(sprint::cadence(series.all(), 2024y / 8 / 23), (sprint::Cadence{2024y / 7 / 13, 2}));
    EXPECT_EQ(sprint::cadence(series.all(), 2024y / 8 / 24), std::nullopt);
    EXPECT_EQ(sprint::cadence(Tickets(std::vector<Spec>{Spec(1)}).all(), today), std::nullopt);
}

TEST(Sprint, CadenceFromTheCurrentSprintsName) {
    const Tickets tickets({{1, 3, "2024-07-12", {}, "Sprint 01.07.2024-12.07.2024"}, {1, 4, "2024-07-26", {}, "Sprint 15.07.2024-26.07.2024"}});
    EXPECT_EQ(sprint::cadence(tickets.all(), 2024y / 7 / 10), (sprint::Cadence{2024y / 7 / 1, 2}));
    EXPECT_EQ(sprint::cadence(tickets.all(), 2024y / 7 / 15), (sprint::Cadence{2024y / 7 / 15, 2}));
}

}  // namespace
