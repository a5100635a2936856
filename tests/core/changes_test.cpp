// The day and month of a date text, in both languages; anything else unchanged.
#include "core/changes.h"

#include <gtest/gtest.h>

namespace core_changes_test {

using lang::Lang;

TEST(Changes, DayMonthOrTheTextUnchanged) {
    struct Case {
        const char* text;
        Lang lang;
        const char* expected;
    };
    const Case cases[] = {
        {"2024-03-05", Lang::En, "5 Mar"},
        {"2024-03-05", Lang::Pl, "5 mar"},
        {"2024-10-31", Lang::Pl, "31 paź"},
        {"2024-12-+7", Lang::En, "7 Dec"},
        {"x-1-45-more", Lang::En, "45 Jan"},  // the year is not looked at, nor the day against the month
        {"2024-13-05", Lang::En, "2024-13-05"},
        {"2024-00-05", Lang::En, "2024-00-05"},
        {"2024-03", Lang::En, "2024-03"},
        {"20240305", Lang::En, "20240305"},
        {"2024-03-", Lang::En, "2024-03-"},
        {"2024-03-5a", Lang::En, "2024-03-5a"},
        {"2024-03-99999999999999999999", Lang::En, "2024-03-99999999999999999999"},  // no overflow
    };
    for (const Case& c : cases) EXPECT_EQ(changes::day_month(c.text, c.lang), c.expected) << c.text;
}

}  // namespace
