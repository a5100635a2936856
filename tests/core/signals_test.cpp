// The answers log read from real files, and what the proposals tool learns from it.
#include "core/signals.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <optional>
#include <string>
#include <vector>

#include "core/json/fast_reader.h"
#include "helpers/file_text.h"
#include "helpers/temp_dir.h"

namespace core_signals_test {

using namespace std::chrono_literals;
using signals::Date;

// Writes the text as signals.json in a fresh directory and loads that directory. With no text
// nothing is written, so the load meets a missing file. An empty result means the load itself
// failed, which is different from a log without entries.
std::optional<signals::Log> load(const std::optional<std::string>& text) {
    testing_files::TempDir shared;
    if (text) testing_files::write_text(shared / "signals.json", *text);
    auto log = signals::Log::load(shared.path());
    if (!log) return std::nullopt;
    return std::move(log).value();
}

// A log of the given entries (JSON texts).
signals::Log log_of(const std::vector<std::string>& entries) {
    std::string joined;
    // The comma goes before each entry but the first, which is known by joined still being empty,
    // so the entries must not be empty strings.
    for (const std::string& entry : entries) joined += (joined.empty() ? "" : ",") + entry;
    // Doubled braces give literal JSON braces in fmt; the single pair between the square brackets
    // is the slot for the entries.
    auto log = load(fmt::format(R"({{"version": 1, "entries": [{}]}})", joined));
    EXPECT_TRUE(log);
    // EXPECT_TRUE records a failure but carries on, so an empty log is handed back instead of
    // reading an optional that holds nothing.
    return log ? *log : signals::Log{};
}

// Builds one entry as JSON text. The rest is pasted in as it stands before the closing brace, so
// it has to begin with a comma, as in `, "value": 4`. Nothing is checked or escaped, which lets
// the cases below make bad dates and repeated keys.
std::string signal(const char* kind, const char* outcome, std::uint64_t ticket, const char* at, const std::string& rest = "",
                   const char* feature = "proposal") {
    return fmt::format(R"({{"feature": "{}", "kind": "{}", "outcome": "{}", "issueId": {}, "at": "{}"{}}})", feature, kind,
                       outcome, ticket, at, rest);
}

TEST(SignalsLog, ReadsGoodEntriesAndRefusesOnlyABadFile) {
    struct Case {
        const char* label;
        std::optional<std::string> text;
        // Zero and none are different outcomes: a missing file gives a log with 0 signals, while
        // "{}", which has no version, gives no log at all.
        std::optional<std::size_t> signals;  // none: the file is refused
    };
    // The one valid entry of several cases. Where it stands among bad ones, a count of 1 shows
    // that they were dropped without costing the file.
    const std::string good = signal("estimate", "accepted", 7, "2025-05-01T10:00:00Z");
    const Case cases[] = {
        {"no file", std::nullopt, 0},
        {"version only", R"({"version": 1})", 0},
        {"empty object", "{}", std::nullopt},
        {"array top level", "[1, []]", std::nullopt},
        {"entries not an array", R"({"version": 1, "entries": {}})", std::nullopt},
        {"version twice", R"({"version": 1, "version": 1})", std::nullopt},
        {"entries twice", R"({"version": 1, "entries": [], "entries": []})", std::nullopt},
        {"text after the object", R"({"version": 1} [])", std::nullopt},
        {"other keys", R"({"version": 1, "owner": "x", "entries": [)" + good + "]}", 1},
        {"bad entries skipped", R"({"version": 1, "entries": [)" + good + R"(, 3, "x", null, {"feature": "proposal"},)" +
                                    signal("estimate", "Accepted", 7, "2025-05-01T10:00:00Z") + "," +
                                    signal("estimate", "accepted", 7, "2025-05-01") + "," +
                                    signal("estimate", "accepted", 7, "2025-05-01T10:00:00Z", R"(, "on": "2025-5-1")") + "," +
                                    signal("estimate", "accepted", 7, "2025-05-01T10:00:00Z", R"(, "edited": null)") + "," +
                                    signal("estimate", "accepted", 7, "2025-05-01T10:00:00Z", R"(, "kind": "again")") + "," +
                                    signal("estimate", "accepted", 7, "2025-05-01T10:00:00Z", "", "pick") + "," +
                                    R"({"feature": "proposal", "kind": "x", "outcome": "accepted", "issueId": -3, "at": "2025-05-01T10:00:00Z"}]})",
         1},
        {"entries as arrays", R"({"version": 1, "entries": [["notice", "reminder", "dismissed", 9, "2025-05-01T10:00:00+02:00", true, 1, null, "2025-04-30"],)"
                              R"( ["draft", "comment", "accepted", 9, "2025-05-01T10:00:00Z"]]})",
         2},
        {"value and on as null", R"({"version": 1, "entries": [)" +
                                     signal("logTime", "accepted", 7, "2025-05-01T10:00:00Z", R"(, "value": null, "suggested": 2, "on": null)") + "]}",
         1},
    };
    for (const Case& c : cases) {
        const auto log = load(c.text);
        // Stops the test on a mismatch, so whenever log holds a value below, c.signals holds one
        // too and may be read.
        ASSERT_EQ(log.has_value(), c.signals.has_value()) << c.label;
        if (log) {
            EXPECT_EQ(log->signals.size(), *c.signals) << c.label;
        }
        // The one pass alone takes every file the log takes, skipped entries included: the
        // strict reader behind it would otherwise hide a slow path.
        if (log && c.text) {
            json::FastReader reader;
            // The reader gets the case's own text, not the file, so the case without a text has
            // nothing to compare here.
            reader.load_text(*c.text);
            signals::File file;
            EXPECT_TRUE(reader.read_one_pass(file)) << c.label;
            // Equal contents are asked for, not only an equal count, so both ways of reading must
            // keep the same entries in the same order.
            EXPECT_EQ(file.entries, log->signals) << c.label;
        }
    }
}

TEST(SignalsLog, ADirectoryInThePlaceOfTheFileIsAnError) {
    testing_files::TempDir shared;
    // The name exists but is no regular file. That must not pass for the missing file, which loads
    // as an empty log.
    std::filesystem::create_directory(shared / "signals.json");
    EXPECT_FALSE(signals::Log::load(shared.path()));
}

TEST(Signals, ASignalIsDatedInItsOwnOffset) {
    // In UTC these two fall on each other's dates: 23:30 at -02:00 is 01:30 on 2 May, and 00:30 at
    // +02:00 is 22:30 on 1 May. A date taken after conversion to UTC would therefore fail both
    // checks.
    const auto log = log_of({signal("estimate", "accepted", 1, "2025-05-01T23:30:00-02:00"),
                             signal("estimate", "accepted", 1, "2025-05-02T00:30:00+02:00")});
    ASSERT_EQ(log.signals.size(), 2u);
    EXPECT_EQ(log.signals[0].date(), 2025y / 5 / 1);
    EXPECT_EQ(log.signals[1].date(), 2025y / 5 / 2);
}

TEST(Signals, RatesPerKindMostAnsweredFirstWithinTheWindow) {
    std::vector<std::string> entries;
    // Adds count identical entries, all for ticket 1. Each one must count as an answer of its own,
    // so equal entries may not be merged.
    const auto add = [&](const char* kind, const char* outcome, int count, const char* at = "2025-06-01T12:00:00Z",
                         const char* feature = "proposal") {
        for (int i = 0; i < count; ++i) entries.push_back(signal(kind, outcome, 1, at, "", feature));
    };
    add("estimate", "accepted", 1);
    add("estimate", "dismissed", 2);
    add("logTime", "accepted", 3);
    add("comment", "dismissed", 5);
    // Nine answers would put this kind at the top of the list if the rates did not keep to the
    // feature asked for.
    add("picked", "accepted", 9, "2025-06-01T12:00:00Z", "picker");
    const Date today = 2025y / 6 / 10;
    const Date since = std::chrono::sys_days{today} - std::chrono::days{56};  // 2025-04-15
    add("old", "accepted", 1, "2025-04-15T00:00:00Z");   // 56 days before: counts
    add("older", "accepted", 1, "2025-04-14T23:59:59Z");  // 57 days before: does not
    const auto rates = signals::rates(log_of(entries), signals::Feature::Proposal, since);
    // Each rate is the kind, its answers and how many of them were accepted. For estimate, 1
    // accepted and 2 dismissed give {3, 1}. It ties with logTime at three answers and comes first.
    const std::vector<signals::Rate> expected = {
        {"comment", 5, 0}, {"estimate", 3, 1}, {"logTime", 3, 3}, {"old", 1, 1}};
    EXPECT_EQ(rates, expected);
}

TEST(Signals, HoursRatioSumsADayAndNeedsThreeRatios) {
    const Date today = 2025y / 6 / 10;
    const Date since = 2025y / 4 / 15;
    // Hours logged per ticket and day. Ticket 14 has a day with 0 hours, which still gives a
    // ratio, while ticket 16, used below, is not in the map and gives none.
    const std::map<signals::Id, std::map<Date, double>> logged = {
        {12, {{2025y / 6 / 2, 4.5}}}, {13, {{2025y / 6 / 3, 2.0}}}, {14, {{2025y / 6 / 4, 0.0}}}, {15, {{2025y / 6 / 10, 8.0}}}};
    const auto at = "2025-06-05T10:00:00Z";
    // Both answers are for ticket 12 on 2 June, so their values are summed, the dismissed one
    // included: 4.5 logged over 2 + 1 proposed is 1.5.
    std::vector<std::string> entries = {
        signal("logTime", "accepted", 12, at, R"(, "value": 2, "on": "2025-06-02")"),
        signal("logTime", "dismissed", 12, at, R"(, "value": 1, "on": "2025-06-02")"),
    };
    // One ratio only (1.5): no answer yet.
    EXPECT_EQ(signals::hours_ratio(log_of(entries), logged, today, since), std::nullopt);
    entries.push_back(signal("logTime", "accepted", 13, at, R"(, "value": 4, "on": "2025-06-03")"));  // 0.5
    entries.push_back(signal("logTime", "accepted", 14, at, R"(, "value": 3, "on": "2025-06-04")"));  // 0
    // Counted, this would add 8 / 1 = 8 and move the median of 0, 0.5, 1.5 and 8 to 1.
    entries.push_back(signal("logTime", "accepted", 15, at, R"(, "value": 1, "on": "2025-06-10")"));  // today: left out
    entries.push_back(signal("logTime", "accepted", 13, at, R"(, "value": 1)"));                      // no day: left out
    entries.push_back(signal("logTime", "accepted", 16, at, R"(, "value": 1, "on": "2025-06-02")"));  // nothing logged
    entries.push_back(signal("logTime", "accepted", 13, at, R"(, "value": 0, "on": "2025-06-03")"));  // no amount
    // The ratios left are 0, 0.5 and 1.5. The expected answer is the middle one, not their mean of
    // about 0.67.
    EXPECT_EQ(signals::hours_ratio(log_of(entries), logged, today, since), 0.5);
}

TEST(Signals, EstimateRatioAgainstTheTicketsEstimates) {
    // The test's own ticket type has a single field, so estimate_ratio can ask nothing else of the
    // tickets it is given.
    struct Ticket {
        std::optional<double> estimated_hours;
    };
    const std::map<signals::Id, Ticket> tickets = {{1, {8.0}}, {2, {std::nullopt}}, {3, {0.0}}};
    const auto at = "2025-06-05T10:00:00Z";
    const auto log = log_of({signal("estimate", "accepted", 1, at, R"(, "value": 4)"),
                             signal("estimate", "dismissed", 2, at, R"(, "value": 4)"),
                             signal("estimate", "accepted", 3, at, R"(, "value": 4)"),
                             signal("estimate", "accepted", 9, at, R"(, "value": 4)"),
                             signal("estimate", "accepted", 1, at, R"(, "value": -1)"),
                             signal("estimate", "accepted", 1, at, R"(, "value": 16)")});
    // The ratios come in log order: 8 / 4 = 2 for ticket 1, 0 / 4 = 0 for ticket 3, then 8 / 16 =
    // 0.5 for ticket 1 again. Ticket 2 without an estimate, the unknown ticket 9 and the value of
    // -1 add nothing.
    EXPECT_EQ(signals::estimate_ratio(log, 2025y / 6 / 1, tickets), (std::vector<double>{2.0, 0.0, 0.5}));
    // The answers are dated 5 June, a day before this start, so none is left and the result is an
    // empty list.
    EXPECT_TRUE(signals::estimate_ratio(log, 2025y / 6 / 6, tickets).empty());
}

TEST(Signals, MedianRoundsToHundredths) {
    struct Case {
        std::vector<double> values;
        std::optional<double> median;
    };
    // An even count takes the mean of the two middle values, (1.0 + 1.2) / 2 = 1.1, whatever order
    // they come in. Fewer than three values give no median. 0.125 is exact in binary, so it is a
    // true half and tests the rounding itself.
    const Case cases[] = {
        {{0.5, 1.0, 1.2, 2.0}, 1.1},
        {{2.0, 0.5, 1.2, 1.0}, 1.1},
        {{1.0 / 3, 1.0 / 3, 1.0 / 3}, 0.33},
        {{1.0, 2.0}, std::nullopt},
        {{}, std::nullopt},
        {{0.125, 0.125, 0.125}, 0.13},  // a half rounds away from zero
        {{3.0, 1.0, 2.0}, 2.0},
    };
    for (const Case& c : cases) EXPECT_EQ(signals::median(c.values), c.median) << c.values.size();
}

}  // namespace
