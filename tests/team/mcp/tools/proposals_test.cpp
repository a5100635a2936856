// The proposals tool through the executable, dated from the real today: the pending proposals as
// the agent sees them, the answer history per kind with the quiet rule, the estimate ratio, and
// what a missing signals file or a corrupt proposals file gives.
#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "team/mcp/tools/session.h"

namespace team_mcp_tools_proposals_test {

using testing_session::Session;

// A pending time entry of the agent, a new ticket of another client (no ticket, so no link) and
// an entry of a newer build, which is not listed.
constexpr std::string_view kPending =
    R"({"next": 6, "list": [)"
    R"({"id": 1, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": 7, "subject": "Login",)"
    R"( "why": "Worked on it", "kind": "logTime", "hours": 2, "spentOn": "2025-06-11", "comment": "Fixed login",)"
    R"( "masked": {"why": "Worked on it", "comment": "Fixed login"}},)"
    R"({"id": 5, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": 7, "subject": "Login",)"
    R"( "why": "Later", "kind": "later"},)"
    R"({"id": 3, "createdAt": "2025-06-11T09:00:00Z", "source": "cursor", "issueId": 0, "subject": "Web",)"
    R"( "why": "Export is missing", "kind": "newIssue", "projectId": 1, "project": "Web", "title": "Add export",)"
    R"( "description": "", "assigneeId": null, "assignee": null, "parent": false}]})";

std::string signal(std::string_view feature, std::string_view kind, std::string_view outcome, std::uint64_t issue,
                   std::string_view extra = "") {
    return fmt::format(R"({{"feature": "{}", "kind": "{}", "outcome": "{}", "issueId": {}, "at": "{}T10:00:00+02:00"{}}})",
                       feature, kind, outcome, issue, Session::day(-1), extra);
}

std::string ticket_estimated(std::uint64_t id, double hours) {
    std::string ticket = testing_session::ticket(id, "Estimated");
    ticket.insert(ticket.size() - 1, fmt::format(R"(, "estimated_hours": {})", hours));
    return ticket;
}

TEST(ProposalsTool, ListsThePendingAndTheHistoryByKind) {
    Session session;
    session.cache(fmt::format("{},{},{},{}", testing_session::ticket(7, "Login"), ticket_estimated(11, 3),
                              ticket_estimated(12, 4), ticket_estimated(13, 8)));
    testing_session::write(session.shared() / "proposals.json", kPending);
    std::string entries;
    auto add = [&](const std::string& entry) { entries += (entries.empty() ? "" : ",") + entry; };
    // nudge: 10 answered, 2 accepted: (2+1)/(10+2) is exactly 0.25, not quiet.
    for (int i = 0; i < 10; ++i) add(signal("proposal", "nudge", i < 2 ? "accepted" : "dismissed", 7));
    // comment: 4 answered, none accepted: quiet; note: 3 answered, none accepted: too few.
    for (int i = 0; i < 4; ++i) add(signal("proposal", "comment", "dismissed", 7));
    for (int i = 0; i < 3; ++i) add(signal("proposal", "note", "dismissed", 7));
    // estimate: values 2, 4, 8 on tickets now estimated 3, 4, 8: ratios 1.5, 1, 1; a dismissed
    // one counts as well.
    add(signal("proposal", "estimate", "accepted", 11, R"(, "value": 2)"));
    add(signal("proposal", "estimate", "dismissed", 12, R"(, "value": 4)"));
    add(signal("proposal", "estimate", "accepted", 13, R"(, "value": 8)"));
    // Another feature counts in no history and no ratio; an entry that is no signal is skipped.
    add(signal("picker", "estimate", "accepted", 11, R"(, "value": 100)"));
    add(R"({"feature": "proposal"})");
    testing_session::write(session.shared() / "signals.json", fmt::format(R"({{"version": 1, "entries": [{}]}})", entries));

    EXPECT_EQ(session.call("proposals", "{}"),
              R"(value {"fetchedAt":"2025-06-11T08:00:00Z","language":"en","proposals":[)"
              R"({"id":1,"createdAt":"2025-06-11T08:00:00Z","source":"agent","issueId":7,"subject":"Login",)"
              R"("why":"Worked on it","kind":"logTime","hours":2.0,"spentOn":"2025-06-11","comment":"Fixed login",)"
              R"("url":"https://tickets.example.com/issues/7"},)"
              R"({"id":3,"createdAt":"2025-06-11T09:00:00Z","source":"cursor","issueId":0,"subject":"Web",)"
              R"("why":"Export is missing","kind":"newIssue","projectId":1,"project":"Web","title":"Add export",)"
              R"("description":"","assigneeId":null,"assignee":null,"parent":false}],)"
              R"("history":{"nudge":{"accepted":2,"dismissed":8,"quiet":false},)"
              R"("comment":{"accepted":0,"dismissed":4,"quiet":true},)"
              R"("estimate":{"accepted":2,"dismissed":1,"quiet":false},)"
              R"("note":{"accepted":0,"dismissed":3,"quiet":false}},"estimateRatio":1.0})");
}

TEST(ProposalsTool, NoSignalsNoCacheACorruptFileAndArguments) {
    Session session;
    std::filesystem::remove(session.data() / "cache.json");
    EXPECT_EQ(session.call("proposals", "{}"),
              R"(value {"fetchedAt":null,"language":"en","proposals":[],"history":{}})");

    testing_session::write(session.shared() / "proposals.json", R"({"next": 2, "list": [{"id": "one"}]})");
    testing_session::write(session.data() / "lang.json", R"({"lang": "pl"})");
    session.run(std::vector<testing_harness::Step>{
        {"proposals", "{}", "tool error: The proposals file can't be read: invalid type: string, expected u64"},
        {"proposals", R"({"x": 1})", "rpc -32602: Invalid params: unknown field `x`, there are no fields"},
    });
}

}  // namespace
