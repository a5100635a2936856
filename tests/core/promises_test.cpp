// Promises in the user's latest comment: the whole-word test, the days the phrases point to, the
// choice among several phrases, and the look at the raw note that must never miss one.
#include "core/promises.h"

#include <gtest/gtest.h>

#include <string>

#include "../bench/cache_generator.h"
#include "core/model/cache.h"
#include "helpers/local_clock.h"
#include "support/cache_text.h"
#include "support/tickets.h"

namespace core_promises_test {

using namespace std::chrono_literals;
using promises::NextWeek;
using promises::Weekday;
using promises::Workdays;

TEST(Promises, APhraseCountsOnlyAsAWholeWord) {
    struct Case {
        std::string text;
        bool found;
    };
    // A neighbouring letter or digit spoils the match, and that includes ą, é and ², which take
    // several bytes in UTF-8. Underscore, hyphen, no-break space and broken bytes such as \xFF or
    // a cut-off \xE2\x80 end a word. In "xtomorrow tomorrow" the search has to go on after the
    // first failed place.
    const Case cases[] = {
        {"tomorrow", true},        {"tomorrow!", true},       {"(tomorrow)", true},      {"do it\ntomorrow\n", true},
        {"tomorrows", false},      {"tomorrow5", false},      {"5tomorrow", false},      {"ątomorrow", false},
        {"tomorrowé", false},      {"tomorrow²", false},      {"²tomorrow", false},      {"_tomorrow-", true},
        {"tomorrowstomorrow", false}, {"xtomorrow tomorrow", true}, {"tomorrow\xC2\xA0", true},
        {"\xFFtomorrow", true},    {"tomorrow\xE2\x80", true}, {"tomorro", false},      {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(promises::contains(c.text, "tomorrow"), c.found) << c.text;
    EXPECT_TRUE(promises::contains("do środy.", "do środy"));
    EXPECT_FALSE(promises::contains("do środyą", "do środy"));
}

TEST(Promises, WhereEachKindOfPhrasePoints) {
    // 9 March 2026 is a Monday. As a holiday it separates the kinds below: Workdays steps over it,
    // while Weekday and NextWeek still land on it.
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2026y / 3 / 9}));
    struct Case {
        workdays::Date day;
        promises::When when;
        workdays::Date on;
    };
    // Weekday and NextWeek look strictly after the given day, so a Monday leads to the Monday a
    // week later. From Friday the 6th, Thursday is the 12th. Workdays{1} from the same Friday
    // passes the weekend and the holiday to reach the 10th.
    const Case cases[] = {
        {2026y / 3 / 6, Workdays{1}, 2026y / 3 / 10},                   // Friday, Monday a holiday
        {2026y / 3 / 5, Workdays{2}, 2026y / 3 / 10},                   // Thursday: Friday, then Tuesday
        {2026y / 3 / 4, Workdays{1}, 2026y / 3 / 5},
        {2026y / 3 / 2, Weekday{std::chrono::Monday}, 2026y / 3 / 9},   // a Monday: a week on, holiday or not
        {2026y / 3 / 4, Weekday{std::chrono::Friday}, 2026y / 3 / 6},
        {2026y / 3 / 6, Weekday{std::chrono::Thursday}, 2026y / 3 / 12},
        {2026y / 3 / 1, NextWeek{}, 2026y / 3 / 2},                     // a Sunday: the next day
        {2026y / 3 / 2, NextWeek{}, 2026y / 3 / 9},                     // a Monday: a week on
        {2026y / 3 / 7, NextWeek{}, 2026y / 3 / 9},
    };
    for (const Case& c : cases) EXPECT_EQ(promises::resolve(c.day, c.when), c.on) << static_cast<unsigned>(c.day.day());
}

// The user is 9; comments are one journal entry each.
model::Issue ticket_with(std::initializer_list<std::tuple<std::uint64_t, std::uint64_t, std::optional<std::string>, std::string>> journals) {
    model::Issue ticket = support::ticket(1, 1, 1, "2026-03-01T09:00:00Z");
    // Entries go in as listed, with ids neither sorted nor checked for duplicates.
    // OnlyTheUsersLatestEntryIsRead needs this to put the greatest id first and to use one id
    // twice.
    for (const auto& [id, user, notes, created_on] : journals) {
        model::Journal entry;
        entry.id = id;
        entry.user = {user, "Someone"};
        entry.notes = support::kept_optional(notes);
        entry.created_on = support::kept(created_on);
        ticket.journals = support::appended(ticket.journals, entry);
    }
    return ticket;
}

// The day a promise is counted from is the local day of the comment, and workdays depend on the
// holidays. Both are pinned here so that results do not vary with the machine or the real
// calendar.
class Promised : public ::testing::Test {
protected:
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
};

TEST_F(Promised, ThePhraseAndDayOfTheUsersLatestComment) {
    struct Case {
        std::string label;
        std::string note;
        std::string created_on;  // 2026-03-02 is a Monday
        std::optional<std::pair<std::string, workdays::Date>> expected;
    };
    // Among several phrases the earliest day wins, then the longer phrase, then the order of the
    // phrase table. On Wednesday the 4th, "tomorrow" (5th) beats "on friday" (6th); "on monday"
    // beats the "monday" inside it; "tomorrow" and "do jutra" have eight characters and the same
    // day, so the table decides. Tags vanish without leaving a gap, references are decoded, and
    // quoted text does not count. 23:30 UTC on the 5th is 00:30 on Friday the 6th in Warsaw, and
    // the next workday is Monday the 9th.
    const Case cases[] = {
        {"Friday's tomorrow is Monday", "<p>I'll do it tomorrow.</p>", "2026-03-06T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 9}}},
        {"pojutrze on a Thursday", "<p>Zrobię to pojutrze</p>", "2026-03-05T10:00:00+01:00", {{"pojutrze", 2026y / 3 / 9}}},
        {"monday on a Monday", "monday", "2026-03-02T10:00:00+01:00", {{"monday", 2026y / 3 / 9}}},
        {"next week on a Sunday", "next week", "2026-03-01T10:00:00+01:00", {{"next week", 2026y / 3 / 2}}},
        {"the longer of two phrases of one day", "I'll look at it on Monday", "2026-03-04T10:00:00+01:00", {{"on monday", 2026y / 3 / 9}}},
        {"the earlier day", "tomorrow or on friday", "2026-03-04T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 5}}},
        {"table order among equals", "tomorrow albo do jutra", "2026-03-04T10:00:00+01:00", {{"do jutra", 2026y / 3 / 5}}},
        {"capital letters", "<p>Jutro</p>", "2026-03-04T10:00:00+01:00", {{"jutro", 2026y / 3 / 5}}},
        {"Polish capitals", "<p>ZROBIĘ W PIĄTEK</p>", "2026-03-04T10:00:00+01:00", {{"w piątek", 2026y / 3 / 6}}},
        {"w środę", "<p>Wrócę do tego w Środę.</p>", "2026-03-02T10:00:00+01:00", {{"w środę", 2026y / 3 / 4}}},
        {"a no-break space", "do\xC2\xA0jutra", "2026-03-04T10:00:00+01:00", {{"do jutra", 2026y / 3 / 5}}},
        {"a no-break space as an entity", "<p>do&nbsp;jutra</p>", "2026-03-04T10:00:00+01:00", {{"do jutra", 2026y / 3 / 5}}},
        {"letters split by a tag", "<p>to<b>mor</b>row</p>", "2026-03-04T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 5}}},
        {"a letter as a reference", "<p>&#116;omorrow</p>", "2026-03-04T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 5}}},
        {"a Kelvin sign lowers to k", "next wee\xE2\x84\xAA", "2026-03-04T10:00:00+01:00", {{"next week", 2026y / 3 / 9}}},
        {"in a quote", "<blockquote>tomorrow</blockquote><p>ok</p>", "2026-03-04T10:00:00+01:00", std::nullopt},
        {"23:30 UTC on Thursday is Friday in Warsaw", "tomorrow", "2026-03-05T23:30:00Z", {{"tomorrow", 2026y / 3 / 9}}},
        {"a time that does not read", "tomorrow", "2026-03-04 10:00", std::nullopt},
        {"mondays", "mondays and tomorrows", "2026-03-04T10:00:00+01:00", std::nullopt},
        {"a tag with a quoted >", "<p>to<a href=\"x>y\">mor</a>row</p>", "2026-03-04T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 5}}},
        {"a comment", "<p>to<!-- x > y -->morrow</p>", "2026-03-04T10:00:00+01:00", {{"tomorrow", 2026y / 3 / 5}}},
    };
    for (const Case& c : cases) {
        const model::Issue ticket = ticket_with({{1, 9, c.note, c.created_on}});
        const auto found = promises::promised(ticket, 9);
        if (!c.expected) {
            EXPECT_FALSE(found) << c.label << ": " << (found ? found->phrase : "");
            continue;
        }
        // A missing result ends the whole test here, because the lines below dereference it. The
        // cases after it are then not run.
        ASSERT_TRUE(found) << c.label;
        EXPECT_EQ(found->phrase, c.expected->first) << c.label;
        EXPECT_EQ(found->on, c.expected->second) << c.label;
        // The comment's time is handed back as the text it came in, not converted to UTC or local
        // time.
        EXPECT_EQ(found->said, c.created_on) << c.label;
        // The look at the raw note says what parsing it says.
        EXPECT_EQ(promises::promised_in(c.note, c.created_on), promises::detail::promised_parsing(c.note, c.created_on)) << c.label;
    }
}

TEST_F(Promised, PojutrzeOnAThursdayBeforeAHolidayMonday) {
    // This calendar takes the place of the fixture's empty one. Two workdays from Thursday the 5th
    // are Friday the 6th and, with Monday off, Tuesday the 10th; without the holiday it would be
    // the 9th.
    const testing_clock::WithCalendar holiday(testing_clock::holidays_on({2026y / 3 / 9}));
    const auto found = promises::promised(ticket_with({{1, 9, "pojutrze", "2026-03-05T10:00:00+01:00"}}), 9);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->on, 2026y / 3 / 10);
}

// Ids decide which entry is the latest, not the times: in the first case id 5 wins although id 3
// was written an hour later.
TEST_F(Promised, OnlyTheUsersLatestEntryIsRead) {
    // The greatest id, not the last in the list; the later of two equal ids.
    EXPECT_EQ(promises::promised(ticket_with({{5, 9, "tomorrow", "2026-03-04T10:00:00Z"}, {3, 9, "next week", "2026-03-04T11:00:00Z"}}), 9)->phrase,
              "tomorrow");
    EXPECT_EQ(promises::promised(ticket_with({{5, 9, "tomorrow", "2026-03-04T10:00:00Z"}, {5, 9, "next week", "2026-03-04T11:00:00Z"}}), 9)->phrase,
              "next week");
    // A change without a note hides the comment before it; others' comments do not count.
    EXPECT_FALSE(promises::promised(ticket_with({{1, 9, "tomorrow", "2026-03-04T10:00:00Z"}, {2, 9, std::nullopt, "2026-03-04T11:00:00Z"}}), 9));
    EXPECT_FALSE(promises::promised(ticket_with({{1, 4, "tomorrow", "2026-03-04T10:00:00Z"}}), 9));
    EXPECT_FALSE(promises::promised(ticket_with({}), 9));
}

// The look at the raw note may say yes wrongly, never no: held to parsing on notes built to trip it.
TEST_F(Promised, TheLookAtTheRawNoteNeverMissesAPhrase) {
    // The notes hide or split phrases in ways a search of the raw bytes could overlook: tags with
    // and without content of their own, stray angle brackets, comment-like markup, numeric
    // references, soft hyphens, Polish capitals, and a dotted capital I, whose lower case can take
    // more than one code point. The string with NUL bytes needs its length of 18 spelled out, or
    // it would end at the first of them.
    const std::string notes[] = {
        "<p>Sprawdziłem na środowisku testowym.</p>",
        "<P>TOMORROW</P>",
        "<p>to<span class=\"a\">mor</span>row</p>",
        "<p>to<script>x</script>morrow</p>",
        "<p>to<style>x</style>morrow</p>",
        "<p>to<blockquote>x</blockquote>morrow</p>",
        "<p>to<textarea>x</textarea>morrow</p>",
        "<p>to<table>morrow</table></p>",
        "<p>a < b tomorrow</p>",
        "<p>to<?x>morrow</p>",
        "<p>to</ x>morrow</p>",
        "<p>to<a b\"c>morrow</a></p>",
        "<p>to<br/>morrow</p>",
        "to&#x6d;orrow",
        "to&amp;morrow",
        "&lt;tomorrow&gt;",
        "tomor&shy;row",
        "tomor<wbr>row",
        "\xC4\xB0tomorrow",
        "<p>do<br>jutra</p>",
        "<p>w pi\xC4\x84tek</p>",
        "<p>W \xC5\x9aROD\xC4\x98</p>",
        "<p>na \xC5\x9brod\xC4\x99</p>",
        "<p>do \xC5\x9brody</p>",
        std::string("<p>w p\0\0i\xC4\x85tek</p>", 18),
        "<p>to\x01mor\rrow</p>",
        "<p>no promise at all</p>",
        "",
    };
    for (const std::string& note : notes) {
        // Parsing is the yardstick, so a new note needs no expected result beside it. A phrase
        // that the quick look misses shows up as a difference between the two.
        EXPECT_EQ(promises::promised_in(note, "2026-03-04T10:00:00Z"), promises::detail::promised_parsing(note, "2026-03-04T10:00:00Z"))
            << note;
    }
    // A look that said yes to everything would pass the loop above, so these two must get a no.
    // "środowisku" shares its first four letters with "środę", and the second note shows that tags
    // alone are no reason to parse.
    EXPECT_FALSE(promises::may_promise("<p>Sprawdziłem na środowisku testowym.</p>"));
    EXPECT_FALSE(promises::may_promise("<p>Could you attach the <b>log</b>?</p>"));
}

// Every note of the benchmark's cache, the user's promises among them, as parsing every note finds.
TEST_F(Promised, TheLookAtTheRawNoteAgreesWithParsingOnTheBenchmarkCache) {
    bench_data::Shape shape;
    shape.tickets = 1500;
    shape.my_notes = 20;
    const model::Cache cache = support::cache_from(bench_data::generate_cache(shape));
    std::size_t notes = 0, found = 0;
    for (const auto& [id, ticket] : cache.issues) {
        // Notes of all users are compared, not just the user's latest, since promised_in takes a
        // note and its time and knows nothing of the ticket.
        for (const model::Journal& journal : ticket.journals) {
            if (!journal.notes) continue;
            ++notes;
            const auto parsed = promises::detail::promised_parsing(*journal.notes, journal.created_on);
            EXPECT_EQ(promises::promised_in(*journal.notes, journal.created_on), parsed) << *journal.notes;
            if (parsed) ++found;
        }
    }
    // The two floors keep the test from passing on nothing: without them an empty cache would
    // agree perfectly, and so would one with no promise in it. More than ten found means that
    // agreement is tested on a yes as well as on a no.
    EXPECT_GT(notes, 1000u);
    EXPECT_GT(found, 10u);
}

TEST_F(Promised, AMegabyteNoteIsSearchedWhole) {
    // The filler is 21 bytes long and holds two near misses, "tomorrowx" and "mondays", so about
    // 50,000 rounds put some 100,000 of them before the one real phrase. A search that gave up
    // after a failed match, or stopped at some length, would find nothing. The ą keeps multi-byte
    // letters in play throughout.
    std::string note = "<p>";
    while (note.size() < (1u << 20)) note += "tomorrowx mondays ą ";
    note += "next week</p>";
    const auto found = promises::promised_in(note, "2026-03-04T10:00:00Z");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->phrase, "next week");
}

}  // namespace
