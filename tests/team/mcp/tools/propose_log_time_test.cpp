// propose_log_time through the executable, dated from the real today in Europe/Warsaw: what is
// stored and answered, the room of the day and "over", the replacement on the same ticket,
// next-free, and every refusal in the order the checks run. Exact-date tables of the day rules run
// in process with a fixed clock (day_test, proposal_checks_test).
#include "team/mcp/tools/propose_log_time.h"

#include <gtest/gtest.h>

#include "core/dates.h"
#include "core/reminders.h"
#include "core/shared_file.h"
#include "helpers/local_clock.h"
#include "team/mcp/process.h"
#include "team/mcp/propose/log_day.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_tools_propose_log_time_test {

using std::chrono::days;
using std::chrono::sys_days;
using testing_session::Session;
using testing_session::stored;

workdays::Date today() { return *dates::parse(Session::day()); }

// The n-th workday after today: outside any saved week, a coming day counts as nothing logged yet
// whatever day the test runs on.
std::string workday_ahead(int n) {
    workdays::Date day = today();
    for (int i = 0; i < n; ++i) day = reminders::next_workday(day);
    return dates::format(day);
}

std::string my_day(const std::string& day, std::string_view proposed, std::string_view left) {
    return fmt::format(R"({{"day":"{}","workday":true,"logged":0.0,"usualDay":8.0,"proposed":{},"left":{},)"
                       R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Assumes nothing is logged yet on {}."}})",
                       day, proposed, left, day);
}

std::string answer(int id, bool replaced, const std::string& rest) {
    return fmt::format(R"(value {{"fetchedAt":"2025-06-11T08:00:00Z","id":{},"replaced":{},)"
                       R"("message":"Waiting for the user in Velmora.",{}}})",
                       id, replaced, rest);
}

struct LogTime : ::testing::Test {
    Session session;
    void SetUp() override {
        session.cache(testing_session::ticket(101, "Login fix") + "," + testing_session::ticket(102, "Export"));
        // A week long past: every coming day is assumed empty, today and earlier are unknown.
        testing_session::write(session.data() / "my_week.json",
                               R"({"monday":"2025-06-09","updatedAt":"2025-06-11T08:00:00+02:00","usualDay":8,"days":[]})");
    }
};

TEST_F(LogTime, StoresAndAnswersWithTheDayOverWhenTheRoomIsShortReplacedOnAnyDay) {
    const std::string first = workday_ahead(1);
    const std::string second = workday_ahead(2);
    const auto outcomes = session.calls({
        {"propose_log_time",
         fmt::format(R"({{"issueId":101,"hours":5,"comment":" Login fix ","spentOn":"{}","why":" Worked on it "}})", first)},
        {"propose_log_time", fmt::format(R"({{"issueId":102,"hours":5,"spentOn":"{}","why":"Export"}})", first)},
        {"propose_log_time", fmt::format(R"({{"issueId":101,"hours":9,"spentOn":"{}","why":"More"}})", second)},
    });
    EXPECT_EQ(outcomes[0], answer(1, false, R"("myDay":)" + my_day(first, "5.0", "3.0")));
    // 3 h were left before it: over, and the first day from today with 5 h free.
    EXPECT_EQ(outcomes[1], answer(2, false,
                                  R"("myDay":)" + my_day(first, "10.0", "0.0") +
                                      fmt::format(R"(,"over":{{"left":3.0,"nextFree":"{}"}})", second)));
    // The same ticket on another day takes the first one's place under a new id; no day has 9 h.
    EXPECT_EQ(outcomes[2], answer(3, true, R"("myDay":)" + my_day(second, "9.0", "0.0") +
                                               R"(,"over":{"left":8.0,"nextFree":null})"));
    EXPECT_EQ(stored(session),
              fmt::format(R"([{{"id":3,"source":"agent","issueId":101,"subject":"Login fix","why":"More",)"
                          R"("kind":"logTime","hours":9.0,"spentOn":"{}","comment":"","masked":{{"why":"More"}}}},)"
                          R"({{"id":2,"source":"agent","issueId":102,"subject":"Export","why":"Export",)"
                          R"("kind":"logTime","hours":5.0,"spentOn":"{}","comment":"","masked":{{"why":"Export"}}}}])",
                          second, first));
}

TEST_F(LogTime, StoresTheCommentAndItsSentText) {
    const std::string day = workday_ahead(1);
    ASSERT_TRUE(session.call("propose_log_time",
                             fmt::format(R"({{"issueId":101,"hours":5,"comment":" Login fix ","spentOn":"{}","why":"Worked on it"}})", day))
                    .starts_with("value "));
    EXPECT_EQ(stored(session),
              fmt::format(R"([{{"id":1,"source":"agent","issueId":101,"subject":"Login fix","why":"Worked on it",)"
                          R"("kind":"logTime","hours":5.0,"spentOn":"{}","comment":"Login fix",)"
                          R"("masked":{{"why":"Worked on it","comment":"Login fix"}}}}])",
                          day));
}

TEST_F(LogTime, NextFreeLeavesOutTheProposalItReplaces) {
    const std::string first = workday_ahead(1);
    const auto outcomes = session.calls({
        {"propose_log_time", fmt::format(R"({{"issueId":102,"hours":2,"spentOn":"{}","why":"w"}})", first)},
        {"propose_log_time", fmt::format(R"({{"issueId":101,"hours":6,"spentOn":"{}","why":"w"}})", first)},
        // Today is unknown (outside the saved week, not after today), so the first coming workday is
        // the first candidate: 2 h taken there without the 6 h this one replaces.
        {"propose_log_time", R"({"issueId":101,"hours":5,"spentOn":" next-free ","why":"w"})"},
    });
    EXPECT_EQ(outcomes[2], answer(3, true, R"("myDay":)" + my_day(first, "7.0", "1.0")));
}

TEST_F(LogTime, NextFreeWithoutRoomRefusesAndStoresNothing) {
    std::string checked;
    const workdays::Date from = today();
    for (workdays::Date day = from; sys_days(day) <= sys_days(hours::last_ahead(from)); day = workdays::Date(sys_days(day) + days(1))) {
        if (!reminders::is_workday(day)) continue;
        if (!checked.empty()) checked += ", ";
        checked += day == from ? dates::format(day) + " unknown" : dates::format(day) + " 8 h";
    }
    EXPECT_EQ(session.call("propose_log_time", R"({"issueId":101,"hours":9,"spentOn":"next-free","why":"w"})"),
              "tool error: No workday in the next 5 has room for 9 h; days checked: " + checked);
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

TEST_F(LogTime, RefusalsInTheOrderOfTheChecksStoreNothing) {
    const std::string day = Session::day();
    const workdays::Date now = today();
    const workdays::Date last = hours::last_ahead(now);
    workdays::Date saturday = now;
    do saturday = workdays::Date(sys_days(saturday) + days(1));
    while (std::chrono::weekday(sys_days(saturday)) != std::chrono::Saturday);
    const std::string sixth = dates::format(reminders::next_workday(last));
    const std::string old = dates::format(workdays::Date(sys_days(now) - days(57)));
    const std::string oldest = dates::format(workdays::Date(sys_days(now) - days(56)));
    const std::string ahead = fmt::format(" is not one of the next 5 workdays; a coming day must be a workday, from {} to {}",
                                          dates::format(reminders::next_workday(now)), dates::format(last));
    const std::string long_comment(256, 'c');
    const std::string not_a_date = "tool error: spentOn must be a date like " + day + " or next-free";
    struct Case {
        std::string arguments;
        std::string expected;
    };
    const Case cases[] = {
        // A text longer than its schema allows is refused before every other check; the rest keep their order.
        {R"({"issueId":101,"hours":0,"comment":"c","spentOn":"x","why":"  "})", "tool error: why must not be empty"},
        {R"({"issueId":101,"hours":0,"why":")" + std::string(2001, 'a') + R"("})", "tool error: why must be at most 2000 characters"},
        {R"({"issueId":101,"hours":24.01,"comment":"c","why":"w"})", "tool error: hours must be more than 0 and at most 24"},
        {R"({"issueId":101,"hours":24.01,"comment":")" + long_comment + R"(","why":"  "})",
         "tool error: comment must be at most 255 characters"},
        {R"({"issueId":101,"hours":-1,"why":"w"})", "tool error: hours must be more than 0 and at most 24"},
        {R"({"issueId":101,"hours":24,"comment":")" + long_comment + R"(","spentOn":"x","why":"w"})",
         "tool error: comment must be at most 255 characters"},
        {R"({"issueId":101,"hours":1,"spentOn":"  ","why":"w"})", not_a_date},
        {R"({"issueId":101,"hours":1,"spentOn":"Next-Free","why":"w"})", not_a_date},
        {R"({"issueId":101,"hours":1,"spentOn":")" + day + R"(T10:00","why":"w"})", not_a_date},
        {R"({"issueId":101,"hours":1,"spentOn":")" + old + R"(","why":"w"})",
         "tool error: spentOn " + old + " is older than 56 days; the oldest day is " + oldest},
        {R"({"issueId":101,"hours":1,"spentOn":")" + dates::format(saturday) + R"(","why":"w"})",
         "tool error: spentOn " + dates::format(saturday) + ahead},
        {R"({"issueId":101,"hours":1,"spentOn":")" + sixth + R"(","why":"w"})", "tool error: spentOn " + sixth + ahead},
        {R"({"issueId":101,"hours":1})", "rpc -32602: Invalid params: missing field `why`"},
    };
    std::vector<std::pair<std::string, std::string>> calls;
    for (const Case& c : cases) calls.emplace_back("propose_log_time", c.arguments);
    const auto outcomes = session.calls(calls);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(outcomes[i], cases[i].expected) << cases[i].arguments;
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));

    // The limits count characters, not bytes, and take their own value.
    std::string polish_why;
    for (int i = 0; i < 2000; ++i) polish_why += "ż";
    EXPECT_TRUE(session.call("propose_log_time",
                             fmt::format(R"({{"issueId":101,"hours":24,"comment":"{}","spentOn":"{}","why":"{}"}})",
                                         std::string(255, 'c'), workday_ahead(1), polish_why))
                    .starts_with("value "));
}

TEST_F(LogTime, WithTheSwitchOffTheCommentIsNeitherReadNorKept) {
    testing_session::write(session.data() / "agents.json", R"({"level":"noPeople","logComment":false})");
    const std::string day = workday_ahead(1);
    EXPECT_TRUE(session.call("propose_log_time",
                             fmt::format(R"({{"issueId":101,"hours":2,"comment":"{}","spentOn":"{}","why":"w"}})",
                                         std::string(300, 'c'), day))
                    .starts_with("value "));
    EXPECT_EQ(stored(session),
              fmt::format(R"([{{"id":1,"source":"agent","issueId":101,"subject":"Login fix","why":"w",)"
                          R"("kind":"logTime","hours":2.0,"spentOn":"{}","comment":"","masked":{{"why":"w"}}}}])",
                          day));
}

// The proposal is stored before the day is summed, and the day is summed from the proposals as the
// store wrote them, not read again: a proposals file spoilt right after the add's rename neither
// makes the stored proposal look failed nor changes the day the answer shows.
TEST(LogTimeInProcess, TheDayAfterTheAddIsSummedFromTheFileAsTheStoreWroteIt) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    Session files;
    files.cache(testing_session::ticket(101, "Login fix"));
    mcp::Process server;
    server.data_dir = files.data();
    server.shared_dir = files.shared();
    server.clock = [] { return testing_clock::local("2025-06-11T10:00:00").instant; };
    static auto spoil = [](const std::filesystem::path& directory) -> core::Status<shared::IoError> {
        testing_session::write(directory / "proposals.json", "{");
        return shared::sync_directory_now(directory);
    };
    const auto saved = shared::detail::sync_directory;
    shared::detail::sync_directory = +spoil;
    const mcp::ToolOutcome outcome =
        server.run("propose_log_time", *json::parse(R"({"issueId":101,"hours":1,"why":"w"})"));
    shared::detail::sync_directory = saved;
    const auto* value = std::get_if<json::Value>(&outcome);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(json::dump(*value), R"({"fetchedAt":"2025-06-11T08:00:00Z","id":1,"replaced":false,)"
                                  R"("message":"Waiting for the user in Velmora.","myDay":{"day":"2025-06-11",)"
                                  R"("workday":true,"logged":null,"usualDay":8.0,"proposed":1.0,"left":null,)"
                                  R"("updatedAt":null,"note":"Velmora has not saved this week's hours yet; open My )"
                                  R"(time in Velmora to load them."}})");
}

}  // namespace
