/*
 * Checks that dates are read strictly as YYYY-MM-DD and written back in the same form, both
 * directly and through JSON.
 */
#include "core/dates.h"

#include <gtest/gtest.h>

namespace core_dates_test {

using namespace std::chrono;

// The day must exist in its year, so 29 February is read for 2024 and refused for 2025. Nothing
// may stand before or after the ten characters.
TEST(Dates, ReadsOnlyTheFullForm) {
    struct Case {
        std::string_view text;
        std::optional<year_month_day> expected;
    };
    const Case cases[] = {
        {"2025-01-06", 2025y / January / 6},
        {"2024-02-29", 2024y / February / 29},
        {"0001-12-31", 1y / December / 31},
        {"9999-12-31", 9999y / December / 31},
        {"2025-02-29", std::nullopt},
        {"2025-13-01", std::nullopt},
        {"2025-00-10", std::nullopt},
        {"2025-1-6", std::nullopt},
        {"+2025-01-06", std::nullopt},
        {" 2025-01-06", std::nullopt},
        {"2025-01-06T00:00:00Z", std::nullopt},
        {"2025/01/06", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dates::parse(c.text), c.expected) << c.text;
}

TEST(Dates, WritesWhatItReads) {
    EXPECT_EQ(dates::format(2025y / March / 7), "2025-03-07");
    // Short years are padded to four digits, which keeps the text in the form parse accepts.
    EXPECT_EQ(dates::format(5y / January / 1), "0005-01-01");
    const auto read = json::read<std::vector<year_month_day>>(R"(["2025-12-24", "2026-01-01"])");
    ASSERT_TRUE(read);
    EXPECT_EQ(json::dump(json::encode(*read)), R"(["2025-12-24","2026-01-01"])");
    const auto wrong = json::read<year_month_day>(R"("2025-02-30")");
    ASSERT_FALSE(wrong);
    // The quoted text is 12 characters long, so the column is that of the closing quote.
    EXPECT_EQ(wrong.error().message, R"(invalid value: string "2025-02-30", expected a date (YYYY-MM-DD) at line 1 column 12)");
}

}  // namespace
