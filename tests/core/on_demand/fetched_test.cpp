// The records of tickets fetched on request and of Velmora's fetch ledger: timestamps with an
// offset held in UTC, no null anywhere, the four answers only.
#include "core/on_demand/fetched.h"

#include <gtest/gtest.h>

#include "support/read_both.h"
#include "support/tickets.h"

namespace core_on_demand_fetched_test {

using namespace std::chrono;
using support::read_both;

TEST(Fetched, TimestampsNeedAnOffsetAndAreHeldInUtc) {
    const auto failure = read_both<on_demand::Failure>(R"({"at":"2024-05-06T12:00:00+02:00","answer":"limited"})");
    ASSERT_TRUE(failure);
    // Noon at +02:00 is 10:00 UTC. An offset that was dropped would give 12:00 here, and one
    // applied the wrong way round 14:00.
    EXPECT_EQ(failure->at, sys_days(year(2024) / 5 / 6) + hours(10));
    EXPECT_EQ(model::rfc3339(failure->at), "2024-05-06T10:00:00Z");
    // A whole second prints no fraction, as above, but 250 ms prints six digits. rfc3339_exact,
    // used for request times, would print .250.
    EXPECT_EQ(model::rfc3339(failure->at + microseconds(250000)), "2024-05-06T10:00:00.250000Z");

    // The answer is valid in each text, so the refusal has to come from the time: no offset, a
    // date alone, a leading space, null.
    const char* refused[] = {
        R"({"at":"2024-05-06T12:00:00","answer":"failed"})",
        R"({"at":"2024-05-06","answer":"failed"})",
        R"({"at":" 2024-05-06T12:00:00Z","answer":"failed"})",
        R"({"at":null,"answer":"failed"})",
    };
    for (const char* text : refused) EXPECT_FALSE(read_both<on_demand::Failure>(text)) << text;
}

TEST(Fetched, AnswerIsOneOfFourTexts) {
    struct Case {
        const char* answer;
        std::optional<on_demand::Answer> read;
    };
    // The match is exact and case-sensitive. An object with the answer as its key and null as its
    // value reads like the plain text; the same key with the value 1 does not.
    const Case cases[] = {
        {R"("refused")", on_demand::Answer::Refused}, {R"("failed")", on_demand::Answer::Failed},
        {R"("limited")", on_demand::Answer::Limited}, {R"("key")", on_demand::Answer::Key},
        {R"({"key":null})", on_demand::Answer::Key},  {R"("Refused")", std::nullopt},
        {R"("timeout")", std::nullopt},               {"null", std::nullopt},
        {R"({"key":1})", std::nullopt},
    };
    for (const Case& c : cases) {
        // The answer goes in as raw JSON, which is why the table's texts carry their own quotes
        // and can also be null or an object. Doubled braces are fmt's escape for one.
        const auto failure = read_both<on_demand::Failure>(fmt::format(R"({{"at":"2024-05-06T12:00:00Z","answer":{}}})", c.answer));
        EXPECT_EQ(failure ? std::optional(failure->answer) : std::nullopt, c.read) << c.answer;
    }
}

TEST(Fetched, LedgerDefaultsButRefusesNull) {
    EXPECT_EQ(read_both<on_demand::Ledger>("{}"), on_demand::Ledger{});
    EXPECT_FALSE(read_both<on_demand::Ledger>(R"({"attempts":null})"));
    // Ticket ids are map keys in plain decimal. "07" fails the whole ledger, so one ticket cannot
    // appear under two spellings.
    EXPECT_FALSE(read_both<on_demand::Ledger>(R"({"refused":{"07":"2024-05-06T12:00:00Z"}})"));
    // Unknown keys are passed over, even with a null value, both in the ledger and inside a failed
    // entry.
    const auto ledger = read_both<on_demand::Ledger>(
        R"({"attempts":["2024-05-06T12:00:00Z"],"refused":{"7":"2024-05-06T12:00:00Z"},"other":null,)"
        R"("failedSubtasks":{"9":{"at":"2024-05-06T12:00:00Z","answer":"key","note":[1]}}})");
    ASSERT_TRUE(ledger);
    EXPECT_EQ(ledger->attempts.size(), 1u);
    EXPECT_TRUE(ledger->refused.contains(7));
    EXPECT_EQ(ledger->failed_subtasks.at(9).answer, on_demand::Answer::Key);
}

TEST(Fetched, EntriesNeedTheTicketAndBothTimes) {
    const std::string times = R"("fetchedAt":"2024-05-06T12:00:00Z","lastUsed":"2024-05-06T12:05:00Z")";
    EXPECT_TRUE(read_both<on_demand::OnDemand>(fmt::format(R"({{"issue":{},{}}})", support::ticket_json(4), times)));
    EXPECT_FALSE(read_both<on_demand::OnDemand>(fmt::format(R"({{"issue":{},"fetchedAt":"2024-05-06T12:00:00Z"}})",
                                                            support::ticket_json(4))));
    // The times are complete here, so the refusal comes from the ticket: an id alone does not make
    // one.
    EXPECT_FALSE(read_both<on_demand::OnDemand>(fmt::format(R"({{"issue":{{"id":4}},{}}})", times)));
    const auto subtasks = read_both<on_demand::Subtasks>(
        fmt::format(R"({{"issues":[{},{}],{}}})", support::ticket_json(9), support::ticket_json(8), times));
    ASSERT_TRUE(subtasks);
    ASSERT_EQ(subtasks->issues.size(), 2u);
    // File order is kept: 9 was written before 8 and is not sorted behind it.
    EXPECT_EQ(subtasks->issues[0].id, 9u);
    EXPECT_FALSE(read_both<on_demand::Subtasks>(fmt::format(R"({{"issues":null,{}}})", times)));
}

}  // namespace
