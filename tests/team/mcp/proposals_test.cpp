// The proposals tool on a fixed day (Wednesday 2025-06-11, Warsaw): which answers fall in the
// 56-day window (dated in each signal's own offset), the two ratios from the cache's logged hours
// and estimates, and people shown as pseudonyms.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_proposals_test {

// The stream is a temporary that closes at the end of the statement, so the file is complete
// before the server reads it. A second write to the same path replaces the contents.
void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Gives one member of the cache's "issues" object, such as "7": {...}, and not a whole object;
// callers join several with commas. Without an estimate the "estimated_hours" key is absent, not
// null.
std::string ticket(std::uint64_t id, std::optional<double> estimate) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Bug"}},)"
        R"( "status": {{"id": 1, "name": "New"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 5, "name": "Anna Nowak"}}, "subject": "T{0}", "created_on": "2025-01-02T10:00:00Z",)"
        R"( "updated_on": "2025-01-03T10:00:00Z"{1}}})",
        id, estimate ? fmt::format(R"(, "estimated_hours": {})", *estimate) : "");
}

// The outcome is fixed to dismissed, so the expected histories here all have accepted 0. The extra
// text lands just before the closing brace and so has to bring its own leading comma.
std::string signal(std::string_view kind, std::string_view at, std::uint64_t issue = 7, std::string_view extra = "") {
    return fmt::format(R"({{"feature": "proposal", "kind": "{}", "outcome": "dismissed", "issueId": {}, "at": "{}"{}}})",
                       kind, issue, at, extra);
}

// Members are destroyed in reverse order, so the server goes first, while its directories, the
// calendar and the zone still exist.
struct Fixture {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_clock::WithCalendar calendar{testing_clock::no_holidays()};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;

    Fixture() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        // 10:00 in Warsaw summer time is 08:00 UTC, the same moment as the cache's "fetchedAt".
        server.clock = [] { return testing_clock::local("2025-06-11T10:00:00").instant; };
        write(shared / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        // Leaves a cache without tickets or logged days for the tests that never call cache()
        // themselves.
        cache("");
    }

    // The tool's answer, through the dispatcher as a client's call runs it.
    core::Result<json::Value, mcp::ToolError> proposals() {
        mcp::ToolOutcome outcome = server.run("proposals", json::Value::object());
        // The failure has to be taken out first: std::get below throws when the variant holds
        // anything but a json::Value.
        if (auto* failure = std::get_if<mcp::ToolError>(&outcome)) return core::fail(std::move(*failure));
        return std::get<json::Value>(std::move(outcome));
    }

    // Replaces the whole cache file, so a test calls it before asking for the answer. The tickets
    // are bare members from ticket(), wrapped in braces here, while my_days is already a complete
    // JSON object keyed by ticket and then by day.
    void cache(std::string_view tickets, std::string_view my_days = "{}") {
        write(data / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z",)"
                          R"( "openStatusIds": [1], "lookups": {{"users": {{"5": "Anna Nowak", "6": "Piotr Zieliński"}}}},)"
                          R"( "myDays": {}, "issues": {{{}}}}})",
                          my_days, tickets));
    }

    void signals(const std::vector<std::string>& entries) {
        std::string joined;
        // The first entry gets no comma because joined is still empty; an empty list gives
        // "entries": [].
        for (const std::string& entry : entries) joined += (joined.empty() ? "" : ",") + entry;
        write(shared / "signals.json", fmt::format(R"({{"version": 1, "entries": [{}]}})", joined));
    }

    // The answer without "fetchedAt", "language" and "proposals".
    std::string learned() {
        // A failed call comes back as text too, so a mismatch in EXPECT_EQ shows the tool's own
        // message.
        auto answer = proposals();
        if (!answer) return "error: " + answer.error().text;
        json::Value rest = json::Value::object();
        for (const json::Member& member : answer->as_object()) {
            // The keys keep the order of the answer, and the expected strings rely on it. A ratio
            // the tool leaves out is simply missing from the result, which is how "too few" is
            // checked.
            if (member.key == "history" || member.key.ends_with("Ratio")) rest.push(member.key, member.value);
        }
        return json::dump(rest);
    }
};

// From 2025-06-11, 11 days lead back to May 31, 31 more to April 30 and 14 more to April 16: 56 in
// all. So April 16 still counts and April 15 does not, whatever the time of day.
TEST(Proposals, TheWindowReaches56DaysBackInEachSignalsOwnOffset) {
    struct Case {
        std::string at;
        bool counted;
    };
    const Case cases[] = {
        {"2025-04-16T10:00:00+02:00", true},
        {"2025-04-15T10:00:00+02:00", false},
        // The 16th where it was answered, the 15th in UTC and in Warsaw.
        {"2025-04-16T00:30:00+05:00", true},
        // The 15th where it was answered, the 16th in UTC and in Warsaw.
        {"2025-04-15T23:30:00-05:00", false},
        // No upper bound.
        {"2025-06-20T10:00:00+02:00", true},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps one case's signals out of the next.
        Fixture f;
        f.signals({signal("quiet", c.at)});
        // The outer "quiet" is the signal's kind; the inner one is a flag, still false after a
        // single dismissal. Further down it is false at 3 dismissals and true at 4, 5 and 6.
        EXPECT_EQ(f.learned(), c.counted ? R"({"history":{"quiet":{"accepted":0,"dismissed":1,"quiet":false}}})"
                                         : R"({"history":{}})")
            << c.at;
    }
}

// The estimate cases divide the cached estimate by the proposed value: 1/2, 1.2345/1 and 4/2 give
// 0.5, 1.2345 and 2, whose middle is shown as 1.23. Ratios 1, 2, 3 and 4 give (2 + 3) / 2 = 2.5.
// With only 1 and 2 there is no "estimateRatio" key at all, though the three signals still count
// in the history.
TEST(Proposals, RatiosFromLoggedHoursAndCurrentEstimates) {
    // The evening before the fixed day, so every signal is inside the window and only "on" tells
    // the days apart.
    constexpr std::string_view kAt = "2025-06-10T18:00:00+02:00";
    struct Case {
        std::string name;
        std::string tickets;
        std::string my_days;
        std::vector<std::string> signals;
        std::string expected;
    };
    // In the first case June 10 has 3 logged over 1 + 2 proposed, June 9 has 2 over 4 and June 6
    // has 4 over 2. The ratios 1, 0.5 and 2 have the middle value 1.0. Counting today's 8 over 1
    // as well would move it to 1.5.
    const Case cases[] = {
        {"logged over proposed per ticket and day, a day's proposals summed; today and a day nothing was logged "
         "on left out",
         ticket(7, std::nullopt),
         R"({"7": {"2025-06-06": 4, "2025-06-09": 2, "2025-06-10": 3, "2025-06-11": 8}})",
         {signal("logTime", kAt, 7, R"(, "value": 1, "on": "2025-06-10")"),
          signal("logTime", kAt, 7, R"(, "value": 2, "on": "2025-06-10")"),
          signal("logTime", kAt, 7, R"(, "value": 4, "on": "2025-06-09")"),
          signal("logTime", kAt, 7, R"(, "value": 2, "on": "2025-06-06")"),
          signal("logTime", kAt, 7, R"(, "value": 1, "on": "2025-06-11")"),
          signal("logTime", kAt, 7, R"(, "value": 1, "on": "2025-06-05")")},
         R"({"history":{"logTime":{"accepted":0,"dismissed":6,"quiet":true}},"hoursRatio":1.0})"},
        {"estimates 1, 1.2345 and 4 over 2, 1 and 2: the middle ratio to hundredths; a ticket without an "
         "estimate and one not cached left out",
         ticket(11, 1) + "," + ticket(12, 1.2345) + "," + ticket(13, 4) + "," + ticket(14, std::nullopt),
         "{}",
         {signal("estimate", kAt, 11, R"(, "value": 2)"), signal("estimate", kAt, 12, R"(, "value": 1)"),
          signal("estimate", kAt, 13, R"(, "value": 2)"), signal("estimate", kAt, 14, R"(, "value": 2)"),
          signal("estimate", kAt, 99, R"(, "value": 2)")},
         R"({"history":{"estimate":{"accepted":0,"dismissed":5,"quiet":true}},"estimateRatio":1.23})"},
        {"four ratios: the mean of the middle two",
         ticket(11, 1) + "," + ticket(12, 2) + "," + ticket(13, 3) + "," + ticket(14, 4),
         "{}",
         {signal("estimate", kAt, 11, R"(, "value": 1)"), signal("estimate", kAt, 12, R"(, "value": 1)"),
          signal("estimate", kAt, 13, R"(, "value": 1)"), signal("estimate", kAt, 14, R"(, "value": 1)")},
         R"({"history":{"estimate":{"accepted":0,"dismissed":4,"quiet":true}},"estimateRatio":2.5})"},
        {"two ratios are too few",
         ticket(11, 1) + "," + ticket(12, 2) + "," + ticket(13, std::nullopt),
         "{}",
         {signal("estimate", kAt, 11, R"(, "value": 1)"), signal("estimate", kAt, 12, R"(, "value": 1)"),
          signal("estimate", kAt, 13, R"(, "value": 1)")},
         R"({"history":{"estimate":{"accepted":0,"dismissed":3,"quiet":false}}})"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.cache(c.tickets, c.my_days);
        f.signals(c.signals);
        EXPECT_EQ(f.learned(), c.expected) << c.name;
    }
}

TEST(Proposals, ShowsPeopleAsPseudonyms) {
    Fixture f;
    f.cache(ticket(7, std::nullopt));
    // The stored entry holds the person three ways: as the number 6, as a name in its own field
    // and as a name inside free text. Each needs its own replacement before the answer leaves the
    // tool.
    write(f.shared / "proposals.json",
          R"({"next": 2, "list": [{"id": 1, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": 7,)"
          R"( "subject": "T7", "why": "Piotr Zieliński knows it", "kind": "handOff", "assigneeId": 6,)"
          R"( "assignee": "Piotr Zieliński", "statusId": null, "status": null, "note": null}]})");
    auto answer = f.proposals();
    // Stops the test here on failure, since the lines below dereference the answer.
    ASSERT_TRUE(answer) << answer.error().text;
    const json::Value& shown = answer->find("proposals")->as_array().at(0);
    // The dump keeps the quotes, which shows that the numeric id became a string and not another
    // number.
    EXPECT_EQ(json::dump(*shown.find("assigneeId")), R"("Person-2")");
    EXPECT_EQ(shown.find("assignee")->as_string(), "Person-2");
    EXPECT_EQ(shown.find("why")->as_string(), "Person-2 knows it");
}

}  // namespace
