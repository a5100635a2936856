// The roadmap as shown: each row's plan, items, dates and state against a small cache, the
// grouping by team, the column views with the current column, the counts, and the JSON of a
// row's state. The cache is read from its file, as a tool call gets it.
#include "team/roadmap/view.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/json/writer.h"
#include "helpers/file_text.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"

namespace team_roadmap_view_test {

using namespace std::chrono_literals;
using roadmap::Date;
using roadmap::RoadmapFile;
using roadmap::Row;
using roadmap::RowState;

// Status 1 is open, 3 resolved, 5 closed.
std::string issue(std::uint64_t id, std::uint64_t status, const std::string& created, const std::string& updated,
                  const std::string& closed = "", const std::string& assignee = "") {
    // Numbered placeholders let the id and the status appear twice. The project is the id divided
    // by 100, so ticket 101 belongs to project 1. Empty `closed` and `assignee` leave their keys
    // out.
    return fmt::format(
        R"({{"id":{0},"project":{{"id":{1},"name":"P"}},"tracker":{{"id":1,"name":"Bug"}},"status":{{"id":{2},"name":"S{2}"}},)"
        R"("priority":{{"id":2,"name":"Normal"}},"author":{{"id":5,"name":"Ann"}},"subject":"Ticket {0}",)"
        R"("created_on":"{3}","updated_on":"{4}"{5}{6}}})",
        id, id / 100, status, created, updated, closed.empty() ? "" : fmt::format(R"(,"closed_on":"{}")", closed),
        assignee.empty() ? "" : fmt::format(R"(,"assigned_to":{{"id":9,"name":"{}"}})", assignee));
}

std::string subtasks(std::uint64_t parent, const std::vector<std::string>& issues) {
    std::string list;
    // An empty list still writes an entry, which means fetched and found empty; a ticket without
    // an entry was never fetched. The row states depend on that difference.
    for (const std::string& item : issues) list += (list.empty() ? "" : ",") + item;
    return fmt::format(R"("{}":{{"issues":[{}],"fetchedAt":"2025-03-01T10:00:00Z","lastUsed":"2025-03-01T10:00:00Z"}})", parent, list);
}

// Where a closed ticket has this as updated_on, it lies before closed_on, so taking the wrong one
// of the two would show as another finished day.
const char* kT = "2025-03-05T10:00:00Z";

// Each ticket number stands for one situation: 100 has an open and a done subtask, 200 and 210
// have one finished subtask each, 220 has one with unreadable dates, 300 has no subtasks entry,
// 310 and 311 have an empty one, 320 is not cached itself and its fetch failed, and 330 is found
// only under "onDemand". The failure recorded for 100 stands beside items that do exist.
model::Cache test_cache() {
    const std::string text = std::string(R"({"fetchedAt":"2025-03-01T10:00:00Z",)") +
        R"("lookups":{"statuses":{"1":"New","3":"Resolved","5":"Closed"},"resolved_status_id":3,"closed_status_ids":[5]},)" +
        R"("issues":{)" +
        R"("100":)" + issue(100, 1, kT, kT) + "," +
        R"("300":)" + issue(300, 5, kT, kT, "2025-03-06T10:00:00Z") + "," +
        R"("310":)" + issue(310, 3, "2025-03-03T10:00:00Z", "2025-03-18T23:30:00-05:00") + "," +
        R"("311":)" + issue(311, 5, "2025-03-03T10:00:00Z", "2025-03-19T10:00:00Z", "2025-03-18T10:00:00Z") + "},"
        R"("onDemand":{"330":{"issue":)" + issue(330, 1, "2025-03-11T08:00:00Z", kT) +
        R"(,"fetchedAt":"2025-03-01T10:00:00Z","lastUsed":"2025-03-01T10:00:00Z"}},)" +
        R"("subtasks":{)" +
        subtasks(100, {issue(101, 1, "2025-03-04T10:00:00Z", kT, "", "Ola"), issue(102, 5, "2025-03-06T10:00:00Z", kT, "2025-03-12T10:00:00Z")}) + "," +
        subtasks(200, {issue(201, 5, "2025-03-10T09:00:00Z", kT, "2025-03-20T10:00:00Z")}) + "," +
        subtasks(210, {issue(211, 3, "2025-03-10T09:00:00Z", "2025-03-23T22:00:00Z")}) + "," +
        subtasks(220, {issue(221, 5, "bad", "2025", "03-12")}) + "," +
        subtasks(310, {}) + "," + subtasks(311, {}) + "," + subtasks(320, {}) + "," + subtasks(330, {}) + "},"
        R"("fetches":{"failedSubtasks":{"320":{"at":"2025-03-01T10:00:00Z","answer":"failed"},"100":{"at":"2025-03-01T10:00:00Z","answer":"failed"}}}})";
    // The directory lives until the return, so the file is still there while load reads it.
    testing_files::TempDir dir;
    testing_files::write_text(dir / "cache.json", text);
    return model::Cache::load(dir / "cache.json");
}

// Four columns of two weeks, the second current from Monday 2025-03-10: it ends on 2025-03-23.
RoadmapFile four_columns() {
    RoadmapFile file;
    file.columns = {{"a", "A", false}, {"b", "B", false}, {"c", "C", false}, {"d", "D", false}};
    // Counted from this column, "a" starts on 24 February, "c" on 24 March and "d" on 7 April.
    file.current = "b";
    file.anchor = 2025y / 3 / 10;
    return file;
}

// Only the two weeks matter to the column dates, which are counted from the file's anchor.
const team::Sprint kTwoWeeks{2025y / 1 / 6, 2};

// By default the row is planned for column "b" alone, so its planned end is 23 March. A null
// `from` or `to` leaves that side of the plan absent.
Row linked(std::uint64_t id, const char* from = "b", const char* to = "b") {
    Row row;
    row.id = fmt::format("r{}", id);
    if (from) row.from = from;
    if (to) row.to = to;
    row.issue_id = id;
    return row;
}

// Comparing the text checks the kind and its values in one string, and shows both when a case
// fails.
std::string state_json(const RowState& state) { return json::dump(json::encode(state)); }

class RoadmapView : public testing::Test {
protected:
    RoadmapView() : cache_(test_cache()) {}

    roadmap::RowView row_view(const Row& row, Date today) const {
        const RoadmapFile file = four_columns();
        const roadmap::Axis axis(file, kTwoWeeks);
        return roadmap::row_view(row, file.columns, axis, cache_, today);
    }

    // Keeps real holidays out of the working-day results for as long as the test runs.
    testing_clock::WithCalendar calendar_{testing_clock::no_holidays()};
    model::Cache cache_;
};

TEST_F(RoadmapView, RowStates) {
    // 100, 300, 310 and 311. This guards the handwritten cache text: were it not read as meant,
    // the cases below would fail for reasons of their own.
    ASSERT_EQ(cache_.issues.size(), 4u);
    struct Case {
        const char* what;
        Row row;
        Date today;
        std::string state;
        // With subtasks these count the subtasks; with an empty list a cached ticket counts as its
        // own single item.
        std::uint32_t total;
        std::uint32_t done;
        std::optional<Date> finished;
    };
    const Row unplanned = linked(100, nullptr, nullptr);
    // Sprints over are rounded up from the column's end on Sunday 23 March: 24 March is 1 day late
    // and 6 April is 14, both one sprint, and 7 April is 15, so two. Counted from the last working
    // day, the 21st, 6 April would already be two. Done is early only when finished before the
    // end, so the 20th is early and the 23rd is not. Ticket 310 was updated at 23:30 with offset
    // -05:00, already the 19th in UTC, but the day expected is the 18th, as written. For 311
    // closed_on wins over the later updated_on.
    const Case cases[] = {
        {"planned end today", linked(100), 2025y / 3 / 23, R"({"kind":"onTrack"})", 2, 1, std::nullopt},
        {"one day over", linked(100), 2025y / 3 / 24, R"({"kind":"over","sprints":1})", 2, 1, std::nullopt},
        {"a whole sprint over", linked(100), 2025y / 4 / 6, R"({"kind":"over","sprints":1})", 2, 1, std::nullopt},
        {"a day more", linked(100), 2025y / 4 / 7, R"({"kind":"over","sprints":2})", 2, 1, std::nullopt},
        {"unplanned and open, however late", unplanned, 2030y / 1 / 1, R"({"kind":"onTrack"})", 2, 1, std::nullopt},
        {"done before the planned end", linked(200), 2025y / 4 / 30, R"({"kind":"done","early":true})", 1, 1, 2025y / 3 / 20},
        {"resolved on the planned end day, by updated_on", linked(210), 2025y / 4 / 30, R"({"kind":"done","early":false})", 1, 1, 2025y / 3 / 23},
        {"done without readable dates", linked(220), 2025y / 4 / 30, R"({"kind":"done","early":false})", 1, 1, std::nullopt},
        {"subtasks never fetched, ticket closed", linked(300), 2025y / 4 / 30, R"({"kind":"planned"})", 0, 0, std::nullopt},
        {"no subtasks, ticket resolved", linked(310), 2025y / 4 / 30, R"({"kind":"done","early":true})", 1, 1, 2025y / 3 / 18},
        {"no subtasks, ticket closed", linked(311), 2025y / 4 / 30, R"({"kind":"done","early":true})", 1, 1, 2025y / 3 / 18},
        {"no subtasks, ticket not cached", linked(320), 2025y / 4 / 30, R"({"kind":"planned"})", 0, 0, std::nullopt},
        {"no subtasks, ticket fetched on request", linked(330), 2025y / 3 / 24, R"({"kind":"over","sprints":1})", 1, 0, std::nullopt},
        {"not linked", Row{}, 2025y / 4 / 30, R"({"kind":"unlinked"})", 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const roadmap::RowView view = row_view(c.row, c.today);
        EXPECT_EQ(state_json(view.state), c.state) << c.what;
        EXPECT_EQ(view.total, c.total) << c.what;
        EXPECT_EQ(view.done, c.done) << c.what;
        EXPECT_EQ(view.finished, c.finished) << c.what;
    }
}

TEST_F(RoadmapView, ItemsChildrenAndBars) {
    // 7 April is the first day of column "d", 15 days after the planned end.
    const roadmap::RowView open = row_view(linked(100), 2025y / 4 / 7);
    ASSERT_EQ(open.children.size(), 2u);
    EXPECT_EQ(open.children[0], (roadmap::Child{101, "Ticket 101", "S1", "Ola", false}));
    EXPECT_TRUE(open.children[1].done);
    EXPECT_EQ(open.linked_project, 1u);
    EXPECT_FALSE(open.subtasks_failed);  // a failure is recorded, but items exist
    // Column "b" is the second of four: 1/4 to 2/4.
    EXPECT_EQ(open.planned, (roadmap::Bar{0.25, 0.5}));
    ASSERT_TRUE(open.actual);
    // The bar starts at the earliest creation among the subtasks, 101's on 4 March, 8 days into
    // column "a". Ticket 100 itself was created a day later.
    EXPECT_NEAR(open.actual->first, (0 + 8.0 / 14) / 4, 1e-12);  // created 2025-03-04
    // An item is still open, so the bar runs on to today.
    EXPECT_NEAR(open.actual->second, (3 + 0.0 / 14) / 4, 1e-12);  // today 2025-04-07
    // The overrun is the part of the actual bar beyond the planned one, here 0.5 to 0.75.
    EXPECT_EQ(open.overrun, (roadmap::Bar{0.5, open.actual->second}));

    const roadmap::RowView fetched_empty = row_view(linked(310), 2025y / 4 / 30);
    // The ticket counts as its own item in the totals, but it is not listed as its own child.
    EXPECT_TRUE(fetched_empty.children.empty());
    const roadmap::RowView failed = row_view(linked(320), 2025y / 4 / 30);
    // Here the failure is shown, as there are no items. The ticket is not cached either, so its
    // project is unknown.
    EXPECT_TRUE(failed.subtasks_failed);
    EXPECT_FALSE(failed.linked_project);
    // Without a readable date there is nowhere to start a bar.
    EXPECT_FALSE(row_view(linked(220), 2025y / 4 / 30).actual);

    struct Case {
        const char* what;
        const char* from;
        const char* to;
        std::optional<roadmap::Bar> planned;
    };
    // A reversed pair covers the same columns as the right order, from the start of "b" to the end
    // of "d". When just one side names a column, the bar is that column alone.
    const Case spans[] = {
        {"reversed", "d", "b", roadmap::Bar{0.25, 1.0}},
        {"from only, to names no column", "c", "zz", roadmap::Bar{0.5, 0.75}},
        {"to only", nullptr, "a", roadmap::Bar{0.0, 0.25}},
        {"neither names a column", "x", "y", std::nullopt},
    };
    for (const Case& c : spans) {
        Row row;
        if (c.from) row.from = c.from;
        if (c.to) row.to = c.to;
        EXPECT_EQ(row_view(row, 2025y / 4 / 30).planned, c.planned) << c.what;
    }
}

TEST_F(RoadmapView, TeamsColumnsAndCounts) {
    RoadmapFile file = four_columns();
    // A fifth column changes the shares: the same dates are now measured in fifths.
    file.columns.push_back({"later", "Later", true});
    // "Web" stands here twice on purpose, and "Ops" is missing although two rows name it.
    file.teams = {"Web", "Core", "Web"};
    Row web = linked(100);
    web.team = "Web";
    Row ops = linked(200);
    ops.team = "Ops";
    // Neither this row nor `core` has a ticket, which makes the two unlinked rows counted below.
    Row nameless;
    Row core;
    core.team = "Core";
    Row ops_again = linked(310);
    ops_again.team = "Ops";
    Row later_only = linked(100, "later", "later");
    later_only.team = "Core";
    file.rows = {web, ops, nameless, core, ops_again, later_only};
    file.source = roadmap::Source{"plan.xlsx", {}};

    const roadmap::RoadmapView view = roadmap::view(file, cache_, kTwoWeeks, 2025y / 4 / 7);
    std::vector<std::string> names;
    for (const roadmap::TeamView& team : view.teams) names.push_back(team.name);
    // The file's teams come first, in their order and with the repeat; teams found only in rows
    // follow in the order they first appear, the empty name among them.
    EXPECT_EQ(names, (std::vector<std::string>{"Web", "Core", "Web", "Ops", ""}));
    EXPECT_EQ(view.teams[0].rows.size(), 1u);
    // Both "Web" teams show the same row, but the counts below take each row of the file once:
    // six, not seven.
    EXPECT_EQ(view.teams[2].rows, view.teams[0].rows);
    ASSERT_EQ(view.teams[3].rows.size(), 2u);
    EXPECT_EQ(view.teams[3].rows[1].row.issue_id, 310u);
    EXPECT_EQ(view.teams[4].rows.size(), 1u);
    // A row planned only into a later column has no planned end, so it is never over.
    EXPECT_EQ(state_json(view.teams[1].rows[1].state), R"({"kind":"onTrack"})");

    EXPECT_EQ(view.rows, 6u);
    // Only `web` is over: `ops` and `ops_again` are done, and `later_only` has no planned end.
    EXPECT_EQ(view.over, 1u);
    EXPECT_EQ(view.unlinked, 2u);
    // The linked rows in file order: web, ops, ops_again, later_only. Ticket 100's two subtasks
    // count twice because two rows link to it.
    EXPECT_EQ(view.total, 2u + 1u + 1u + 2u);
    EXPECT_EQ(view.done, 1u + 1u + 1u + 1u);
    EXPECT_EQ(view.current, "b");
    // The last working day, Friday the 21st, not the column's end on Sunday the 23rd.
    EXPECT_EQ(view.current_end, 2025y / 3 / 21);
    EXPECT_EQ(view.today, 3.0 / 5.0);  // the start of column d, of five
    EXPECT_EQ(view.source, file.source);

    ASSERT_EQ(view.columns.size(), 5u);
    // The three dates are the start, the end and the last working day; the flags are later, then
    // current.
    EXPECT_EQ(view.columns[1], (roadmap::ColumnView{"b", "B", 2025y / 3 / 10, 2025y / 3 / 23, 2025y / 3 / 21, false, true}));
    EXPECT_EQ(view.columns[4], (roadmap::ColumnView{"later", "Later", std::nullopt, std::nullopt, std::nullopt, true, false}));
}

TEST_F(RoadmapView, CurrentKeyOnALaterColumnFirst) {
    RoadmapFile file;
    file.columns = {{"s", "Later", true}, {"s", "Now", false}, {"t", "Next", false}};
    file.current = "s";
    file.anchor = 2025y / 3 / 10;
    const roadmap::RoadmapView view = roadmap::view(file, cache_, kTwoWeeks, 2025y / 3 / 12);
    // The current mark goes by key alone, so both columns named "s" carry it, whether or not they
    // take dates.
    EXPECT_TRUE(view.columns[0].current && view.columns[1].current);
    EXPECT_FALSE(view.columns[2].current);
    // The first column with the key is a later one and has no end, so none is given, although the
    // second one is dated.
    EXPECT_FALSE(view.current_end);
    // The anchor goes to the first column with the key that can take dates, which is the second
    // one.
    EXPECT_EQ(view.columns[1].start, 2025y / 3 / 10);
}

TEST_F(RoadmapView, AnEmptyRoadmapShowsNothing) {
    const roadmap::RoadmapView view = roadmap::view(RoadmapFile{}, cache_, kTwoWeeks, 2025y / 3 / 12);
    // A sprint and a date for today are given, yet without columns and rows they leave no trace in
    // the view.
    EXPECT_EQ(view, roadmap::RoadmapView{});
    const roadmap::RoadmapView no_sprint = roadmap::view(four_columns(), cache_, std::nullopt, 2025y / 3 / 12);
    // With no sprint the columns stay undated even though the file has a current key and an
    // anchor, so today has no place among them.
    EXPECT_FALSE(no_sprint.today || no_sprint.current_end || no_sprint.columns[1].start);
}

TEST(RoadmapRowState, JsonForms) {
    struct Case {
        RowState state;
        const char* json;
    };
    const Case cases[] = {
        {{roadmap::Unlinked{}}, R"({"kind":"unlinked"})"},
        {{roadmap::Planned{}}, R"({"kind":"planned"})"},
        {{roadmap::OnTrack{}}, R"({"kind":"onTrack"})"},
        {{roadmap::Over{2}}, R"({"kind":"over","sprints":2})"},
        {{roadmap::Done{true}}, R"({"kind":"done","early":true})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(state_json(c.state), c.json);
        // Reading the text back has to give the same state, so the kind names and values serve
        // both directions.
        EXPECT_EQ(json::read<RowState>(c.json).value(), c.state);
    }
}

}  // namespace
