// The catalogue's line of quick reminder times, exact, at chosen moments; and the log-comment
// switch, which only a literal false turns off.
#include "team/mcp/presets.h"

#include <gtest/gtest.h>

#include <fstream>

#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"
#include "team/reminded.h"

namespace team_mcp_presets_test {

// Checks two things read from files: the line of reminder times, which depends on the habit log
// and the moment, and the log-comment switch in agents.json. Each case writes its file into a
// temporary directory of its own, so no case sees another's data. The stream in write is a
// temporary that closes at the end of the statement, so the file is complete before the code under
// test reads it.
void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// A habit log in which the user chose each time the given number of times.
std::string habit_log(const std::vector<std::pair<std::string, int>>& times) {
    std::string entries;
    for (const auto& [time, count] : times) {
        for (int i = 0; i < count; ++i) {
            // The comma goes before every entry but the first, so an empty list still gives valid
            // JSON.
            if (!entries.empty()) entries += ",";
            entries += R"(["reminderAt", 1, "2025-06-01T10:00:00Z", ")" + time + R"("])";
        }
    }
    return R"({"version": 1, "entries": [)" + entries + "]}";
}

TEST(Presets, ReminderTimesNameEachQuickTime) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    // With no holidays the next workday depends on the weekday alone, so from a Friday it is
    // Monday.
    const testing_clock::WithCalendar calendar(testing_clock::no_holidays());
    struct Case {
        std::string label;
        std::string now;
        std::optional<std::string> habits;
        std::string expected;
    };
    // The counts sit on both sides of a rule: 16:30 chosen twice gives no usual time, while three
    // times does, even against 15:00 chosen four times, which the afternoon phrase already names.
    // On Friday and Saturday the next workday at 09:00 is the same moment as next Monday at 09:00,
    // so the "next week" phrase is absent.
    const Case cases[] = {
        {"Wednesday morning, nothing usual", "2025-06-11T10:17:45", std::nullopt,
         "in an hour = now plus one hour, afternoon = today at 15:00, morning = the next workday at 09:00, "
         "next week = next Monday at 09:00"},
        {"after 14:00 the line starts with the hour", "2025-06-11T14:30:00", habit_log({{"16:30", 2}}),
         "in an hour = now plus one hour, morning = the next workday at 09:00, next week = next Monday at 09:00"},
        {"a usual time comes first", "2025-06-11T10:00:00", habit_log({{"16:30", 3}, {"15:00", 4}}),
         "their usual time = 16:30 on the next workday, or today if it is still ahead, in an hour = now plus one hour, "
         "afternoon = today at 15:00, morning = the next workday at 09:00, next week = next Monday at 09:00"},
        {"Friday's morning is Monday's", "2025-06-13T09:30:00", habit_log({{"7:05", 3}}),
         "their usual time = 07:05 on the next workday, or today if it is still ahead, in an hour = now plus one hour, "
         "afternoon = today at 15:00, morning = the next workday at 09:00"},
        {"an unreadable habit log costs only the usual time", "2025-06-14T15:00:00", "{",
         "in an hour = now plus one hour, morning = the next workday at 09:00"},
    };
    for (const Case& c : cases) {
        testing_files::TempDir shared;
        if (c.habits) write(shared / "habits.json", *c.habits);
        const auto menu = reminded::presets_with(ticket_reminders::Store(shared.path()), testing_clock::local(c.now));
        EXPECT_EQ(mcp::reminder_phrases(menu), c.expected) << c.label;
    }
}

TEST(Presets, ServerReminderTimesReadTheSharedDirectory) {
    testing_files::TempDir shared;
    write(shared / "habits.json", habit_log({{"23:59", 3}, {"0:01", 3}}));
    mcp::Process server;
    server.shared_dir = shared.path();
    // reminder_times takes no moment to pin, so the checks look for two phrases instead of the
    // whole line and leave open which usual time is named.
    const std::string line = server.reminder_times();
    EXPECT_NE(line.find("in an hour = now plus one hour"), std::string::npos) << line;
    EXPECT_NE(line.find("their usual time = "), std::string::npos) << line;
}

TEST(Presets, LogCommentIsOnUnlessAgentsJsonSaysFalse) {
    struct Case {
        std::optional<std::string> text;
        bool expected;
    };
    // Text after the closing brace leaves the switch on even though the object says false, while
    // the key given twice, true then false, turns it off.
    const Case cases[] = {
        {std::nullopt, true},
        {R"({"logComment": false})", false},
        {R"({"logComment": true})", true},
        {R"({"logComment": "no"})", true},
        {R"({"logComment": 0})", true},
        {R"({"logComment": null})", true},
        {R"({"level": "Full", "logComment": false})", false},  // a bad level does not hide the switch
        {R"({"logComment": false} x)", true},
        {R"([false])", true},
        {R"({"logComment": true, "logComment": false})", false},
        {"", true},
    };
    for (const Case& c : cases) {
        testing_files::TempDir data;
        if (c.text) write(data / "agents.json", *c.text);
        mcp::Process server;
        server.data_dir = data.path();
        EXPECT_EQ(server.log_comment(), c.expected) << c.text.value_or("no file");
    }
}

}  // namespace
