// The wait for a ticket Velmora fetches on request, through the executable with the real 8-second
// wait, a test thread playing Velmora: what each of Velmora's answers gives, when the wait ends
// early, what the requests file holds afterwards. The wait is not shortened here: it is the
// running process's own, timed against the requests file's times that Velmora reads, and a test
// of the whole wait is what shows that nobody answering means "not running" only at its end.
#include <gtest/gtest.h>

#include "core/instance.h"

#include "support/tickets.h"
#include "team/mcp/load.h"
#include "team/mcp/velmora.h"

namespace team_mcp_load_test {

using namespace std::chrono_literals;
using testing_velmora::cache_json;
using testing_velmora::clock_text;
using testing_velmora::Velmora;
using Clock = std::chrono::steady_clock;

const std::string kNotRunning = "Velmora isn't running, so #42 can't be loaded. Ask the user to open Velmora.";
const std::string kGone = "Ticket #42 doesn't exist in Redmine or you have no access to it.";

std::string subtasks_entry(std::string_view issues, std::string_view fetched_at) {
    return fmt::format(R"({{"issues":{},"fetchedAt":"{}","lastUsed":"{}"}})", issues, fetched_at, fetched_at);
}

TEST(FetchWait, NobodyTakesTheRequest) {
    Velmora velmora;
    velmora.cache(cache_json());
    const auto start = Clock::now();
    EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, kNotRunning);
    EXPECT_GE(Clock::now() - start, 8s);
    const std::string requests = velmora.requests_text();
    EXPECT_TRUE(requests.starts_with("{\n  \"requests\": [\n    {\n      \"id\": 42,\n")) << requests;
    EXPECT_FALSE(requests.ends_with("\n"));
    // The same request serves the next call within its lifetime: the file is left as it is.
    EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, kNotRunning);
    EXPECT_EQ(velmora.requests_text(), requests);
}

TEST(FetchWait, TakenButUnanswered) {
    Velmora velmora;
    velmora.cache(cache_json());
    std::thread taker([&] {
        if (velmora.await_request(42, "subtasks")) Velmora::replace(velmora.shared() / "fetch-requests.json", R"({"requests":[]})");
    });
    EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, "Redmine didn't answer for #42. Try again in a minute.");
    taker.join();
}

TEST(FetchWait, AReusedRequestStillInTheFileAtTheDeadlineMeansNotRunning) {
    Velmora velmora;
    velmora.cache(cache_json());
    velmora.replace(velmora.shared() / "fetch-requests.json",
                    fmt::format(R"({{"requests":[{{"id":42,"requestedAt":"{}","kind":"subtasks"}}]}})", clock_text(-25s)));
    EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, kNotRunning);
}

TEST(FetchWait, RefusalsWithinTheHourAnswerAtOnce) {
    Velmora velmora;
    velmora.cache(cache_json());
    velmora.results(fmt::format(R"({{"answers":[{{"id":42,"at":"{}","answer":"refused"}}]}})", clock_text(-10min)));
    const auto start = Clock::now();
    EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, kGone);
    EXPECT_LT(Clock::now() - start, 4s);
    EXPECT_FALSE(std::filesystem::exists(velmora.shared() / "fetch-requests.json"));

    // An hour and a second later the ticket is asked for again.
    velmora.results(fmt::format(R"({{"answers":[{{"id":42,"at":"{}","answer":"refused"}}]}})", clock_text(-3601s)));
    std::thread velmora_side([&] {
        if (velmora.await_request(42, "subtasks")) {
            velmora.cache(cache_json(fmt::format(R"({{"42":{}}})", support::ticket_json(42)),
                                     R"("subtasks":{"42":)" + subtasks_entry("[]", clock_text()) + "}"));
        }
    });
    EXPECT_FALSE(velmora.call("subtasks", R"({"id":42})").error);
    velmora_side.join();
}

TEST(FetchWait, VelmorasAnswersEndTheWait) {
    struct Case {
        std::string answers;  // "{}" is the request time
        std::string text;
    };
    const Case cases[] = {
        {R"({{"id":42,"at":"{}","answer":"limited","kind":"subtasks"}})", "Too many tickets loaded in the last hour; try later."},
        {R"({{"id":42,"at":"{}","answer":"key","kind":"subtasks"}})",
         "Velmora can't sign in to Redmine, so #42 can't be loaded. Ask the user to check the Redmine API key in Velmora."},
        {R"({{"id":42,"at":"{}","answer":"failed","kind":"subtasks"}},{{"id":42,"answer":"nonsense"}})",
         "Redmine didn't answer for #42. Try again in 5 minutes."},
        {R"({{"id":42,"at":"{}","answer":"refused","kind":"subtasks"}})", kGone},
    };
    for (const Case& c : cases) {
        Velmora velmora;
        velmora.cache(cache_json());
        std::thread answering([&] {
            const auto asked = velmora.await_request(42, "subtasks");
            if (!asked) return;
            // An answer older than the request belongs to an earlier one and is passed over.
            velmora.results(fmt::format(R"({{"answers":[{{"id":42,"at":"2020-01-01T00:00:00Z","answer":"limited","kind":"subtasks"}}]}})"));
            std::this_thread::sleep_for(600ms);
            velmora.results(R"({"answers":[)" + fmt::format(fmt::runtime(c.answers), *asked) + "]}");
        });
        const auto start = Clock::now();
        EXPECT_EQ(velmora.call("subtasks", R"({"id":42})").text, c.text);
        EXPECT_LT(Clock::now() - start, 4s);
        answering.join();
    }
}

TEST(FetchWait, ARewriteOfTheCacheWithTheItemEndsTheWait) {
    Velmora velmora;
    velmora.cache(cache_json());
    Clock::time_point rewritten;
    std::thread velmora_side([&] {
        if (!velmora.await_request(42, "subtasks")) return;
        std::this_thread::sleep_for(1s);
        velmora.cache(cache_json("{}", R"("subtasks":{"42":)" + subtasks_entry(R"([)" + support::ticket_json(43) + "]", clock_text()) + "}"));
        rewritten = Clock::now();
    });
    const auto answer = velmora.call("subtasks", R"({"id":42})");
    const auto answered = Clock::now();
    velmora_side.join();
    EXPECT_FALSE(answer.error) << answer.text;
    // The next check after the rewrite, not the end of the 8 s wait; the margin is wide because a
    // sanitizer build on a busy machine answers the check itself slowly.
    EXPECT_LT(answered - rewritten, 4s);
}

TEST(FetchWait, AStaleListIsServedAndFetchedAgain) {
    // A time in the future is never stale, however far ahead (and past what nanoseconds hold).
    const std::pair<std::string, bool> cases[] = {
        {clock_text(-301s), true}, {clock_text(-290s), false}, {"9999-12-31T23:59:59Z", false}};
    for (const auto& [fetched_at, refreshed] : cases) {
        Velmora velmora;
        // The parent is known, so its empty list is the answer.
        velmora.cache(cache_json(fmt::format(R"({{"42":{}}})", support::ticket_json(42)),
                                 R"("subtasks":{"42":)" + subtasks_entry("[]", fetched_at) + "}"));
        const auto start = Clock::now();
        const auto answer = velmora.call("subtasks", R"({"id":42})");
        EXPECT_FALSE(answer.error) << answer.text;
        EXPECT_LT(Clock::now() - start, 4s);
        EXPECT_EQ(velmora.await_request(42, "subtasks", 0ms).has_value(), refreshed) << fetched_at;
    }
}

TEST(Load, FetchMessagesFollowTheCurrentServerKind) {
    struct Case {
        instance::Kind kind;
        std::string gone;
        std::string no_answer;
    };
    const Case cases[] = {
        {instance::Kind::Redmine, "Ticket #42 doesn't exist in Redmine or you have no access to it.",
         "Redmine didn't answer for #42. Try again in a minute."},
        {instance::Kind::Easy8, "Ticket #42 doesn't exist in Easy8 or you have no access to it.",
         "Easy8 didn't answer for #42. Try again in a minute."},
    };
    for (const Case& c : cases) {
        instance::set_current(c.kind);
        EXPECT_EQ(mcp::gone(42), c.gone);
        EXPECT_EQ(mcp::no_answer(42), c.no_answer);
    }
    instance::set_current(instance::Kind::Easy8);
    const shared::IoError denied{shared::IoError::Kind::Other, "Permission denied (os error 13)"};
    EXPECT_EQ(mcp::unread_requests(denied), "The on-demand fetch files can't be read: Permission denied (os error 13)");
    EXPECT_EQ(mcp::unsaved_request(denied), "The fetch requests file can't be saved: Permission denied (os error 13)");
}

}  // namespace
