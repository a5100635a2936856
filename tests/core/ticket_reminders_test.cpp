// The reminders file as one unit (one bad reminder makes it unreadable), and the quick times of the
// reminder menu at chosen moments, with daylight saving and holidays.
#include "core/ticket_reminders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"

namespace core_ticket_reminders_test {

using namespace std::chrono_literals;
using ticket_reminders::Preset;
using ticket_reminders::PresetKind;

const char* kind_name(PresetKind kind) {
    // There is no default branch, so a compiler that checks switches over enums can point out a
    // kind added later and not named here.
    switch (kind) {
        case PresetKind::Morning: return "Morning";
        case PresetKind::MondayMorning: return "MondayMorning";
        case PresetKind::Hour: return "Hour";
        case PresetKind::Afternoon: return "Afternoon";
        case PresetKind::NextWeek: return "NextWeek";
        case PresetKind::UsualTime: return "UsualTime";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

// "Hour 2025-06-11T11:17:00+02:00", one line per preset.
std::vector<std::string> shown(const std::vector<Preset>& presets) {
    std::vector<std::string> out;
    // The kind becomes a std::string first, because two C strings cannot be joined with a plus.
    for (const Preset& preset : presets) out.push_back(std::string(kind_name(preset.kind)) + " " + testing_clock::text(preset.at));
    return out;
}

// Binary mode keeps line ends as given, which the trailing white space case relies on. The stream
// is a temporary, so the file is flushed and closed by the end of the statement, before a Store
// reads it.
void write(const std::filesystem::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The object is left open on purpose: cases append further keys to it, and whoever uses it must
// add the closing brace.
const char* const kReminder =
    R"({"issueId": 42, "at": "2025-06-12T09:00:00+02:00", "setAt": "2025-06-11T10:00:00Z", "setIn": "ticket",
        "subject": "Printer", "project": "Office")";

TEST(TicketReminders, ReadsTheReminderFileWhole) {
    struct Case {
        std::string label;
        std::optional<std::string> text;  // none: no file
        bool readable;
        // Looked at only when the file is readable; for a refused file the 0 is just a filler.
        std::size_t reminders;
    };
    const std::string reminder = kReminder;
    // A missing file and a missing reminders key both read as no reminders, but a missing version
    // is refused. The "issueId as text" case cuts the shared reminder at its first comma, which
    // drops the opening brace and the number, and puts an issueId in quotes before the remaining
    // keys.
    const Case cases[] = {
        {"no file", std::nullopt, true, 0},
        {"no reminders key", R"({"version": 1})", true, 0},
        {"seenAt null", R"({"version": 2, "reminders": [)" + reminder + R"(, "seenAt": null}]})", true, 1},
        {"unknown keys", R"({"version": 1, "x": [1], "reminders": [)" + reminder + R"(, "y": {}}]})", true, 1},
        {"notifiedAt set", R"({"version": 1, "reminders": [)" + reminder + R"(, "notifiedAt": "2025-06-12T09:00:01Z"}]})", true, 1},
        {"issueId as text", R"({"version": 1, "reminders": [{"issueId": "12")" + reminder.substr(reminder.find(',')) + "}]}", false, 0},
        {"no version", R"({"reminders": []})", false, 0},
        {"key twice", R"({"version": 1, "version": 1})", false, 0},
        {"reminder key twice", R"({"version": 1, "reminders": [)" + reminder + R"(, "subject": "x"}]})", false, 0},
        {"at without offset", R"({"version": 1, "reminders": [{"issueId": 1, "at": "2025-06-12T09:00:00", "setAt": "2025-06-11T10:00:00Z", "setIn": "", "subject": "", "project": ""}]})", false, 0},
        {"missing setIn", R"({"version": 1, "reminders": [{"issueId": 1, "at": "2025-06-12T09:00:00Z", "setAt": "2025-06-11T10:00:00Z", "subject": "", "project": ""}]})", false, 0},
        {"array at the top", R"([1, []])", false, 0},
        {"reminder as array", R"({"version": 1, "reminders": [[42]]})", false, 0},
        {"trailing text", R"({"version": 1} x)", false, 0},
        {"trailing white space", "{\"version\": 1}\n \t", true, 0},
    };
    for (const Case& c : cases) {
        // A new directory for each case, so the "no file" case cannot meet a file that another
        // case wrote.
        testing_files::TempDir dir;
        if (c.text) write(dir / "reminders.json", *c.text);
        const auto file = ticket_reminders::Store(dir.path()).load();
        // ok() is compared before the contents, and a mismatch ends the test with the label of the
        // case.
        ASSERT_EQ(file.ok(), c.readable) << c.label;
        if (file) {
            EXPECT_EQ(file->reminders.size(), c.reminders) << c.label;
        }
    }
}

TEST(TicketReminders, KeepsTheOffsetsOfTheFile) {
    testing_files::TempDir dir;
    // The added "}]}" closes the reminder, the array and the file's object, in that order.
    write(dir / "reminders.json", std::string(R"({"version": 1, "reminders": [)") + kReminder + "}]}");
    const auto file = ticket_reminders::Store(dir.path()).load();
    ASSERT_TRUE(file);
    ASSERT_EQ(file->reminders.size(), 1u);
    const auto& reminder = file->reminders[0];
    EXPECT_EQ(reminder.issue_id, 42u);
    // The two times carry different offsets, +02:00 here and Z below, and each must come back as
    // written. Converting either to UTC or to the local zone would change the text.
    EXPECT_EQ(testing_clock::text(reminder.at), "2025-06-12T09:00:00+02:00");
    EXPECT_EQ(testing_clock::text(reminder.set_at), "2025-06-11T10:00:00Z");
    EXPECT_EQ(reminder.set_in, "ticket");
    // The reminder has no seenAt key, and the field is then empty.
    EXPECT_FALSE(reminder.seen_at);
    // habits() gives back the directory that the store was made with.
    EXPECT_EQ(ticket_reminders::Store(dir.path()).habits(), dir.path());
}

struct MenuCase {
    std::string label;
    std::string now;  // local clock
    // The holidays of this case alone. Weekends are days off even when the set is empty, as the
    // Saturday case shows.
    std::set<workdays::Date> holidays;
    std::vector<std::string> expected;
};

// Hour is an hour of elapsed time cut to the whole minute: 10:17:45 gives 11:17:00, and 01:30
// before the spring change gives 03:30. Afternoon is 15:00 today, days off included, as long as it
// is more than an hour away. The morning is 09:00 on the next workday and is called MondayMorning
// when that is a Monday. NextWeek is missing on the Friday, weekend and holiday cases.
TEST(TicketReminders, OffersTheStandardQuickTimes) {
    // Kept for the whole test, because the moments below are written without an offset and the
    // expected texts depend on Warsaw's summer and winter time.
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // 11 June 2025 is a Wednesday.
    const MenuCase cases[] = {
        {"Wednesday morning", "2025-06-11T10:17:45", {},
         {"Hour 2025-06-11T11:17:00+02:00", "Afternoon 2025-06-11T15:00:00+02:00", "Morning 2025-06-12T09:00:00+02:00",
          "NextWeek 2025-06-16T09:00:00+02:00"}},
        {"Wednesday 14:00 has no afternoon", "2025-06-11T14:00:00", {},
         {"Hour 2025-06-11T15:00:00+02:00", "Morning 2025-06-12T09:00:00+02:00", "NextWeek 2025-06-16T09:00:00+02:00"}},
        {"Wednesday a moment before 14:00", "2025-06-11T13:59:59.900000", {},
         {"Hour 2025-06-11T14:59:00+02:00", "Afternoon 2025-06-11T15:00:00+02:00", "Morning 2025-06-12T09:00:00+02:00",
          "NextWeek 2025-06-16T09:00:00+02:00"}},
        {"Friday", "2025-06-13T09:30:00", {},
         {"Hour 2025-06-13T10:30:00+02:00", "Afternoon 2025-06-13T15:00:00+02:00", "MondayMorning 2025-06-16T09:00:00+02:00"}},
        {"Saturday", "2025-06-14T11:00:00", {},
         {"Hour 2025-06-14T12:00:00+02:00", "Afternoon 2025-06-14T15:00:00+02:00", "MondayMorning 2025-06-16T09:00:00+02:00"}},
        {"Thursday before a Friday holiday", "2025-06-12T10:00:00", {2025y / 6 / 13},
         {"Hour 2025-06-12T11:00:00+02:00", "Afternoon 2025-06-12T15:00:00+02:00", "MondayMorning 2025-06-16T09:00:00+02:00",
          "NextWeek 2025-06-16T09:00:00+02:00"}},
        {"a Wednesday holiday", "2025-06-11T10:00:00", {2025y / 6 / 11},
         {"Hour 2025-06-11T11:00:00+02:00", "Afternoon 2025-06-11T15:00:00+02:00", "Morning 2025-06-12T09:00:00+02:00"}},
        {"next week's Monday is not checked against holidays", "2025-06-11T16:00:00", {2025y / 6 / 16},
         {"Hour 2025-06-11T17:00:00+02:00", "Morning 2025-06-12T09:00:00+02:00", "NextWeek 2025-06-16T09:00:00+02:00"}},
        {"the hour crosses the spring change", "2025-03-30T01:30:00", {},
         {"Hour 2025-03-30T03:30:00+02:00", "Afternoon 2025-03-30T15:00:00+02:00", "MondayMorning 2025-03-31T09:00:00+02:00"}},
        {"the hour crosses the autumn change", "2025-10-26T01:30:00", {},
         {"Hour 2025-10-26T02:30:00+02:00", "Afternoon 2025-10-26T15:00:00+01:00", "MondayMorning 2025-10-27T09:00:00+01:00"}},
    };
    for (const MenuCase& c : cases) {
        // Made inside the loop, so the calendar of one case is gone before that of the next is set
        // up.
        const testing_clock::WithCalendar calendar(testing_clock::holidays_on(c.holidays));
        // Compares whole lists, so a missing, extra or reordered preset fails as well as a wrong
        // time or offset.
        EXPECT_EQ(shown(ticket_reminders::presets(testing_clock::local(c.now))), c.expected) << c.label;
    }
}

// A zone whose clock jumps from 09:00 to 10:00 on the last Wednesday of March and goes back from
// 10:00 to 09:00 on the last Wednesday of October, so that the 09:00 presets meet both.
constexpr const char* kMorningChanges = "XST-1XDT,M3.5.3/9,M10.5.3/10";

TEST(TicketReminders, LeavesOutAMorningTheClockSkipsAndTakesTheEarlierOfARepeatedOne) {
    const testing_clock::Zone zone(kMorningChanges);
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    // This is the Tuesday before the spring change. The next morning has no 09:00, since the clock
    // goes from 09:00 straight to 10:00, so Morning is left out and not moved. NextWeek lies after
    // the change and has the summer offset.
    EXPECT_EQ(shown(ticket_reminders::presets(testing_clock::local("2025-03-25T10:00:00"))),
              (std::vector<std::string>{"Hour 2025-03-25T11:00:00+01:00", "Afternoon 2025-03-25T15:00:00+01:00",
                                        "NextWeek 2025-03-31T09:00:00+02:00"}));
    // On the next day 09:00 comes twice, first at +02:00 and an hour later at +01:00. The expected
    // Morning is the first of them.
    EXPECT_EQ(shown(ticket_reminders::presets(testing_clock::local("2025-10-28T10:00:00"))),
              (std::vector<std::string>{"Hour 2025-10-28T11:00:00+02:00", "Afternoon 2025-10-28T15:00:00+02:00",
                                        "Morning 2025-10-29T09:00:00+02:00", "NextWeek 2025-11-03T09:00:00+01:00"}));
    // At 10:00 the time 9:30 has passed for today, so it would go to the next workday, where it
    // falls in the skipped hour. Nothing is learned then.
    EXPECT_FALSE(ticket_reminders::learned(testing_clock::local("2025-03-25T10:00:00"), {"9:30"}));
}

TEST(TicketReminders, LearnsTheUsualTimeNotAlreadyOffered) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // With no holidays, weekends alone decide which day is the next workday.
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    struct Case {
        std::string label;
        std::string now;
        std::vector<std::string> usual;
        std::optional<std::string> expected;
    };
    // The usual times are tried in order, and those already offered are passed over by comparing
    // texts, so "9:00" matches the morning and "09:00" does not. A time at least 30 minutes ahead
    // is for today: at 10:00, 10:30 is today and 10:29 is tomorrow. An unreadable time ends the
    // search with no result, even if a good one follows.
    const Case cases[] = {
        {"the afternoon's time is skipped", "2025-06-11T10:00:00", {"15:00", "16:30"}, "2025-06-11T16:30:00+02:00"},
        {"less than 30 minutes ahead: the next workday", "2025-06-11T16:10:00", {"16:30"}, "2025-06-12T16:30:00+02:00"},
        {"exactly 30 minutes ahead: today", "2025-06-11T10:00:00", {"10:30"}, "2025-06-11T10:30:00+02:00"},
        {"29 minutes ahead: the next workday", "2025-06-11T10:00:00", {"10:29"}, "2025-06-12T10:29:00+02:00"},
        {"9:00 is the morning's text", "2025-06-12T11:00:00", {"9:00"}, std::nullopt},
        {"09:00 is not", "2025-06-12T11:00:00", {"09:00"}, "2025-06-13T09:00:00+02:00"},
        {"an unreadable first time ends the search", "2025-06-11T10:00:00", {"noon", "16:30"}, std::nullopt},
        {"nothing usual", "2025-06-11T10:00:00", {}, std::nullopt},
        {"only times already offered", "2025-06-11T10:00:00", {"15:00", "9:00"}, std::nullopt},
        {"a weekend's usual time goes to Monday", "2025-06-14T08:00:00", {"10:00"}, "2025-06-16T10:00:00+02:00"},
        {"minutes out of range", "2025-06-11T10:00:00", {"16:60"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto usual = ticket_reminders::learned(testing_clock::local(c.now), c.usual);
        if (!c.expected) {
            EXPECT_FALSE(usual) << c.label;
            // Goes on to the next case, since there is no preset to look at.
            continue;
        }
        // Stops here when nothing was learned, because the lines below read the preset.
        ASSERT_TRUE(usual) << c.label;
        EXPECT_EQ(usual->kind, PresetKind::UsualTime);
        EXPECT_EQ(testing_clock::text(usual->at), *c.expected) << c.label;
    }
}

}  // namespace
