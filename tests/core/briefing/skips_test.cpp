// The skips and picks of briefing.json read from real files: today's answers, and a file that
// does not read as a whole giving the reader's fault and nothing else.
#include "core/briefing/skips.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_briefing_skips_test {

using namespace std::chrono_literals;

// Passed in as an argument, so these tests need no fixed clock.
constexpr workdays::Date kToday = 2026y / 3 / 4;

// A skip is active while its `until` lies after today; a pick counts when its `on` is exactly
// today. Neither list is sorted or freed of duplicates.
TEST(Skips, TodaysSkipsAndPicksInFileOrder) {
    testing_files::TempDir dir;
    // The first skip ends on 4 March, which is today, and drops out; those until 5 March, 1 April
    // and 6 March stay. The picks of 3 and 5 March drop out as well. Unknown keys at the top
    // level, in a skip and in a pick must not make the file fail.
    testing_files::write_text(dir / "briefing.json", R"({"version": 2, "later": [1, {"x": null}],
        "skips": [
            {"issueId": 1, "until": "2026-03-04", "at": "2026-03-03T09:00:00+01:00"},
            {"issueId": 2, "until": "2026-03-05"},
            {"until": "2026-04-01", "issueId": 3, "at": null, "note": {"any": [1]}},
            {"issueId": 2, "until": "2026-03-06", "at": "2026-03-02T23:30:00Z"}],
        "picks": [
            {"issueId": 7, "on": "2026-03-03"}, {"issueId": 8, "on": "2026-03-04"},
            {"on": "2026-03-04", "issueId": 9, "by": "hand"}, {"issueId": 8, "on": "2026-03-04"},
            {"issueId": 10, "on": "2026-03-05"}]})");
    const briefing::Skips skips(dir.path());

    const auto active = skips.active_skips(kToday);
    ASSERT_TRUE(active) << active.error().message;
    // Stops the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(active->size(), 3u);
    EXPECT_EQ((*active)[0].issue_id, 2u);
    // A missing `at` and, for ticket 3 below, an `at` of null both read as no value.
    EXPECT_FALSE((*active)[0].at);
    EXPECT_EQ((*active)[1].issue_id, 3u);
    EXPECT_FALSE((*active)[1].at);
    // Keys the reader does not know are kept beside the known fields, nested values included.
    EXPECT_EQ(json::dump((*active)[1].others), R"({"note":{"any":[1]}})");
    EXPECT_EQ((*active)[2].until, 2026y / 3 / 6);
    ASSERT_TRUE((*active)[2].at);
    EXPECT_EQ(workdays::format(*(*active)[2].at), "2026-03-02T23:30:00Z");

    const auto picked = skips.picked(kToday);
    ASSERT_TRUE(picked) << picked.error().message;
    // Ticket 8 is listed twice for today and comes back twice, around 9, as in the file.
    EXPECT_EQ(*picked, (std::vector<std::uint64_t>{8, 9, 8}));
}

TEST(Skips, AMissingFileOrOnlyAVersionHoldsNothing) {
    // The empty optional stands for no file at all. In both cases the reads must succeed with
    // empty lists, not report an error.
    for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>(R"({"version":1})")}) {
        testing_files::TempDir dir;
        if (text) testing_files::write_text(dir / "briefing.json", *text);
        const briefing::Skips skips(dir.path());
        ASSERT_TRUE(skips.active_skips(kToday));
        EXPECT_TRUE(skips.active_skips(kToday)->empty());
        ASSERT_TRUE(skips.picked(kToday));
        EXPECT_TRUE(skips.picked(kToday)->empty());
    }
}

// The reader's message without the values it quotes: a file's content never reaches the agent.
TEST(Skips, AFileThatDoesNotReadWholeIsTheReadersFault) {
    struct Case {
        std::string text;
        std::string message;
    };
    // Faults in a value are reported at the value's last character: -1 takes columns 34 and 35, so
    // column 35. A missing or duplicate field is reported at the closing brace of its object:
    // `{"skips":[]}` has 12 characters, so column 12. Text after the document is reported where it
    // begins.
    const Case cases[] = {
        {R"({"skips":[]})", "missing field `version` at line 1 column 12"},
        {R"({"version":1,"version":2})", "duplicate field `version` at line 1 column 25"},
        {R"({"version":1,"skips":[["1","2026-03-05"]]})", "invalid type: sequence, expected struct Skip at line 1 column 40"},
        {R"({"version":1,"skips":[{"issueId":1}]})", "missing field `until` at line 1 column 35"},
        {R"({"version":1,"skips":[{"issueId":1,"until":"2026-02-30"}]})",
         "invalid value: string, expected a date (YYYY-MM-DD) at line 1 column 55"},
        {R"({"version":1,"skips":[{"issueId":1,"until":"2026-03-05","at":"2026-03-03T09:00:00"}]})",
         "invalid value: string, expected an RFC 3339 date-time at line 1 column 82"},
        {R"({"version":1,"skips":[{"issueId":-1,"until":"2026-03-05"}]})", "invalid value: integer, expected u64 at line 1 column 35"},
        {R"({"version":1,"skips":[{"issueId":1,"until":"2026-03-05","issueId":2}]})", "duplicate field `issueId` at line 1 column 68"},
        {R"({"version":1,"picks":[{"issueId":1.5,"on":"2026-03-04"}]})", "invalid type: floating point, expected u64 at line 1 column 36"},
        {R"({"version":1,"picks":[{"issueId":1}]})", "missing field `on` at line 1 column 35"},
        {R"({"version":1,"picks":{}})", "invalid type: map, expected a sequence at line 1 column 23"},
        {R"([1])", "invalid type: sequence, expected struct SkipFile at line 1 column 3"},
        {R"({"version":1} x)", "trailing characters at line 1 column 15"},
    };
    for (const Case& c : cases) {
        testing_files::TempDir dir;
        testing_files::write_text(dir / "briefing.json", c.text);
        const briefing::Skips skips(dir.path());
        const auto active = skips.active_skips(kToday);
        // Both lists are asked for in each case, because a fault under `skips` must fail the picks
        // too, and the other way round, with the same message.
        const auto picked = skips.picked(kToday);
        ASSERT_FALSE(active) << c.text;
        ASSERT_FALSE(picked) << c.text;
        EXPECT_EQ(active.error().message, picked.error().message) << c.text;
        EXPECT_EQ(active.error().message, c.message) << c.text;
    }
}

TEST(Skips, ADirectoryAtThePathIsAnError) {
    testing_files::TempDir dir;
    // Something exists at the path but cannot be read as a file. That must stay apart from a
    // missing file, which reads as empty.
    std::filesystem::create_directory(dir / "briefing.json");
    const auto active = briefing::Skips(dir.path()).active_skips(kToday);
    ASSERT_FALSE(active);
    // This is the system's own text for the error on POSIX platforms, not a message of the JSON
    // reader.
    EXPECT_EQ(active.error().message, "Is a directory");
}

}  // namespace
