// The habit log: one bad entry costs only itself, a bad file costs the log, and the usual
// reminder times come out most frequent first.
#include "core/habits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/json/buffer.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "support/tickets.h"

namespace core_habits_test {

// A text that does not parse fails the running test here, yet the caller still gets a default
// value, so nothing reads an empty result. EXPECT is needed because ASSERT returns without a
// value, which a function with a result cannot do.
json::Value parsed(std::string_view text) {
    auto value = json::parse(text);
    EXPECT_TRUE(value) << text;
    return value ? *value : json::Value();
}

TEST(Habits, SplitsEntriesThatParseFromThoseThatDoNot) {
    struct Case {
        std::string label;
        std::string entry;
        bool parses;
    };
    // The array form gives its values in the order kind, issueId, at, extra. Only the last may be
    // left off, so three or four values read, while two or five do not.
    const Case cases[] = {
        {"object", R"({"kind": "picked", "issueId": 7, "at": "2025-06-11T10:00:00+02:00"})", true},
        {"object with extra and other keys", R"({"kind": "reminderAt", "issueId": 7, "at": "2025-06-11T10:00:00Z", "extra": "09:00", "x": 1})", true},
        {"extra null", R"({"kind": "opened", "issueId": 7, "at": "2025-06-11T10:00:00Z", "extra": null})", true},
        {"kind as a map", R"({"kind": {"acted": null}, "issueId": 7, "at": "2025-06-11T10:00:00Z"})", true},
        {"a key twice: the last value counts", R"({"kind": "nope", "issueId": 7, "at": "2025-06-11T10:00:00Z", "kind": "hidden"})", true},
        {"array of three", R"(["skipped", 7, "2025-06-11T10:00:00Z"])", true},
        {"array of four", R"(["reminderAt", 7, "2025-06-11T10:00:00Z", "16:30"])", true},
        {"array of two", R"(["skipped", 7])", false},
        {"array of five", R"(["reminderAt", 7, "2025-06-11T10:00:00Z", "16:30", 1])", false},
        {"unknown kind", R"({"kind": "cheered", "issueId": 7, "at": "2025-06-11T10:00:00Z"})", false},
        {"kind in another case", R"({"kind": "Picked", "issueId": 7, "at": "2025-06-11T10:00:00Z"})", false},
        {"date without time", R"({"kind": "picked", "issueId": 7, "at": "2025-06-11"})", false},
        {"time without offset", R"({"kind": "picked", "issueId": 7, "at": "2025-06-11T10:00:00"})", false},
        {"negative ticket", R"({"kind": "picked", "issueId": -7, "at": "2025-06-11T10:00:00Z"})", false},
        {"fractional ticket", R"({"kind": "picked", "issueId": 7.0, "at": "2025-06-11T10:00:00Z"})", false},
        {"extra a number", R"({"kind": "opened", "issueId": 7, "at": "2025-06-11T10:00:00Z", "extra": 5})", false},
        {"missing at", R"({"kind": "picked", "issueId": 7})", false},
        {"a number", "7", false},
        {"a text", R"("picked")", false},
    };
    for (const Case& c : cases) {
        // Each entry is split alone, so it must land in exactly one of the two lists: the sizes
        // are 1 and 0 when it parses, 0 and 1 when it does not.
        const auto [entries, rest] = habits::split({parsed(c.entry)});
        EXPECT_EQ(entries.size(), c.parses ? 1u : 0u) << c.label;
        EXPECT_EQ(rest.size(), c.parses ? 0u : 1u) << c.label;
    }
}

TEST(Habits, KeepsFileOrderAndTheRefusedValuesUnchanged) {
    // Good and refused values alternate, so both results must keep their own order across the
    // gaps: tickets 1 and 2 on one side, 7 and the object on the other.
    const json::Value raw = parsed(R"([
        ["picked", 1, "2025-06-11T10:00:00Z"], 7, ["skipped", 2, "2025-06-11T11:00:00Z", null],
        {"kind": "cheered"}])");
    const auto [entries, rest] = habits::split(raw.as_array());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].issue_id, 1u);
    EXPECT_EQ(entries[0].kind, habits::HabitKind::Picked);
    EXPECT_EQ(entries[1].issue_id, 2u);
    // A null in the fourth place reads as no extra, the same as leaving it off.
    EXPECT_FALSE(entries[1].extra);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(json::dump(rest[0]), "7");
    // Unchanged means the value, not its spacing: the space after the colon in the input is gone
    // once the value is dumped.
    EXPECT_EQ(json::dump(rest[1]), R"({"kind":"cheered"})");
}

TEST(Habits, LoadsTheLogOrRefusesTheFile) {
    struct Case {
        std::string label;
        // None writes no file at all, which must load as an empty log and not as an error.
        std::optional<std::string> text;
        bool readable;
        std::size_t entries;
    };
    // A fault in an entry drops that entry, while a fault in the frame around the entries refuses
    // the file. In the third case an unknown kind, a date without time and a bare number are
    // dropped, which leaves 1 of 4.
    const Case cases[] = {
        {"no file", std::nullopt, true, 0},
        {"no entries", R"({"version": 1})", true, 0},
        {"bad entries skipped", R"({"version": 3, "later": true, "entries": [
            {"kind": "picked", "issueId": 1, "at": "2025-06-11T10:00:00Z"},
            {"kind": "cheered", "issueId": 1, "at": "2025-06-11T10:00:00Z"},
            {"kind": "picked", "issueId": 1, "at": "2025-06-11"}, 7]})", true, 1},
        {"no version", R"({"entries": []})", false, 0},
        {"entries not a list", R"({"version": 1, "entries": {}})", false, 0},
        {"not an object", R"([1, []])", false, 0},
        {"not JSON", "{", false, 0},
    };
    for (const Case& c : cases) {
        // The directory is made anew for each case, so no habits.json of an earlier case can be
        // loaded by a later one.
        testing_files::TempDir dir;
        // The stream is a temporary that ends with this statement, which flushes and closes the
        // file before the log is loaded.
        if (c.text) std::ofstream(dir / "habits.json") << *c.text;
        const auto log = habits::Log::load(dir.path());
        ASSERT_EQ(log.ok(), c.readable) << c.label;
        if (log) {
            EXPECT_EQ(log->entries().size(), c.entries) << c.label;
        }
    }
}

TEST(Habits, UsualTimesAreTheFrequentReminderTimes) {
    std::vector<habits::Entry> entries;
    const auto add = [&](habits::HabitKind kind, std::optional<std::string> extra, int times) {
        // The moment is left at its default, since only the kind, the extra and the number of
        // entries matter to these expectations.
        for (int i = 0; i < times; ++i) entries.push_back({kind, 1, {}, extra});
    };
    add(habits::HabitKind::ReminderAt, "13:30", 3);
    add(habits::HabitKind::ReminderAt, "09:00", 4);
    add(habits::HabitKind::ReminderAt, "08:00", 3);
    add(habits::HabitKind::ReminderAt, "17:00", 2);
    // These five reminders without a time and the five snoozes below would both reach a threshold
    // of 5. The empty result for 5 therefore shows that neither is counted.
    add(habits::HabitKind::ReminderAt, std::nullopt, 5);
    add(habits::HabitKind::Snoozed, "18:00", 5);
    // The second argument is the least count a time needs, itself included. 09:00 has 4 and comes
    // first; 08:00 and 13:30 both have 3 and are ordered by their text, though 13:30 was added
    // earlier; 17:00 with 2 joins only when the threshold is 2.
    EXPECT_EQ(habits::usual_times(entries, 3), (std::vector<std::string>{"09:00", "08:00", "13:30"}));
    EXPECT_EQ(habits::usual_times(entries, 5), std::vector<std::string>{});
    EXPECT_EQ(habits::usual_times(entries, 2), (std::vector<std::string>{"09:00", "08:00", "13:30", "17:00"}));
}

using namespace std::chrono_literals;
using habits::HabitKind;

// Entries at local moments of the test's zone ("2026-03-06T09:00:00"), or at RFC 3339 texts.
habits::Entry at_local(HabitKind kind, std::uint64_t ticket, const std::string& when) {
    return {kind, ticket, testing_clock::local(when), std::nullopt};
}
habits::Entry at_text(HabitKind kind, std::uint64_t ticket, const std::string& when) {
    // The parse result is dereferenced without a check, so the text must be a full timestamp with
    // an offset.
    return {kind, ticket, *workdays::parse(when), std::nullopt};
}

// The one pass over habits.json takes what the strict reader and split take, and reads the same.
TEST(Habits, TheOnePassReadsWhatTheStrictReaderReads) {
    // Well-formed JSON of 130 arrays inside one another. It is placed as an entry, under an
    // unknown key of an entry, as an extra and beside the entries, because the two readers must
    // agree on deep nesting in each of these places.
    const std::string deep = std::string(130, '[') + std::string(130, ']');
    // The fourth text is used again by its index after the loop, so a case put before it would
    // change what is checked there.
    const std::string cases[] = {
        R"({"version": 1})",
        R"({"version": 1, "entries": []})",
        R"({"entries": [], "version": 1, "x": {"y": [1, 2]}})",
        R"({"version": 1, "entries": [
            {"kind": "picked", "issueId": 1, "at": "2025-06-11T10:00:00+02:00"},
            {"kind": "nope", "issueId": 2, "at": "2025-06-11T10:00:00Z", "kind": "hidden"},
            {"kind": "hidden", "issueId": 3, "at": "2025-06-11T10:00:00Z", "kind": "nope"},
            {"kind": "opened", "issueId": 4, "issueId": 5, "at": "2025-06-11T10:00:00Z", "x": 1, "x": [2]},
            ["skipped", 6, "2025-06-11T10:00:00Z"], ["reminderAt", 7, "2025-06-11T10:00:00Z", "09:00"],
            ["reminderAt", 8, "2025-06-11T10:00:00Z", "09:00", 1], ["picked", 9],
            {"kind": {"acted": null}, "issueId": 10, "at": "2025-06-11T10:00:00Z", "extra": null},
            {"kind": "acted", "issueId": 11, "at": "2025-06-11"}, 7, "text", null, true, {}, [],
            {"kind": "acted", "issueId": 12, "at": "2025-06-11T10:00:00Z", "extra": 5},
            {"kind": "acted", "issueId": -1, "at": "2025-06-11T10:00:00Z"},
            {"kind": "acted", "issueId": 13, "at": "2025-06-11T10:00:00Z", "extra": "\u00e9\n"}]})",
        R"({"version": 1, "entries": [)" + deep + "]}",
        R"({"version": 1, "entries": [{"kind": "acted", "issueId": 1, "at": "2025-06-11T10:00:00Z", "x": )" + deep + "}]}",
        R"({"version": 1, "entries": [{"kind": "acted", "issueId": 1, "at": "2025-06-11T10:00:00Z", "extra": )" + deep + "}]}",
        R"({"version": 1, "other": )" + deep + "}",
        R"({"version": 1, "version": 1})",
        R"({"version": 1, "entries": [], "entries": []})",
        R"({"version": -1})",
        R"({"entries": []})",
        R"({"version": 1, "entries": {}})",
        R"({"version": 1, "entries": [1,]})",
        R"({"version": 1, "entries": ["\ud800"]})",
        "[1]",
        "{",
        "",
    };
    for (const std::string& text : cases) {
        // The strict reader sets the expected answer. Where it reads a text, the one pass must
        // give equal entries; where it refuses, the one pass must refuse too, and Log::read must
        // report the strict reader's message.
        const auto strict = habits::detail::strict(text);
        json::Buffer bytes = json::Buffer::of(text);
        const auto one_pass = habits::detail::one_pass(bytes);
        if (strict) {
            ASSERT_TRUE(one_pass) << text;
            EXPECT_EQ(*one_pass, *strict) << text;
        } else {
            EXPECT_FALSE(one_pass) << text;
            // A second buffer is made from the text, so this read does not depend on what the one
            // pass did with the first.
            json::Buffer again = json::Buffer::of(text);
            const auto read = habits::Log::read(again);
            ASSERT_FALSE(read) << text;
            EXPECT_EQ(read.error().message, strict.error().message);
        }
    }
    // The comparison above would also hold if both readers were wrong in the same way, so the
    // tickets are spelled out once. The last value of a repeated key decides: ticket 2 ends as
    // "hidden" and stays, ticket 3 ends as "nope" and goes, and the entry with issueId 4 and then
    // 5 counts as 5.
    json::Buffer bytes = json::Buffer::of(cases[3]);
    const auto entries = habits::detail::one_pass(bytes);
    ASSERT_TRUE(entries);
    std::vector<std::uint64_t> tickets;
    for (const habits::Entry& entry : *entries) tickets.push_back(entry.issue_id);
    EXPECT_EQ(tickets, (std::vector<std::uint64_t>{1, 2, 5, 6, 7, 10, 13}));
}

TEST(Habits, EachTicketsEntriesInLogOrder) {
    const habits::Log log({at_text(HabitKind::Picked, 5, "2026-03-03T10:00:00Z"), at_text(HabitKind::Opened, 2, "2026-03-03T10:00:00Z"),
                           at_text(HabitKind::Skipped, 5, "2026-03-01T10:00:00Z"), at_text(HabitKind::Acted, 5, "2026-03-02T10:00:00Z")});
    // The result holds positions in the log, not entries, and follows the log rather than the
    // clock: position 0 is of 3 March, 2 of 1 March and 3 of 2 March. Begin and end come from two
    // calls, so both must view the same storage.
    EXPECT_EQ(std::vector<std::uint32_t>(log.of_ticket(5).begin(), log.of_ticket(5).end()), (std::vector<std::uint32_t>{0, 2, 3}));
    EXPECT_EQ(log.of_ticket(2).size(), 1u);
    EXPECT_TRUE(log.of_ticket(3).empty());
}

TEST(Habits, LastIsTheLatestInstantAndTheLaterEntryOfEqualOnes) {
    const habits::Log log({at_text(HabitKind::Skipped, 5, "2026-03-03T10:00:00Z"), at_text(HabitKind::Skipped, 5, "2026-03-03T11:00:00+01:00"),
                           at_text(HabitKind::Skipped, 6, "2026-03-09T10:00:00Z"), at_text(HabitKind::Skipped, 5, "2026-03-01T10:00:00Z"),
                           at_text(HabitKind::Picked, 5, "2026-03-05T10:00:00Z")});
    // 11:00 at +01:00 is 10:00 UTC, so entries 0 and 1 are the same instant and the later one
    // listed wins. Entry 3 stands further down but is older. The pointer leads into the log's own
    // entries, so it is valid only as long as they are.
    EXPECT_EQ(habits::last(log, HabitKind::Skipped, 5), &log.entries()[1]);
    EXPECT_EQ(habits::last(log, HabitKind::Picked, 5), &log.entries()[4]);
    EXPECT_EQ(habits::last(log, HabitKind::Opened, 5), nullptr);
    EXPECT_EQ(habits::last(log, HabitKind::Skipped, 7), nullptr);
}

TEST(Habits, LastJournalByReadsOnlyTheUsersReadableTimes) {
    model::Issue ticket = support::ticket(1, 1, 1, "2026-03-01T09:00:00Z");
    const auto journal = [&](std::uint64_t id, std::uint64_t user, std::string created_on) {
        model::Journal entry;
        entry.id = id;
        entry.user = {user, "Someone"};
        // The parameter ends with this call while the journal stays in the ticket, so the text is
        // handed to support::kept first.
        entry.created_on = support::kept(created_on);
        ticket.journals = support::appended(ticket.journals, entry);
    };
    EXPECT_FALSE(habits::last_journal_by(ticket, 9));
    journal(1, 9, "2026-03-02T09:00:00Z");
    journal(2, 9, "2026-03-03T09:00:00+05:00");
    journal(3, 4, "2026-03-05T09:00:00Z");
    journal(4, 9, "2026-03-06 09:00");
    journal(5, 9, "2026-03-02T10:00:00+01:00");
    // 09:00 at +05:00 is 04:00 UTC on 3 March, the greatest instant left: journal 3 is another
    // user's, the time of journal 4 cannot be read, and journal 5, though listed last, is 09:00
    // UTC on 2 March.
    EXPECT_EQ(habits::last_journal_by(ticket, 9), workdays::parse("2026-03-03T04:00:00Z")->instant);
}

TEST(Habits, WorkdaysBeforeLeaveOutTheDateWeekendsAndHolidays) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2026y / 3 / 3}));
    // Ten dates, the nearest first. With 3 March and three weekends passed over, the tenth is 20
    // February.
    EXPECT_EQ(habits::workdays_before(2026y / 3 / 9),
              (std::vector<workdays::Date>{2026y / 3 / 6, 2026y / 3 / 5, 2026y / 3 / 4, 2026y / 3 / 2, 2026y / 2 / 27,
                                           2026y / 2 / 26, 2026y / 2 / 25, 2026y / 2 / 24, 2026y / 2 / 23, 2026y / 2 / 20}));
    // Where the dates end, so does the list.
    EXPECT_TRUE(habits::workdays_before(std::chrono::year::min() / 1 / 1).empty());
    // Only eight days precede the 9th in the first year, and at least two of them fall on a
    // weekend, which leaves six at most.
    EXPECT_LE(habits::workdays_before(std::chrono::year::min() / 1 / 9).size(), 6u);
}

// Today Monday 9 March 2026 in Warsaw; Tuesday 3 March a holiday.
class Carry : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the zone must stand before `now`,
    // whose local time is read in it.
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::holidays_on({2026y / 3 / 3})};
    workdays::Timestamp now = testing_clock::local("2026-03-09T10:00:00");
};

TEST_F(Carry, CountsTheSkipsAndPicksOfTheWindow) {
    struct Case {
        std::string label;
        std::vector<habits::Entry> entries;
        std::optional<std::string> since;
        // In order: the number of distinct dates in the window with a skip or a pick, the earliest
        // of them, and whether a pick on the previous working day still stands.
        habits::Carry expected;
    };
    const auto skip = [](const std::string& when) { return at_local(HabitKind::Skipped, 1, when); };
    const auto pick = [](const std::string& when) { return at_local(HabitKind::Picked, 1, when); };
    // Seen from 9 March, the window runs from 6 March back to 20 February. The limit set by a
    // comment is exclusive: with a comment at 09:00 on 4 March, the skip at that same moment is
    // dropped and only the pick of 6 March is left.
    const Case cases[] = {
        {"nothing", {}, std::nullopt, {}},
        {"Friday counts, Sunday and today do not",
         {skip("2026-03-06T09:00:00"), skip("2026-03-08T09:00:00"), pick("2026-03-09T08:00:00")}, std::nullopt,
         {1, 2026y / 3 / 6, false}},
        {"two skips of one day are one day", {skip("2026-03-05T09:00:00"), skip("2026-03-05T17:00:00")}, std::nullopt,
         {1, 2026y / 3 / 5, false}},
        {"the holiday and the eleventh working day back are out of the window",
         {skip("2026-03-03T09:00:00"), skip("2026-02-19T09:00:00"), skip("2026-02-20T09:00:00")}, std::nullopt,
         {1, 2026y / 2 / 20, false}},
        {"23:30 UTC on Thursday is Friday in Warsaw", {at_text(HabitKind::Picked, 1, "2026-03-05T23:30:00Z")}, std::nullopt,
         {1, 2026y / 3 / 6, true}},
        {"a pick on the previous working day", {skip("2026-03-04T09:00:00"), pick("2026-03-06T09:00:00")}, std::nullopt,
         {2, 2026y / 3 / 4, true}},
        {"a skip later that day undoes it", {pick("2026-03-06T09:00:00"), skip("2026-03-06T15:00:00")}, std::nullopt,
         {1, 2026y / 3 / 6, false}},
        {"so does a skip at the very same moment", {pick("2026-03-06T09:00:00"), skip("2026-03-06T09:00:00")}, std::nullopt,
         {1, 2026y / 3 / 6, false}},
        {"a comment after the pick", {skip("2026-03-02T09:00:00"), pick("2026-03-06T09:00:00")}, "2026-03-06T10:00:00",
         {0, std::nullopt, false}},
        {"only what came after the comment counts",
         {skip("2026-03-02T09:00:00"), skip("2026-03-04T09:00:00"), pick("2026-03-06T09:00:00")}, "2026-03-04T09:00:00",
         {1, 2026y / 3 / 6, true}},
        {"other kinds and tickets",
         {at_local(HabitKind::Opened, 1, "2026-03-06T09:00:00"), at_local(HabitKind::Picked, 2, "2026-03-06T09:00:00")},
         std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const habits::Log log(c.entries);
        std::optional<habits::Instant> since;
        if (c.since) since = testing_clock::local(*c.since).instant;
        EXPECT_EQ(habits::carry(log, 1, since, now), c.expected) << c.label;
    }
}

TEST_F(Carry, KindsOfOneTicketOnOneLocalDate) {
    const habits::Log log({at_text(HabitKind::Opened, 1, "2026-03-05T23:30:00Z"), at_local(HabitKind::Skipped, 2, "2026-03-06T09:00:00"),
                           at_local(HabitKind::Acted, 1, "2026-03-06T18:00:00"), at_local(HabitKind::Picked, 1, "2026-03-05T18:00:00"),
                           at_local(HabitKind::Opened, 1, "2026-03-06T08:00:00")});
    // Log order again, with repeats kept: the opening at 08:00 comes after the act at 18:00. The
    // first entry belongs to this date because 23:30 UTC on 5 March is 00:30 on 6 March in Warsaw.
    EXPECT_EQ(habits::kinds_on(log, 1, 2026y / 3 / 6), (std::vector<HabitKind>{HabitKind::Opened, HabitKind::Acted, HabitKind::Opened}));
    EXPECT_EQ(habits::kinds_on(log, 1, 2026y / 3 / 5), (std::vector<HabitKind>{HabitKind::Picked}));
    EXPECT_TRUE(habits::kinds_on(log, 3, 2026y / 3 / 6).empty());
}

}  // namespace
