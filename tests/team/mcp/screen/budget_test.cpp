// The shared budget: rows measured as the answer writes them, the first misfit ending the list,
// thirty rows at most, and rows past the end never written.
#include "team/mcp/screen/budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json/writer.h"

namespace team_mcp_screen_budget_test {

using mcp::screen::Budget;

// A row whose compact text is exactly `size` bytes: a digit, or a string of size - 2 letters.
json::Value sized(std::size_t size) { return size == 1 ? json::Value(7) : json::Value(std::string(size - 2, 'a')); }

TEST(Budget, KeepsTheHeadThatFits) {
    struct Case {
        const char* what;
        std::size_t room;
        std::vector<std::size_t> sizes;
        std::size_t kept;
        std::uint64_t more;
        std::size_t left;
    };
    const Case cases[] = {
        {"no rows", 100, {}, 0, 0, 100},
        {"45 small rows: thirty", 14336, std::vector<std::size_t>(45, 10), 30, 15, 14336 - 30 * 11},
        {"60, 38, 1 in 100", 100, {60, 38, 1}, 2, 1, 0},
        {"a row the size of the room", 50, {10, 39, 3}, 1, 2, 39},
        {"the first row too large", 50, {60, 3}, 0, 2, 50},
        {"a later row that would fit is not taken", 50, {20, 40, 3}, 1, 2, 29},
    };
    for (const Case& c : cases) {
        Budget budget(c.room);
        const auto fitted = budget.fit(c.sizes.size(), [&](std::size_t i) { return sized(c.sizes[i]); });
        EXPECT_EQ(fitted.rows.as_array().size(), c.kept) << c.what;
        EXPECT_EQ(fitted.more, c.more) << c.what;
        EXPECT_EQ(budget.left(), c.left) << c.what;
    }
}

TEST(Budget, MeasuresTheTextTheAnswerCarries) {
    struct Case {
        const char* what;
        json::Value row;
        std::size_t size;
    };
    const Case cases[] = {
        {"a Polish letter counts its two bytes", json::Value("ł"), 4},
        {"a control character its escape", json::Value("\x1f"), 8},
        {"an invalid byte the replacement character", json::Value(std::string("\xff")), 5},
        {"a whole float with its point", json::Value(8.0), 3},
        {"an object compact", json::object({{"id", json::Value(1)}, {"s", json::Value("ł")}}), 17},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Budget::size_of(c.row), c.size) << c.what;
        EXPECT_EQ(Budget::size_of(c.row), json::dump(c.row).size()) << c.what;
        // Room for exactly the row is not enough; one byte more is, and leaves nothing.
        Budget exact(c.size);
        EXPECT_EQ(exact.fit(1, [&](std::size_t) { return c.row; }).more, 1u) << c.what;
        Budget more(c.size + 1);
        EXPECT_EQ(more.fit(1, [&](std::size_t) { return c.row; }).more, 0u) << c.what;
        EXPECT_EQ(more.left(), 0u) << c.what;
    }
}

TEST(Budget, WritesOnlyTheRowsItConsiders) {
    std::vector<std::size_t> written;
    Budget budget(100);
    const auto fitted = budget.fit(1000, [&](std::size_t i) {
        written.push_back(i);
        return sized(i == 2 ? 90 : 10);
    });
    EXPECT_EQ(written, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(fitted.more, 998u);

    written.clear();
    Budget wide(1 << 20);
    wide.fit(1000, [&](std::size_t i) {
        written.push_back(i);
        return sized(10);
    });
    EXPECT_EQ(written.size(), 30u);
}

}  // namespace
