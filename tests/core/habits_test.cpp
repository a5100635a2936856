// The habit log: one bad entry costs only itself, a bad file costs the log, and the usual
// reminder times come out most frequent first.
#include "core/habits.h"

#include <gtest/gtest.h>

#include <fstream>

#include "helpers/temp_dir.h"

namespace {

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
        const auto [entries, rest] = habits::split({parsed(c.entry)});
        EXPECT_EQ(entries.size(), c.parses ? 1u : 0u) << c.label;
        EXPECT_EQ(rest.size(), c.parses ? 0u : 1u) << c.label;
    }
}

TEST(Habits, KeepsFileOrderAndTheRefusedValuesUnchanged) {
    const json::Value raw = parsed(R"([
        ["picked", 1, "2025-06-11T10:00:00Z"], 7, ["skipped", 2, "2025-06-11T11:00:00Z", null],
        {"kind": "cheered"}])");
    const auto [entries, rest] = habits::split(raw.as_array());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].issue_id, 1u);
    EXPECT_EQ(entries[0].kind, habits::HabitKind::Picked);
    EXPECT_EQ(entries[1].issue_id, 2u);
    EXPECT_FALSE(entries[1].extra);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(json::dump(rest[0]), "7");
    EXPECT_EQ(json::dump(rest[1]), R"({"kind":"cheered"})");
}

TEST(Habits, LoadsTheLogOrRefusesTheFile) {
    struct Case {
        std::string label;
        std::optional<std::string> text;
        bool readable;
        std::size_t entries;
    };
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
        testing_files::TempDir dir;
        if (c.text) std::ofstream(dir / "habits.json") << *c.text;
        const auto log = habits::Log::load(dir.path());
        ASSERT_EQ(log.ok(), c.readable) << c.label;
        if (log) {
            EXPECT_EQ(log->entries.size(), c.entries) << c.label;
        }
    }
}

TEST(Habits, UsualTimesAreTheFrequentReminderTimes) {
    std::vector<habits::Entry> entries;
    const auto add = [&](habits::HabitKind kind, std::optional<std::string> extra, int times) {
        for (int i = 0; i < times; ++i) entries.push_back({kind, 1, {}, extra});
    };
    add(habits::HabitKind::ReminderAt, "13:30", 3);
    add(habits::HabitKind::ReminderAt, "09:00", 4);
    add(habits::HabitKind::ReminderAt, "08:00", 3);
    add(habits::HabitKind::ReminderAt, "17:00", 2);
    add(habits::HabitKind::ReminderAt, std::nullopt, 5);
    add(habits::HabitKind::Snoozed, "18:00", 5);
    EXPECT_EQ(habits::usual_times(entries, 3), (std::vector<std::string>{"09:00", "08:00", "13:30"}));
    EXPECT_EQ(habits::usual_times(entries, 5), std::vector<std::string>{});
    EXPECT_EQ(habits::usual_times(entries, 2), (std::vector<std::string>{"09:00", "08:00", "13:30", "17:00"}));
}

}  // namespace
