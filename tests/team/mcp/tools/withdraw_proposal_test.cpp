// withdraw_proposal through the executable: the answer, the others keeping their order, an id
// never given again, the refusals (not pending, a newer build's entry, a negative id), and the
// file: corrupt and left as it was, or locked by another process and waited for.
#include <gtest/gtest.h>

#include <thread>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/shared_file.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_tools_withdraw_proposal_test {

using namespace std::chrono_literals;
using testing_session::ids;
using testing_session::Session;

std::string entry(std::uint64_t id, std::string_view source, std::string_view kind = "quiet") {
    return fmt::format(R"({{"id": {0}, "createdAt": "2025-06-11T08:00:00Z", "source": "{1}", "issueId": 10{0},)"
                       R"( "subject": "Ticket 10{0}", "why": "w", "kind": "{2}"}})",
                       id, source, kind);
}

// Pending 1 to 3 (2 from another client), and 5 of a kind only a newer build knows.
void pending(const Session& session) {
    testing_session::write(session.shared() / "proposals.json",
                           fmt::format(R"({{"next": 6, "list": [{}, {}, {}, {}]}})", entry(1, "agent"), entry(2, "cursor"),
                                       entry(5, "agent", "teleport"), entry(3, "agent")));
}

TEST(WithdrawProposal, TakesOneBackAndRefusesWhatIsNotPending) {
    Session session;
    session.cache(testing_session::tickets(101, 3));
    pending(session);
    session.run(std::vector<testing_harness::Step>{
        {"withdraw_proposal", R"({"id": 2})", R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":2,"message":"Withdrawn."})"},
        {"withdraw_proposal", R"({"id": 2})", "tool error: Proposal 2 is not pending."},
        {"withdraw_proposal", R"({"id": 0})", "tool error: Proposal 0 is not pending."},
        {"withdraw_proposal", R"({"id": 99})", "tool error: Proposal 99 is not pending."},
        {"withdraw_proposal", R"({"id": 5})",
         "tool error: Proposal 5 comes from a newer Velmora. Ask the user to update Velmora before changing it."},
        {"withdraw_proposal", R"({"id": -1})", "rpc -32602: Invalid params: invalid value: integer `-1`, expected u64"},
    });
    const std::string again = session.call("propose_quiet", R"({"issueId": 102, "why": "again"})");
    EXPECT_TRUE(again.starts_with(R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":6,)")) << again;
    // Known entries first, then the newer build's, as the store writes them.
    EXPECT_EQ(ids(session), "1 3 6 5 ");
}

TEST(WithdrawProposal, WithoutACacheTheAnswerHasNoFetchedAt) {
    Session session;
    pending(session);
    std::filesystem::remove(session.data() / "cache.json");
    EXPECT_EQ(session.call("withdraw_proposal", R"({"id": 1})"), R"(value {"fetchedAt":null,"id":1,"message":"Withdrawn."})");
    EXPECT_EQ(ids(session), "2 3 5 ");
}

TEST(WithdrawProposal, ACorruptFileIsLeftAsItWasAndAHeldLockIsWaitedFor) {
    Session session;
    const std::string corrupt = R"({"next": 3, "list": [)";
    testing_session::write(session.shared() / "proposals.json", corrupt);
    const std::string refused = session.call("withdraw_proposal", R"({"id": 1})");
    EXPECT_TRUE(refused.starts_with("tool error: The proposals file can't be read: ")) << refused;
    EXPECT_EQ(testing_session::read(session.shared() / "proposals.json"), corrupt);

    pending(session);
    auto held = std::make_optional(shared::locked(session.shared(), "proposals"));
    ASSERT_TRUE(*held);
    std::string outcome;
    std::thread call([&] { outcome = session.call("withdraw_proposal", R"({"id": 3})"); });
    std::this_thread::sleep_for(800ms);
    EXPECT_EQ(ids(session), "1 2 5 3 ");
    held.reset();
    call.join();
    EXPECT_EQ(outcome, R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":3,"message":"Withdrawn."})");
    EXPECT_EQ(ids(session), "1 2 5 ");
}

}  // namespace
