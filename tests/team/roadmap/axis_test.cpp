// Column dates from the current column's anchor and the sprint's length, the last working day of
// a column, and where a date falls along the columns; undated columns at the edges of the
// calendar instead of overflow.
#include "team/roadmap/axis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "helpers/local_clock.h"

namespace team_roadmap_axis_test {

using namespace std::chrono_literals;
using roadmap::Axis;
using roadmap::Column;
using roadmap::Date;
using roadmap::RoadmapFile;

// Checks how Axis lays dates on a roadmap's columns and how frac and last_day read them back. The
// helpers make the inputs, a RoadmapFile and a Sprint, and each test builds an Axis from them. The
// anchor is the start of the current column, and the other columns lie whole sprint lengths before
// or after it by their position. frac gives a share of the whole row of columns, so that column i
// of n covers i/n to (i + 1)/n.
RoadmapFile file_of(std::vector<Column> columns, std::optional<std::string> current, std::optional<Date> anchor) {
    RoadmapFile file;
    file.columns = std::move(columns);
    file.current = std::move(current);
    file.anchor = anchor;
    return file;
}

// Columns that can all take dates, each with its key as its label too.
std::vector<Column> plain(std::initializer_list<const char*> keys) {
    std::vector<Column> out;
    for (const char* key : keys) out.push_back({key, key, false});
    return out;
}

// The date is not what places the columns: two-week steps from 6 January would start columns on 3
// and 17 March, while the tests expect the anchor's 10 March.
team::Sprint weeks(std::uint32_t count) { return team::Sprint{2025y / 1 / 6, count}; }

TEST(RoadmapAxis, DatesColumnsFromTheAnchor) {
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    const Axis axis(file_of(plain({"a", "b", "c", "d"}), "b", 2025y / 3 / 10), weeks(2));
    EXPECT_EQ(axis.length, 14);
    EXPECT_EQ(axis.starts, (std::vector<std::optional<Date>>{2025y / 2 / 24, 2025y / 3 / 10, 2025y / 3 / 24, 2025y / 4 / 7}));
    EXPECT_EQ(axis.end(1), 2025y / 3 / 23);
    // The column ends on Sunday 23 March, so its last working day is Friday the 21st.
    EXPECT_EQ(roadmap::last_day(axis, 1), 2025y / 3 / 21);
    EXPECT_EQ(axis.frac(2025y / 1 / 1), 0.0);
    EXPECT_EQ(axis.frac(2025y / 2 / 24), 0.0);
    // 17 March is 7 days into the second column's 14: (1 + 7/14) / 4 = 0.375. Dates outside the
    // columns stop at 0 and 1.
    EXPECT_EQ(axis.frac(2025y / 3 / 17), 0.375);
    EXPECT_EQ(axis.frac(2025y / 5 / 1), 1.0);
    EXPECT_EQ(axis.frac(2025y / 4 / 21), 1.0);  // the day after the last column's end

    // The axis is not built again, yet the answer moves to Thursday: last_day asks the calendar in
    // place at the call.
    const testing_clock::WithCalendar friday_off(testing_clock::holidays_on({2025y / 3 / 21}));
    EXPECT_EQ(roadmap::last_day(axis, 1), 2025y / 3 / 20);
}

TEST(RoadmapAxis, LaterColumnsTakeNoDatesButKeepTheirPlace) {
    std::vector<Column> columns = {{"a", "A", false}, {"b", "B", true}, {"c", "C", false}};
    const Axis axis(file_of(columns, "a", 2025y / 3 / 10), weeks(1));
    // "c" starts two weeks after "a", not one, because the later column between them still takes
    // up a step.
    EXPECT_EQ(axis.starts, (std::vector<std::optional<Date>>{2025y / 3 / 10, std::nullopt, 2025y / 3 / 24}));
    EXPECT_FALSE(axis.end(1));
    EXPECT_FALSE(roadmap::last_day(axis, 1));
    // 19 March lies between the end of "a" on the 16th and the start of "c" on the 24th. It is
    // measured back from "c", at position 2: 5 days of 7 before it, over three columns.
    EXPECT_NEAR(*axis.frac(2025y / 3 / 19), (2.0 - 5.0 / 7.0) / 3.0, 1e-12);
    EXPECT_NEAR(*axis.frac(2025y / 3 / 19), 0.428571, 1e-6);

    // The current key on a later column first and a dated one second: the second anchors.
    const std::vector<Column> twice = {{"x", "X", false}, {"s", "S", true}, {"s", "S2", false}};
    const Axis second(file_of(twice, "s", 2025y / 3 / 10), weeks(1));
    EXPECT_EQ(second.starts, (std::vector<std::optional<Date>>{2025y / 2 / 24, std::nullopt, 2025y / 3 / 10}));
}

TEST(RoadmapAxis, LengthAndUndatedAxes) {
    struct Case {
        const char* what;
        RoadmapFile file;
        std::optional<team::Sprint> sprint;
        std::int64_t length;
    };
    // None of these axes gets a date, yet the length is still worked out: 7 days without a sprint
    // or with one of 0 weeks. The last length, 30064771065 days, needs 64 bits.
    const Case cases[] = {
        {"no sprint", file_of(plain({"a", "b"}), "a", 2025y / 3 / 10), std::nullopt, 7},
        {"no current", file_of(plain({"a", "b"}), std::nullopt, 2025y / 3 / 10), weeks(3), 21},
        {"no anchor", file_of(plain({"a", "b"}), "a", std::nullopt), weeks(3), 21},
        {"current names no column", file_of(plain({"a", "b"}), "z", 2025y / 3 / 10), weeks(0), 7},
        {"current names only a later column", file_of({{"a", "A", true}, {"b", "B", false}}, "a", 2025y / 3 / 10), weeks(1), 7},
        {"no columns", file_of({}, "a", 2025y / 3 / 10), weeks(2), 14},
        {"the longest sprint from an anchor in 9999", file_of(plain({"a", "b"}), "b", 9999y / 12 / 1), weeks(4294967295u),
         7 * std::int64_t{4294967295}},
    };
    for (const Case& c : cases) {
        const Axis axis(c.file, c.sprint);
        EXPECT_EQ(axis.length, c.length) << c.what;
        EXPECT_EQ(axis.starts.size(), c.file.columns.size()) << c.what;
        // Even a column without dates keeps its place in starts, so positions match the file's
        // columns.
        for (std::size_t i = 0; i < axis.starts.size(); ++i) {
            EXPECT_FALSE(axis.starts[i] || axis.end(i) || roadmap::last_day(axis, i)) << c.what;
        }
        EXPECT_FALSE(axis.frac(2025y / 3 / 12)) << c.what;
    }
}

TEST(RoadmapAxis, ColumnsBeyondTheWritableYearsStayUndated) {
    const Axis late(file_of(plain({"a", "b", "c"}), "a", 9999y / 12 / 20), weeks(1));
    // "b" would start on 27 December 9999, but its end would be 2 January 10000, so it gets no
    // start either.
    EXPECT_EQ(late.starts, (std::vector<std::optional<Date>>{9999y / 12 / 20, std::nullopt, std::nullopt}));
    // Past the last dated column the share stays at that column's end, 1/3; before the first dated
    // one, as in year 0 below, it stays at that column's start, 2/3.
    EXPECT_EQ(late.frac(9999y / 12 / 31), 1.0 / 3.0);
    const Axis early(file_of(plain({"a", "b", "c"}), "c", 0y / 1 / 5), weeks(1));
    EXPECT_EQ(early.starts, (std::vector<std::optional<Date>>{std::nullopt, std::nullopt, 0y / 1 / 5}));
    EXPECT_EQ(early.frac(0y / 1 / 1), 2.0 / 3.0);
}

TEST(RoadmapAxis, AMiddleColumnAloneKeepsFractionsInItsThird) {
    // Only the middle column is dated: the others are later.
    const std::vector<Column> columns = {{"a", "A", true}, {"b", "B", false}, {"c", "C", true}};
    const Axis axis(file_of(columns, "b", 2025y / 3 / 10), weeks(1));
    // Far before, the first day, inside, the last day, the day after the end, and far after: each
    // has to stay within 1/3 to 2/3.
    for (const Date date : {2020y / 1 / 1, 2025y / 3 / 10, 2025y / 3 / 13, 2025y / 3 / 16, 2025y / 3 / 17, 2030y / 1 / 1}) {
        const double at = *axis.frac(date);
        EXPECT_GE(at, 1.0 / 3.0);
        EXPECT_LE(at, 2.0 / 3.0);
    }
    EXPECT_EQ(axis.frac(2025y / 3 / 17), 2.0 / 3.0);
}

}  // namespace
