// The blocked line, the due phrases with their day words, and the Polish nudges.
#include "team/stuck/words.h"

#include <gtest/gtest.h>

namespace team_stuck_words_test {

using namespace std::chrono_literals;
using lang::Lang;

// Every case passes the same name and status, so the expected text shows which of them a kind
// uses: the first four use the name, an entered status uses only the status name, and a needed
// reaction uses neither.
TEST(StuckWords, WaitingLines) {
    using classify::Kind;
    struct Case {
        Kind kind;
        const char* expected;
    };
    const Case cases[] = {
        {Kind::Assigned, "Assigned by Anna Nowak"},
        {Kind::Mentioned, "Mentioned by Anna Nowak"},
        {Kind::Commented, "Comment from Anna Nowak"},
        {Kind::Resolved, "Resolved by Anna Nowak, waiting for confirmation"},
        {Kind::NeedsReaction, "Needs a reaction"},
        {Kind::EnteredStatus, "In review"},
    };
    for (const Case& c : cases) {
        classify::Reason reason;
        reason.kind = c.kind;
        reason.who = "Anna Nowak";
        EXPECT_EQ(stuck::pm_text(reason, "In review"), c.expected);
    }
}

// The arguments are the blocker to name, how many others there are, and the named one's status if
// known. The status appears only when there is a single blocker; with others it gives way to their
// count, with "other" for one and "others" for more.
TEST(StuckWords, BlockedLine) {
    EXPECT_EQ(stuck::blocked_text(7, 2, std::nullopt), "Waits on #7 and 2 others");
    EXPECT_EQ(stuck::blocked_text(7, 1, "In review"), "Waits on #7 and 1 other");
    EXPECT_EQ(stuck::blocked_text(7, 0, "In review"), "Waits on #7 (In review)");
    EXPECT_EQ(stuck::blocked_text(7, 0, std::nullopt), "Waits on #7");
}

TEST(StuckWords, DueAndSinceDays) {
    // 2025-06-05 is a Thursday.
    const auto today = 2025y / 6 / 5;
    struct Case {
        std::chrono::year_month_day date;
        const char* due_en;
        const char* due_pl;
        const char* since_en;
        const char* since_pl;
    };
    // A due date is named by weekday up to six days ahead: Wednesday 11 June still is, while 12
    // June, again a Thursday, is written as a date. Looking back the limit is the same, Friday 30
    // May against 29 May. Past dates are plain dates for due_day, and future ones are "today" for
    // since_day. The Polish weekday forms differ because since_day's follow "od".
    const Case cases[] = {
        {2025y / 6 / 5, "today", "dziś", "today", "dziś"},
        {2025y / 6 / 6, "tomorrow", "jutro", "today", "dziś"},
        {2025y / 6 / 8, "Sunday", "w niedzielę", "today", "dziś"},
        {2025y / 6 / 11, "Wednesday", "w środę", "today", "dziś"},
        {2025y / 6 / 12, "12 Jun", "12 cze", "today", "dziś"},
        {2025y / 6 / 15, "15 Jun", "15 cze", "today", "dziś"},
        {2025y / 6 / 4, "4 Jun", "4 cze", "Wednesday", "środy"},
        {2025y / 6 / 2, "2 Jun", "2 cze", "Monday", "poniedziałku"},
        {2025y / 5 / 30, "30 May", "30 maj", "Friday", "piątku"},
        {2025y / 5 / 29, "29 May", "29 maj", "29 May", "29 maj"},
    };
    for (const Case& c : cases) {
        // The day of the month is enough to name a failing row, as no two rows share one.
        const unsigned day = static_cast<unsigned>(c.date.day());
        EXPECT_EQ(stuck::due_day(c.date, today, Lang::En), c.due_en) << day;
        EXPECT_EQ(stuck::due_day(c.date, today, Lang::Pl), c.due_pl) << day;
        EXPECT_EQ(stuck::since_day(c.date, today, Lang::En), c.since_en) << day;
        EXPECT_EQ(stuck::since_day(c.date, today, Lang::Pl), c.since_pl) << day;
    }
}

TEST(StuckWords, DuePhrases) {
    const auto today = 2025y / 6 / 5;
    struct Case {
        std::chrono::year_month_day due;
        std::chrono::year_month_day since;
        Lang lang;
        stuck::DueWords expected;
    };
    // The first text is the due phrase alone, the second adds how long nothing has changed. Once
    // overdue the two are equal and the date of the last change is ignored, as the 1 May rows
    // show.
    const Case cases[] = {
        {2025y / 6 / 2, 2025y / 5 / 1, Lang::En, {"overdue since Monday", "overdue since Monday"}},
        {2025y / 6 / 2, 2025y / 5 / 1, Lang::Pl, {"po terminie od poniedziałku", "po terminie od poniedziałku"}},
        {2025y / 6 / 6, 2025y / 6 / 3, Lang::En, {"due tomorrow", "due tomorrow, no change since Tuesday"}},
        {2025y / 6 / 5, 2025y / 6 / 5, Lang::En, {"due today", "due today, no change since today"}},
        {2025y / 6 / 5, 2025y / 6 / 5, Lang::Pl, {"termin dziś", "termin dziś, bez zmian od dziś"}},
        {2025y / 6 / 15, 2025y / 5 / 20, Lang::Pl, {"termin 15 cze", "termin 15 cze, bez zmian od 20 maj"}},
    };
    for (const Case& c : cases) EXPECT_EQ(stuck::due_words(c.due, c.since, today, c.lang), c.expected);
}

TEST(StuckWords, PolishNudges) {
    // Zero days has wording of its own, and one day takes the singular form.
    EXPECT_EQ(stuck::since(0), "od dziś");
    EXPECT_EQ(stuck::since(1), "od 1 dnia roboczego");
    EXPECT_EQ(stuck::since(5), "od 5 dni roboczych");
    EXPECT_EQ(stuck::nudge("anowak", 201, "Quiet ticket", 7, "https://pm.example/issues/201"),
              "@anowak #201 Quiet ticket czeka na Ciebie od 7 dni roboczych: https://pm.example/issues/201");
    // With an empty login the at sign and the space after it go too, so the text starts at the
    // ticket number.
    EXPECT_EQ(stuck::nudge("", 201, "Quiet ticket", 1, "L"), "#201 Quiet ticket czeka na Ciebie od 1 dnia roboczego: L");
    // Takes a finished due phrase instead of a number of days, so the caller must supply it in
    // Polish; commas set it off from the title and the link.
    EXPECT_EQ(stuck::due_nudge("pzielinski", 202, "Overdue ticket", "po terminie od poniedziałku", "L"),
              "@pzielinski #202 Overdue ticket, po terminie od poniedziałku, L");
    EXPECT_EQ(stuck::due_nudge("", 202, "T", "termin jutro", "L"), "#202 T, termin jutro, L");
}

}  // namespace
