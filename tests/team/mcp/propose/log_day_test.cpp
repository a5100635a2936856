// The user's day as log time measures it, at a fixed Wednesday (2025-06-11) with no holidays: the
// day object's keys and notes, the room left, the next free day and what a log-time answer adds.
#include "team/mcp/propose/log_day.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/writer.h"
#include "core/proposals/store.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/hours.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

namespace team_mcp_propose_log_day_test {

using namespace std::chrono;

void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// The day is fixed twice, in `today` for direct calls to day_hours and in the server's clock for
// code that only gets a Call. Both have to name the same date.
struct Fixture {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;
    const workdays::Date today = 2025y / 6 / 11;

    Fixture() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        server.clock = [] { return sys_days(2025y / 6 / 11) + 8h; };  // 10:00 in Warsaw
    }

    // A week saved at `updated` with Monday to Wednesday logged.
    void week(std::string_view updated, std::string_view usual = "7.5") {
        // Thursday and Friday are left out of "days" while Saturday is listed with 0, so tests can
        // tell a missing day from an empty one. The usual day is pasted in as a raw JSON number.
        write(data / "my_week.json",
              fmt::format(R"({{"monday":"2025-06-09","updatedAt":"{}","usualDay":{},"days":[)"
                          R"({{"day":"2025-06-09","logged":8.0}},{{"day":"2025-06-10","logged":9.5}},)"
                          R"({{"day":"2025-06-11","logged":3.0}},{{"day":"2025-06-14","logged":0.0}}]}})",
                          updated, usual));
    }

    // Goes through the real store and returns the id it gave, which tests later pass as the entry
    // to leave out. Each call within a test uses its own issue number, so the entries stay
    // separate and their hours add up.
    std::uint64_t log(std::uint64_t issue, double hours, proposals::LocalDate day) {
        proposals::NewProposal proposal{.source = "test", .issue_id = issue, .subject = "S", .why = "w",
                                        .action = {proposals::Action::LogTime{hours, day, ""}}};
        return proposals::add(shared.path(), proposal)->id;
    }

    std::string day(workdays::Date date, std::optional<std::uint64_t> left_out = std::nullopt) {
        // A new Call for each question, so a week or proposal written since the last one is taken
        // into account.
        mcp::Call call(server);
        auto pending = call.pending();
        // A failure is returned as its plain text in place of the JSON, which the unreadable-file
        // test relies on.
        if (!pending) return pending.error().text;
        return json::dump(hours::to_json(hours::day_hours(call.week(), pending->get(), date, today, left_out)));
    }
};

TEST(Day, DayObjectFromTheSavedWeekAndThePendingProposals) {
    Fixture f;
    f.week("2025-06-11T08:00:00+02:00");
    // 1.125 + 2 = 3.125 is rounded to 3.13 before it is subtracted, so 7.5 - 3 - 3.13 leaves 1.37.
    // Subtracting the unrounded sum would leave 1.375, shown as 1.38.
    f.log(1, 1.125, {2025, 6, 11});
    f.log(2, 2, {2025, 6, 11});
    const std::uint64_t other = f.log(3, 1, {2025, 6, 12});
    struct Case {
        workdays::Date date;
        std::string expected;
    };
    // A day's room depends on what is known. Nothing logged on a coming workday counts as 0 with a
    // note, a weekend day has no room even when empty, and a day before the saved week has null
    // for both "logged" and "left", since 0 would claim knowledge nobody has.
    const Case cases[] = {
        {2025y / 6 / 11,  // 7.5 - 3 - 3.13
         R"({"day":"2025-06-11","workday":true,"logged":3.0,"usualDay":7.5,"proposed":3.13,"left":1.37,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":null})"},
        {2025y / 6 / 10,  // more than the day: never below 0
         R"({"day":"2025-06-10","workday":true,"logged":9.5,"usualDay":7.5,"proposed":0.0,"left":0.0,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":null})"},
        {2025y / 6 / 12,  // a coming day the week lacks
         R"({"day":"2025-06-12","workday":true,"logged":0.0,"usualDay":7.5,"proposed":1.0,"left":6.5,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Assumes nothing is logged yet on 2025-06-12."})"},
        {2025y / 6 / 14,  // a Saturday the week lists
         R"({"day":"2025-06-14","workday":false,"logged":0.0,"usualDay":7.5,"proposed":0.0,"left":0.0,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":null})"},
        {2025y / 6 / 6,  // before the week
         R"({"day":"2025-06-06","workday":true,"logged":null,"usualDay":7.5,"proposed":0.0,"left":null,)"
         R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Velmora keeps hours only for the week of 2025-06-09; ask )"
         R"(the user what is logged on 2025-06-06."})"},
    };
    for (const Case& c : cases) EXPECT_EQ(f.day(c.date), c.expected) << dates::format(c.date);
    // Leaving out the day's only proposal gives its 1 h back: 6.5 left becomes 7.5.
    EXPECT_EQ(f.day(2025y / 6 / 12, other),
              R"({"day":"2025-06-12","workday":true,"logged":0.0,"usualDay":7.5,"proposed":0.0,"left":7.5,)"
              R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Assumes nothing is logged yet on 2025-06-12."})");
}

TEST(Day, NotesSayHowOldTheWeekIsAndWhenThereIsNone) {
    Fixture f;
    // Without a saved week the usual day falls back to 8.0, and "logged", "left" and "updatedAt"
    // are null.
    EXPECT_EQ(f.day(2025y / 6 / 11),
              R"({"day":"2025-06-11","workday":true,"logged":null,"usualDay":8.0,"proposed":0.0,"left":null,)"
              R"("updatedAt":null,"note":"Velmora has not saved this week's hours yet; open My time in Velmora to )"
              R"(load them."})");
    // Saved late yesterday in UTC is still yesterday locally; an unreadable time is as old.
    for (const std::string updated : {"2025-06-10T21:59:59Z", "yesterday"}) {
        f.week(updated);
        // Only the note is compared, and it repeats the time exactly as the file has it, readable
        // or not.
        EXPECT_NE(f.day(2025y / 6 / 11).find(R"("note":"Hours as of )" + updated + "; open My time in Velmora to refresh."),
                  std::string::npos);
    }
    // One second later than the case above: 22:00 UTC is midnight in Warsaw, so the week was saved
    // today and needs no note.
    f.week("2025-06-10T22:00:00Z");
    EXPECT_NE(f.day(2025y / 6 / 11).find(R"("note":null)"), std::string::npos);
}

// The day fails as a whole. Treating a broken file as an empty one would show room that pending
// proposals may already fill.
TEST(Day, AnUnreadableProposalsFileFailsTheDay) {
    Fixture f;
    write(f.shared / "proposals.json", "{");
    EXPECT_TRUE(f.day(f.today).starts_with("The proposals file can't be read: ")) << f.day(f.today);
}

// The starting day itself does not count. From Friday the 13th the workdays are the 16th, 17th,
// 18th, 20th and 23rd, because the 19th is a holiday; starting on Saturday gives the same five.
TEST(Day, LastAheadIsTheFifthWorkdayAfter) {
    const testing_clock::WithCalendar calendar(testing_clock::holidays_on({2025y / 6 / 19}));
    EXPECT_EQ(hours::last_ahead(2025y / 6 / 9), 2025y / 6 / 16);   // Monday: next Monday
    EXPECT_EQ(hours::last_ahead(2025y / 6 / 13), 2025y / 6 / 23);  // Friday, a holiday on the way
    EXPECT_EQ(hours::last_ahead(2025y / 6 / 14), 2025y / 6 / 23);  // Saturday
}

// A day qualifies when its room is at least the hours asked for. Today has 8 - 3 - 5 = 0, and
// Thursday has 8 - 6 = 2, which just fits 2 h. Without today's own entry the room is 5, which just
// fits 5 h.
TEST(Day, NextFreeStartsAtFromAndListsTheDaysPassedOver) {
    Fixture f;
    f.week("2025-06-11T08:00:00+02:00", "8");
    const std::uint64_t today_entry = f.log(7, 5, {2025, 6, 11});
    f.log(8, 6, {2025, 6, 12});
    auto outcome = [&](workdays::Date from, std::optional<std::uint64_t> left_out, double hours) {
        mcp::Call call(f.server);
        auto free = mcp::next_free_day(call, from, left_out, hours);
        return free ? dates::format(*free) : free.error().text;
    };
    EXPECT_EQ(outcome(f.today, std::nullopt, 2), "2025-06-12");              // today has 0 left
    EXPECT_EQ(outcome(f.today, today_entry, 5), "2025-06-11");               // without its own entry
    EXPECT_EQ(outcome(2025y / 6 / 14, std::nullopt, 8), "2025-06-16");       // Saturday: Monday first
    // Six days are listed, since the starting day is checked along with the five workdays after
    // it.
    EXPECT_EQ(outcome(f.today, std::nullopt, 9),
              "No workday in the next 5 has room for 9 h; days checked: 2025-06-11 0 h, 2025-06-12 2 h, "
              "2025-06-13 8 h, 2025-06-16 8 h, 2025-06-17 8 h, 2025-06-18 8 h");
    // Only the starting day is unknown, and it is passed over. The four after it are not in the
    // saved week either but count as empty, and June 9 has all its 8 hours logged.
    EXPECT_EQ(outcome(2025y / 6 / 2, std::nullopt, 9),
              "No workday in the next 5 has room for 9 h; days checked: 2025-06-02 unknown, 2025-06-03 8 h, "
              "2025-06-04 8 h, 2025-06-05 8 h, 2025-06-06 8 h, 2025-06-09 0 h");
}

// The proposal is stored before answer_day runs, so "myDay" includes it, while "over" measures the
// room without it. That is why its id is passed along.
TEST(Day, AnswerDayAddsOverOnlyWhenTheHoursExceedTheRoomBeforeTheProposal) {
    Fixture f;
    f.week("2025-06-11T08:00:00+02:00", "8");
    const std::uint64_t fits = f.log(1, 5, {2025, 6, 11});
    json::Value answer = json::Value::object();
    // The room before was 8 - 3 = 5, and 5 h do not exceed it. Comparing the whole answer proves
    // that no "over" key was added.
    mcp::answer_day(*std::make_unique<mcp::Call>(f.server), answer, fits, f.today, 5);
    EXPECT_EQ(json::dump(answer),
              R"({"myDay":{"day":"2025-06-11","workday":true,"logged":3.0,"usualDay":8.0,"proposed":5.0,"left":0.0,)"
              R"("updatedAt":"2025-06-11T08:00:00+02:00","note":null}})");

    const std::uint64_t over = f.log(2, 3, {2025, 6, 11});
    answer = json::Value::object();
    // Here 3 logged and the earlier 5 proposed leave 0 for another 3 h, so the next day with room
    // is named.
    mcp::answer_day(*std::make_unique<mcp::Call>(f.server), answer, over, f.today, 3);
    EXPECT_EQ(json::dump(*answer.find("over")), R"({"left":0.0,"nextFree":"2025-06-12"})");

    const std::uint64_t none = f.log(3, 9, {2025, 6, 12});
    answer = json::Value::object();
    // Thursday is empty apart from this entry, so 8 h were free. No day can hold 9 h, hence the
    // null for the next free one.
    mcp::answer_day(*std::make_unique<mcp::Call>(f.server), answer, none, 2025y / 6 / 12, 9);
    EXPECT_EQ(json::dump(*answer.find("over")), R"({"left":8.0,"nextFree":null})");
}

}  // namespace
