// revise_proposal: its argument record keeps every key besides id and why, in the order the agent
// sent them, null included (whether null clears a field or counts as absent depends on the
// proposal's kind). Then through the executable, dated from the real today: what a revision stores
// and answers per kind, the refusals in their order (each leaving the proposal as it was), the
// switch that drops log-time comments, next-free, and the file under other writers.
#include "team/mcp/tools/revise_proposal.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/reminders.h"
#include "core/shared_file.h"
#include "team/mcp/tools/proposing.h"
#include "team/mcp/tools/session.h"

namespace team_mcp_tools_revise_proposal_test {

TEST(ReviseArgs, KeepsTheRevisionInOrder) {
    auto value = json::parse(R"({"note": null, "id": 4, "hours": 2.5, "why": "shorter", "statusId": 3})");
    ASSERT_TRUE(value.ok());
    auto read = json::decode<mcp::ReviseArgs>(*value);
    ASSERT_TRUE(read.ok()) << read.error().message;
    EXPECT_EQ(read->id, 4u);
    EXPECT_EQ(read->why, "shorter");
    EXPECT_EQ(json::dump(read->revision), R"({"note":null,"hours":2.5,"statusId":3})");
}

TEST(ReviseArgs, NoOtherKeysIsAnEmptyRevision) {
    auto read = json::decode<mcp::ReviseArgs>(json::object({{"id", 4}, {"why", "w"}}));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(json::dump(read->revision), "{}");
}

using namespace std::chrono_literals;
using testing_session::ids;
using testing_session::Session;

std::string header(std::uint64_t id, std::uint64_t issue, std::string_view why) {
    return fmt::format(R"("id": {}, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": {},)"
                       R"( "subject": "Ticket {}", "why": "{}")",
                       id, issue, issue, why);
}

// One pending proposal of each kind this file revises, in ids 1 to 11 (2 was answered already),
// and 12 of a kind only a newer build knows.
std::string every_kind(std::string_view day) {
    return fmt::format(
        R"({{"next": 13, "list": [)"
        R"({{{0}, "kind": "logTime", "hours": 5, "spentOn": "{9}", "comment": "Fixed login",)"
        R"( "masked": {{"why": "Worked on it", "comment": "Fixed login"}}}},)"
        R"({{{1}, "kind": "estimate", "hours": 8, "current": null}},)"
        R"({{{2}, "kind": "handOff", "assigneeId": 6, "assignee": "Piotr Zieliński", "statusId": 1, "status": "New",)"
        R"( "note": "Please look", "masked": {{"note": "Please look", "why": "Hand it over"}}}},)"
        R"({{{3}, "kind": "quiet"}},)"
        R"({{{4}, "kind": "teleport", "to": "Mars"}},)"
        R"({{{5}, "kind": "reminder", "at": "2099-01-01T09:00:00"}},)"
        R"({{{6}, "kind": "nudge", "personId": 6, "person": "Piotr Zieliński", "text": "Any news?"}},)"
        R"({{{7}, "kind": "newIssue", "projectId": 1, "project": "Web", "title": "Add export", "description": "CSV too",)"
        R"( "assigneeId": 5, "assignee": "Anna Nowak", "parent": false, "masked": {{"why": "Split", "description": "CSV too"}}}},)"
        R"({{{8}, "kind": "roadmap", "rowId": "r1", "row": "Export", "change": {{"kind": "link", "issueId": 101, "was": null}}}},)"
        R"({{{10}, "kind": "comment", "text": "Done?"}},)"
        R"({{{11}, "kind": "note", "text": "Ask Anna"}}]}})",
        header(1, 101, "Worked on it"), header(3, 102, "Too low"), header(4, 103, "Hand it over"), header(5, 104, "Noise"),
        header(12, 104, "Later"), header(6, 101, "Follow up"), header(7, 102, "Stalled"), header(9, 0, "Split"),
        header(8, 0, "Plan"), day, header(10, 103, "Ask"), header(11, 104, "Mine"));
}

// The stored entry with the id, without "createdAt"; "revisedAt" replaced by "<ms>" when it has
// three digits of milliseconds and "Z".
std::string entry(const Session& session, std::uint64_t id) {
    auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    if (!file) return "unreadable";
    for (json::Value each : file->find("list")->as_array()) {
        if (each.find("id")->as_u64() != id) continue;
        EXPECT_EQ(each.find("createdAt")->as_string(), "2025-06-11T08:00:00Z");
        each.erase("createdAt");
        if (json::Value* revised = each.find("revisedAt")) {
            static const std::regex kMilliseconds(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)");
            if (std::regex_match(revised->as_string(), kMilliseconds)) *revised = json::Value("<ms>");
        }
        return json::dump(each);
    }
    return "none";
}

void with_every_kind(Session& session) {
    session.cache(testing_session::tickets(101, 4));
    testing_session::write(session.shared() / "proposals.json", every_kind(Session::day()));
}

TEST(ReviseProposal, ALogTimeRevisionKeepsItsPlaceAndRecordsWhatChanged) {
    Session session;
    with_every_kind(session);
    const std::string today = Session::day();
    const auto outcomes = session.calls({
        {"revise_proposal", R"({"id": 1, "why": " Corrected after review ", "hours": 3})"},
        {"revise_proposal", R"({"id": 1, "why": "Only the reason"})"},
    });
    ASSERT_TRUE(outcomes[0].starts_with(
        R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"message":"Waiting for the user in Velmora.","myDay":{"day":")" +
        today + "\""))
        << outcomes[0];
    EXPECT_EQ(outcomes[0].find("replaced"), std::string::npos);
    EXPECT_TRUE(outcomes[1].starts_with(R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,)")) << outcomes[1];
    // The why-only revision left "previous" as the hours revision made it.
    EXPECT_EQ(entry(session, 1),
              R"({"id":1,"source":"agent","issueId":101,"subject":"Ticket 101","why":"Only the reason","kind":"logTime",)"
              R"("hours":3.0,"spentOn":")" + today + R"(","comment":"Fixed login","revisedAt":"<ms>","previous":{"hours":5.0},)"
              R"("masked":{"why":"Only the reason","comment":"Fixed login"}})");
    EXPECT_EQ(ids(session), "1 3 4 5 6 7 9 8 10 11 12 ");
}

TEST(ReviseProposal, EachKindTakesItsOwnFields) {
    Session session;
    with_every_kind(session);
    const auto outcomes = session.calls({
        {"revise_proposal", R"({"id": 3, "why": "w", "hours": 1000})"},
        {"revise_proposal", R"({"id": 4, "why": "w", "assigneeId": null, "statusId": null, "note": "   "})"},
        {"revise_proposal", R"({"id": 5, "why": "Still noise"})"},
        {"revise_proposal", R"({"id": 6, "why": "w", "at": "2099-02-03T10:30"})"},
        {"revise_proposal", R"({"id": 7, "why": "w", "personId": "Person-1", "text": " Any news on Person-2? "})"},
        {"revise_proposal", R"({"id": 9, "why": "w", "assigneeId": null, "description": ""})"},
        {"revise_proposal", R"({"id": 8, "why": "New plan"})"},
        {"revise_proposal", R"({"id": 10, "why": "w", "text": "Is it done?"})"},
        {"revise_proposal", R"({"id": 11, "why": "w", "text": "Ask Piotr"})"},
    });
    for (std::size_t i = 0; i < outcomes.size(); ++i) EXPECT_TRUE(outcomes[i].starts_with("value ")) << i << outcomes[i];
    EXPECT_TRUE(std::regex_match(outcomes[3], std::regex(R"(value \{"fetchedAt":"2025-06-11T08:00:00Z","id":6,"message":)"
                                                         R"("Waiting for the user in Velmora.","now":"\d{4}-\d\d-\d\dT\d\d:\d\d",)"
                                                         R"("at":"2099-02-03T10:30"\})")))
        << outcomes[3];
    EXPECT_EQ(outcomes[2], R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":5,"message":"Waiting for the user in Velmora."})");

    EXPECT_EQ(entry(session, 3), R"({"id":3,"source":"agent","issueId":102,"subject":"Ticket 102","why":"w","kind":"estimate",)"
                                 R"("hours":1000.0,"current":null,"revisedAt":"<ms>","previous":{"hours":8.0},"masked":{"why":"w"}})");
    // A null assignee keeps it; a null status and a blank note clear theirs, and the note's copy
    // leaves "masked", its earlier wording kept under "previous".
    EXPECT_EQ(entry(session, 4), R"({"id":4,"source":"agent","issueId":103,"subject":"Ticket 103","why":"w","kind":"handOff",)"
                                 R"("assigneeId":6,"assignee":"Piotr Zieliński","statusId":null,"status":null,"note":null,)"
                                 R"("revisedAt":"<ms>","previous":{"statusId":1,"status":"New","note":"Please look"},)"
                                 R"("masked":{"previous":{"note":"Please look"},"why":"w"}})");
    EXPECT_EQ(entry(session, 5), R"({"id":5,"source":"agent","issueId":104,"subject":"Ticket 104","why":"Still noise",)"
                                 R"("kind":"quiet","revisedAt":"<ms>","masked":{"why":"Still noise"}})");
    EXPECT_EQ(entry(session, 6), R"({"id":6,"source":"agent","issueId":101,"subject":"Ticket 101","why":"w","kind":"reminder",)"
                                 R"("at":"2099-02-03T10:30:00","revisedAt":"<ms>","previous":{"at":"2099-01-01T09:00:00"},)"
                                 R"("masked":{"why":"w"}})");
    // The people in real names in the action, as the agent wrote them under "masked".
    EXPECT_EQ(entry(session, 7), R"({"id":7,"source":"agent","issueId":102,"subject":"Ticket 102","why":"w","kind":"nudge",)"
                                 R"("personId":5,"person":"Anna Nowak","text":"Any news on Piotr Zieliński?","revisedAt":"<ms>",)"
                                 R"("previous":{"personId":6,"person":"Piotr Zieliński","text":"Any news?"},)"
                                 R"("masked":{"text":"Any news on Person-2?","why":"w"}})");
    EXPECT_EQ(entry(session, 9), R"({"id":9,"source":"agent","issueId":0,"subject":"Ticket 0","why":"w","kind":"newIssue",)"
                                 R"("projectId":1,"project":"Web","title":"Add export","description":"","assigneeId":null,)"
                                 R"("assignee":null,"parent":false,"revisedAt":"<ms>",)"
                                 R"("previous":{"description":"CSV too","assigneeId":5,"assignee":"Anna Nowak"},)"
                                 R"("masked":{"why":"w","previous":{"description":"CSV too"}}})");
    EXPECT_EQ(entry(session, 8), R"({"id":8,"source":"agent","issueId":0,"subject":"Ticket 0","why":"New plan","kind":"roadmap",)"
                                 R"("rowId":"r1","row":"Export","change":{"kind":"link","issueId":101,"was":null},)"
                                 R"("revisedAt":"<ms>","masked":{"why":"New plan"}})");
    EXPECT_EQ(entry(session, 10), R"({"id":10,"source":"agent","issueId":103,"subject":"Ticket 103","why":"w","kind":"comment",)"
                                  R"("text":"Is it done?","revisedAt":"<ms>","previous":{"text":"Done?"},)"
                                  R"("masked":{"text":"Is it done?","why":"w"}})");
    EXPECT_EQ(entry(session, 11), R"({"id":11,"source":"agent","issueId":104,"subject":"Ticket 104","why":"w","kind":"note",)"
                                  R"("text":"Ask Piotr","revisedAt":"<ms>","previous":{"text":"Ask Anna"},)"
                                  R"("masked":{"text":"Ask Piotr","why":"w"}})");
}

TEST(ReviseProposal, RefusalsInTheirOrderLeaveEveryProposalAsItWas) {
    Session session;
    with_every_kind(session);
    const std::string today = Session::day();
    const std::string long_text(2001, 'a');
    // Once written back in its saved form (5 hours become 5.0), the file must not change again.
    session.call("revise_proposal", R"({"id": 0, "why": "w"})");
    const std::string before = testing_session::stored(session);
    struct Case {
        std::string arguments;
        std::string outcome;
    };
    const std::vector<Case> cases = {
        {R"({"why": "x"})", "rpc -32602: Invalid params: missing field `id`"},
        {R"([1, "x"])", "rpc -32602: Invalid params: invalid type: sequence, expected struct ReviseArgs"},
        {R"({"id": 1, "why": "  ", "hours": 99})", "tool error: why must not be empty"},
        {R"({"id": 1, "why": "Person-99", "hours": 99})", "tool error: Person-99 is not known to Velmora."},
        {R"({"id": 0, "why": "w"})", "tool error: Proposal 0 does not exist."},
        {R"({"id": 13, "why": "w"})", "tool error: Proposal 13 does not exist."},
        {R"({"id": 2, "why": "w", "foo": 1})", "tool error: Proposal 2 is no longer pending."},
        {R"({"id": 12, "why": "w", "foo": 1})",
         "tool error: Proposal 12 comes from a newer Velmora. Ask the user to update Velmora before changing it."},
        {R"({"id": 1, "why": "w", "points": 3, "hours": "3"})", "tool error: Proposal 1 is a logTime; it has no points."},
        {R"({"id": 1, "why": "w", "foo": 1, "points": 3})", "tool error: Proposal 1 is a logTime; it has no foo."},
        {R"({"id": 5, "why": "w", "hours": 1})", "tool error: Proposal 5 is a quiet; it has no hours."},
        {R"({"id": 8, "why": "w", "title": "t"})", "tool error: Proposal 8 is a roadmap; it has no title."},
        {R"({"id": 1, "why": "w", "hours": "3"})", R"(tool error: Invalid params: invalid type: string "3", expected f64)"},
        {R"({"id": 4, "why": "w", "statusId": -1})", "tool error: Invalid params: invalid value: integer `-1`, expected u64"},
        {R"({"id": 1, "why": "w", "hours": 24.01})", "tool error: hours must be more than 0 and at most 24"},
        {R"({"id": 1, "why": "w", "hours": 0})", "tool error: hours must be more than 0 and at most 24"},
        {R"({"id": 3, "why": "w", "hours": 1000.5})", "tool error: hours must be more than 0 and at most 1000"},
        {R"({"id": 1, "why": "w", "spentOn": ""})", "tool error: spentOn must be a date like " + today + " or next-free"},
        {R"({"id": 1, "why": "w", "comment": " "})", "tool error: comment must not be empty"},
        {R"({"id": 4, "why": "w", "assigneeId": "Person-99", "statusId": 77})", "tool error: Person-99 is not known to Velmora."},
        {R"({"id": 4, "why": "w", "statusId": 77, "note": "n"})", "tool error: Status #77 is not known to Velmora."},
        // A text longer than its schema allows is refused first, before anything is looked up.
        {R"({"id": 99, "why": "w", "statusId": 77, "note": ")" + long_text + R"("})", "tool error: note must be at most 2000 characters"},
        {R"({"id": 4, "why": "w", "note": ")" + long_text + R"("})", "tool error: note must be at most 2000 characters"},
        {R"({"id": 7, "why": "w", "text": ")" + long_text.substr(1000) + R"("})", "tool error: text must be at most 1000 characters"},
        {R"({"id": 10, "why": "w", "text": ")" + long_text + R"("})", "tool error: text must be at most 2000 characters"},
        {R"({"id": 11, "why": "w", "text": ")" + long_text + R"("})", "tool error: text must be at most 2000 characters"},
        {R"({"id": 9, "why": "w", "title": ""})", "tool error: title must not be empty"},
        {R"({"id": 6, "why": "w", "at": "2020-01-01T09:00"})", "tool error: at 2020-01-01T09:00 is in the past; pick a time after now."},
    };
    std::vector<std::pair<std::string, std::string>> calls;
    for (const Case& c : cases) calls.emplace_back("revise_proposal", c.arguments);
    const auto outcomes = session.calls(calls);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A reminder in the past names now, which the test cannot know to the minute.
        EXPECT_EQ(outcomes[i].substr(0, cases[i].outcome.size()), cases[i].outcome) << cases[i].arguments;
    }
    EXPECT_EQ(testing_session::stored(session), before);
}

TEST(ReviseProposal, NewerBuildsEntryAndTheCommentSwitch) {
    Session session;
    with_every_kind(session);
    testing_session::write(session.shared() / "proposals.json",
                           R"({"next": 6, "list": [{)" + header(5, 101, "w") + R"(, "kind": "teleport"}, {)" +
                               header(1, 101, "Worked on it") + R"(, "kind": "logTime", "hours": 5, "spentOn": ")" +
                               Session::day() + R"(", "comment": "Fixed login", "masked": {"why": "Worked on it"}}]})");
    testing_session::write(session.data() / "agents.json", R"({"logComment": false})");
    session.run(std::vector<testing_harness::Step>{
        {"revise_proposal", R"({"id": 5, "why": "w"})",
         "tool error: Proposal 5 comes from a newer Velmora. Ask the user to update Velmora before changing it."},
        {"revise_proposal", R"({"id": 1, "why": "w", "comment": "Ignored"})", "value ", testing_harness::Match::Start},
    });
    EXPECT_EQ(entry(session, 1), R"({"id":1,"source":"agent","issueId":101,"subject":"Ticket 101","why":"w","kind":"logTime",)"
                                 R"("hours":5.0,"spentOn":")" + Session::day() +
                                     R"(","comment":"Fixed login","revisedAt":"<ms>","masked":{"why":"w"}})");
}

// The first and second workdays after today, in the user's zone.
std::pair<std::string, std::string> next_workdays() {
    std::vector<std::string> found;
    for (int ahead = 1; found.size() < 2; ++ahead) {
        const std::string day = Session::day(ahead);
        if (reminders::is_workday(*dates::parse(day))) found.push_back(day);
    }
    return {found[0], found[1]};
}

// next-free takes the week and the pending proposals read before the locked edit: it must neither
// wait for the edit nor count the revised proposal's own hours.
TEST(ReviseProposal, NextFreePicksADayByTheNewHoursLeavingItsOwnOut) {
    Session session;
    session.cache(testing_session::tickets(101, 2));
    const auto [first, second] = next_workdays();
    testing_session::write(session.data() / "my_week.json",
                           R"({"monday":"2025-06-09","updatedAt":"2025-06-11T08:00:00+02:00","usualDay":8,"days":[]})");
    testing_session::write(session.shared() / "proposals.json",
                           R"({"next": 3, "list": [{)" + header(1, 101, "w") + R"(, "kind": "logTime", "hours": 5, "spentOn": ")" +
                               first + R"(", "comment": ""}, {)" + header(2, 102, "w") +
                               R"(, "kind": "logTime", "hours": 6, "spentOn": ")" + first + R"(", "comment": ""}]})");
    const std::string week = R"("updatedAt":"2025-06-11T08:00:00+02:00","note":"Assumes nothing is logged yet on )";
    session.run(std::vector<testing_harness::Step>{
        {"revise_proposal", R"({"id": 1, "why": "w", "hours": 3, "spentOn": "next-free"})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"message":"Waiting for the user in Velmora.",)"
         R"("myDay":{"day":")" + second + R"(","workday":true,"logged":0.0,"usualDay":8.0,"proposed":3.0,)"
         R"("left":5.0,)" + week + second + R"(."}})"},
        // More than the day has room for without it: stored all the same, with what is left and
        // where the hours would fit.
        {"revise_proposal", R"({"id": 1, "why": "w", "hours": 7, "spentOn": ")" + first + R"("})",
         R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"message":"Waiting for the user in Velmora.",)"
         R"("myDay":{"day":")" + first + R"(","workday":true,"logged":0.0,"usualDay":8.0,"proposed":13.0,)"
         R"("left":0.0,)" + week + first + R"(."},"over":{"left":2.0,"nextFree":")" + second + R"("}})"},
    });
    EXPECT_NE(entry(session, 1).find(R"("hours":7.0,"spentOn":")" + first), std::string::npos) << entry(session, 1);
}

TEST(ReviseProposal, ACorruptFileIsLeftAsItWasAndAHeldLockIsWaitedFor) {
    Session session;
    session.cache(testing_session::tickets(101, 1));
    const std::string corrupt = R"({"next": 3, "list": [)";
    testing_session::write(session.shared() / "proposals.json", corrupt);
    const std::string refused = session.call("revise_proposal", R"({"id": 1, "why": "w"})");
    EXPECT_TRUE(refused.starts_with("tool error: The proposals file can't be read: ")) << refused;
    EXPECT_EQ(testing_session::read(session.shared() / "proposals.json"), corrupt);

    testing_session::write(session.shared() / "proposals.json", R"({"next": 2, "list": [{)" + header(1, 101, "w") +
                                                                    R"(, "kind": "comment", "text": "Done?"}]})");
    auto held = std::make_optional(shared::locked(session.shared(), "proposals"));
    ASSERT_TRUE(*held);
    std::string outcome;
    std::thread call([&] { outcome = session.call("revise_proposal", R"({"id": 1, "why": "w", "text": "Is it done?"})"); });
    std::this_thread::sleep_for(800ms);
    EXPECT_EQ(entry(session, 1).find("Is it done?"), std::string::npos);
    held.reset();
    call.join();
    EXPECT_EQ(outcome, R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"message":"Waiting for the user in Velmora."})");
    EXPECT_NE(entry(session, 1).find(R"("text":"Is it done?")"), std::string::npos);
}

// Three processes at once: one revising proposal 1 over and over, one withdrawing it, one adding
// proposals. Every add survives, and once withdrawn, proposal 1 never comes back.
TEST(ReviseProposal, RevisingWhileAnotherWithdrawsAndAnotherAdds) {
    Session session;
    session.cache(testing_session::tickets(101, 31));
    testing_session::write(session.shared() / "proposals.json", R"({"next": 2, "list": [{)" + header(1, 101, "w") +
                                                                    R"(, "kind": "comment", "text": "Done?"}]})");
    std::vector<std::string> revisions;
    std::vector<std::string> withdrawal;
    std::vector<std::string> adds;
    std::thread reviser([&] {
        std::vector<std::pair<std::string, std::string>> calls;
        for (int i = 0; i < 30; ++i) calls.emplace_back("revise_proposal", fmt::format(R"({{"id": 1, "why": "w", "text": "Take {}"}})", i));
        revisions = session.calls(calls);
    });
    std::thread withdrawer([&] {
        std::this_thread::sleep_for(100ms);
        withdrawal = session.calls({{"withdraw_proposal", R"({"id": 1})"}});
    });
    std::thread adder([&] {
        std::vector<std::pair<std::string, std::string>> calls;
        for (int i = 0; i < 30; ++i) calls.emplace_back("propose_comment", fmt::format(R"({{"issueId": {}, "text": "t", "why": "w"}})", 102 + i));
        adds = session.calls(calls);
    });
    reviser.join();
    withdrawer.join();
    adder.join();

    EXPECT_EQ(withdrawal.at(0), R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,"message":"Withdrawn."})");
    bool gone = false;
    for (const std::string& outcome : revisions) {
        if (outcome == "tool error: Proposal 1 is no longer pending.") {
            gone = true;
        } else {
            EXPECT_FALSE(gone) << "revised after it was withdrawn: " << outcome;
            EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
        }
    }
    for (const std::string& outcome : adds) EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
    auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    ASSERT_TRUE(file);
    std::set<std::uint64_t> issues;
    for (const json::Value& each : file->find("list")->as_array()) {
        EXPECT_NE(each.find("id")->as_u64(), 1u);
        issues.insert(each.find("issueId")->as_u64());
    }
    EXPECT_EQ(issues.size(), 30u);
    EXPECT_EQ(file->find("list")->as_array().size(), 30u);
}

// Story points and field changes are checked against the ticket as the synced cache holds it now:
// a ticket no longer among the team's refuses any new value, though "why" alone may still change.
TEST(ReviseProposal, PointsAndFieldChangesStayOnTheTeamsTickets) {
    Session session;
    testing_proposing::cache(session, testing_proposing::ticket(101, "Login", R"("easy_story_points": 3)") + ", " +
                                          testing_proposing::ticket(102, "Tokens"));
    testing_session::write(session.shared() / "proposals.json",
                           R"({"next": 5, "list": [)"
                           R"({)" + header(1, 101, "w") + R"(, "kind": "points", "points": 5, "current": 3},)"
                           R"({)" + header(2, 102, "w") + R"(, "kind": "set", "field": "priority", "value": 3,)"
                           R"( "label": "High", "current": 2, "currentLabel": "Normal"},)"
                           R"({)" + header(3, 103, "w") + R"(, "kind": "points", "points": 5, "current": null},)"
                           R"({)" + header(4, 103, "w") + R"(, "kind": "set", "field": "priority", "value": 3,)"
                           R"( "label": "High", "current": 2, "currentLabel": "Normal"}]})");
    using testing_harness::Match;
    session.run(std::vector<testing_harness::Step>{
        {"revise_proposal", R"({"id": 1, "why": "w", "points": 4})", "tool error: Use one of: 1, 2, 3, 5, 8, 13, 21."},
        {"revise_proposal", R"({"id": 1, "why": "w", "points": 8})", "value ", Match::Start},
        {"revise_proposal", R"({"id": 2, "why": "w", "value": 2})", "tool error: #102 already has priority Normal."},
        {"revise_proposal", R"({"id": 2, "why": "w", "value": 1})", "value ", Match::Start},
        {"revise_proposal", R"({"id": 3, "why": "w", "points": 8})",
         "tool error: #103 isn't one of your team's open tickets, so a story-points estimate isn't available for it."},
        {"revise_proposal", R"({"id": 4, "why": "w", "value": null})",
         "tool error: #103 isn't one of your team's open tickets, so a field change isn't available for it."},
        {"revise_proposal", R"({"id": 4, "why": "Only why"})", "value ", Match::Start},
    });
    EXPECT_EQ(entry(session, 1), R"({"id":1,"source":"agent","issueId":101,"subject":"Ticket 101","why":"w","kind":"points",)"
                                 R"("points":8.0,"current":3.0,"revisedAt":"<ms>","previous":{"points":5.0},"masked":{"why":"w"}})");
    EXPECT_EQ(entry(session, 2), R"({"id":2,"source":"agent","issueId":102,"subject":"Ticket 102","why":"w","kind":"set",)"
                                 R"("field":"priority","value":1,"label":"Low","current":2,"currentLabel":"Normal",)"
                                 R"("revisedAt":"<ms>","previous":{"value":3,"label":"High"},"masked":{"why":"w"}})");
}

// Typed numbers come back to the agent one-way ("[phone]"): a revision written from that echo
// gives each placeholder the number it stands for in the stored text of the same key, in order,
// so rewording never loses what was typed, through one revision and the next.
namespace from_the_echo {

constexpr std::string_view kTyped = "Mój numer 698 552 702, PESEL 02070803628 (do formularza).";
constexpr std::string_view kEcho = "Mój numer [phone #1], PESEL [pesel #1] (do formularza).";

// Anna Nowak (5) is a teammate and Person-7; tickets 101 to 104 are the team's.
void fixture(Session& session) {
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anna"}]})");
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 10, "ids": {"5": 7}})");
    testing_proposing::cache(session, testing_session::tickets(101, 4));
}

// The text under the key of proposal `id` in a `proposals` answer.
std::string shown(const std::string& outcome, std::uint64_t id, std::string_view key) {
    if (!outcome.starts_with("value ")) return outcome;
    const auto answer = json::parse(std::string_view(outcome).substr(6));
    if (!answer) return "unreadable";
    for (const json::Value& proposal : answer->find("proposals")->as_array()) {
        if (proposal.find("id")->as_u64() != id) continue;
        const json::Value* text = proposal.find(key);
        return text != nullptr && text->is_string() ? text->as_string() : "no " + std::string(key);
    }
    return "none";
}

// The text under the key of proposal `id` as proposals.json stores it.
std::string stored(const Session& session, std::uint64_t id, std::string_view key) {
    const auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    if (!file) return "unreadable";
    for (const json::Value& proposal : file->find("list")->as_array()) {
        if (proposal.find("id")->as_u64() != id) continue;
        const json::Value* text = proposal.find(key);
        return text != nullptr && text->is_string() ? text->as_string() : "no " + std::string(key);
    }
    return "none";
}

// A revision that sets `key` to `text`: the text is the reason itself when the key is "why".
std::string revision(std::string_view key, std::string_view text) {
    const std::string quoted = json::dump(json::Value(text));
    if (key == "why") return fmt::format(R"({{"id": 1, "why": {}}})", quoted);
    return fmt::format(R"({{"id": 1, "why": "one more word", "{}": {}}})", key, quoted);
}

// What the agent types, the echo it is shown, three revisions written from the echo (the later
// ones leave placeholders out), what the last stores and then shows, and what the agent typed
// that no answer may hold.
struct Typing {
    std::string typed;
    std::string echo;
    std::vector<std::string> revisions;
    std::string stored;
    std::string shown_last;
    std::vector<std::string> values;
};

const std::vector<Typing>& typings() {
    static const std::vector<Typing> all = {
        {std::string(kTyped),
         std::string(kEcho),
         {"Mój numer [phone #1], PESEL [pesel #1] (do formularza). Pilne.", "Mój numer [phone #1], PESEL [pesel]. Pilne.",
          "Oddzwoń na [phone #1]."},
         "Oddzwoń na 698 552 702.",
         "Oddzwoń na [phone #1].",
         {"698", "02070803628"}},
        // Credentials come back as their labels, and an address as "[email]" (people are masked).
        {"VPN: hasło Zima2024x, token ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8, pytania: jan.kowalski@firma.pl.",
         "VPN: hasło [password #1], token [secret: GitHub token #1], pytania: [email #1].",
         {"VPN: hasło [password #1], token [secret: GitHub token #1], pytania: [email #1]. Pilne.",
          "Token [secret: GitHub token #1], hasło [password]. Pilne.", "Token: [secret: GitHub token #1]."},
         "Token: ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8.",
         "Token: [secret: GitHub token #1].",
         {"Zima2024x", "ghp_A1b2", "kowalski", "firma.pl"}},
    };
    return all;
}

TEST(ReviseProposal, ARevisionFromTheEchoKeepsWhatWasTyped) {
    struct Case {
        std::string tool;
        std::string arguments;  // "{typed}" stands for the typed text
        std::string key;
    };
    const std::vector<Case> cases = {
        {"propose_comment", R"({"issueId": 101, "text": {typed}, "why": "w"})", "text"},
        {"propose_note", R"({"issueId": 101, "text": {typed}, "why": "w"})", "text"},
        {"propose_log_time", R"({"issueId": 101, "hours": 1, "comment": {typed}, "why": "w"})", "comment"},
        {"propose_nudge", R"({"issueId": 101, "personId": "Person-7", "text": {typed}, "why": "w"})", "text"},
        {"propose_hand_off", R"({"issueId": 101, "assigneeId": "Person-7", "note": {typed}, "why": "w"})", "note"},
        {"propose_issue", R"({"projectId": 1, "title": {typed}, "why": "w"})", "title"},
        {"propose_issue", R"({"projectId": 1, "title": "Form", "description": {typed}, "why": "w"})", "description"},
        {"propose_comment", R"({"issueId": 101, "text": "Done?", "why": {typed}})", "why"},
    };
    for (const Typing& typing : typings()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.tool + " " + c.key + ": " + typing.typed);
            Session session;
            fixture(session);
            const std::string arguments =
                std::regex_replace(c.arguments, std::regex("\\{typed\\}"), json::dump(json::Value(typing.typed)));
            const auto outcomes = session.calls({
                {c.tool, arguments},
                {"proposals", "{}"},
                {"revise_proposal", revision(c.key, typing.revisions[0])},
                {"proposals", "{}"},
                // Carried through the stored wording into the next revision, which may leave a kind out.
                {"revise_proposal", revision(c.key, typing.revisions[1])},
                {"revise_proposal", revision(c.key, typing.revisions[2])},
            });
            for (const std::string& outcome : outcomes) {
                EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
                for (const std::string& value : typing.values) EXPECT_EQ(outcome.find(value), std::string::npos) << outcome;
            }
            EXPECT_EQ(shown(outcomes[1], 1, c.key), typing.echo);
            EXPECT_EQ(shown(outcomes[3], 1, c.key), typing.revisions[0]);
            EXPECT_EQ(stored(session, 1, c.key), typing.stored);
            // The stored wording holds what was typed, so it is shown one-way again.
            EXPECT_EQ(shown(session.call("proposals", "{}"), 1, c.key), typing.shown_last);
        }
    }
}

// Typed values of each kind, numbered within the proposal: a revision that reorders, rewords,
// drops or repeats them puts each back where its number stands; one whose values can't be told
// apart is refused, naming the placeholder only.
TEST(ReviseProposal, EachRevisionStoresTheValuesInTheirPlaces) {
    struct Revised {
        std::string text;
        std::string expected;  // the stored text, or the refusal
    };
    struct Case {
        std::string typed;
        std::string echo;
        std::vector<Revised> revisions;  // each from the echo, in a session of its own
    };
    const std::vector<Case> cases = {
        // A teammate's name among them: the values follow their numbers, not the names.
        {"Anna: 698 552 702, Bartek: 512 345 678. Maile: Anna anna.kowal@firma.pl, Bartek bartek.nowy@firma.pl.",
         "Person-7: [phone #1], Bartek: [phone #2]. Maile: Person-7 [email #1], Bartek [email #2].",
         {
             {"Bartek: [phone #2], Person-7: [phone #1]. Maile: Bartek [email #2], Person-7 [email #1].",
              "Bartek: 512 345 678, Anna: 698 552 702. Maile: Bartek bartek.nowy@firma.pl, Anna anna.kowal@firma.pl."},
         }},
        {"Ola: 698 552 702, Bartek: 512 345 678. Maile: Ola ola.kowal@firma.pl, Bartek bartek.nowy@firma.pl.",
         "Ola: [phone #1], Bartek: [phone #2]. Maile: Ola [email #1], Bartek [email #2].",
         {
             {"Bartek: [phone #2], Ola: [phone #1]. Maile: Bartek [email #2], Ola [email #1].",
              "Bartek: 512 345 678, Ola: 698 552 702. Maile: Bartek bartek.nowy@firma.pl, Ola ola.kowal@firma.pl."},
             {"Dzwoń do Bartka pod [phone #2], pisz na [email #2].",
              "Dzwoń do Bartka pod 512 345 678, pisz na bartek.nowy@firma.pl."},
             {"Ola: [phone #1], raz jeszcze: [phone #1].", "Ola: 698 552 702, raz jeszcze: 698 552 702."},
             {"Ola: [phone #1], nowy: 601 234 567.", "Ola: 698 552 702, nowy: 601 234 567."},
             {"Bartek: [phone], Ola: [phone].",
              "tool error: [phone] could be any of the 2 numbers this proposal shows as [phone #1] and [phone #2]; "
              "write the one you mean, type the number again, or leave it out."},
             {"Ktoś: [email #3].",
              "tool error: [email #3] is not in this proposal, which shows [email #1] and [email #2]; write one of "
              "those, type the address again, or leave it out."},
         }},
        {"PESEL Oli 02070803628, Bartka 44051401359. Stare hasło: Lato2023y; nowe hasło: Zima2024x; token "
         "ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8, drugi raz ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8.",
         "PESEL Oli [pesel #1], Bartka [pesel #2]. Stare hasło: [password #1]; nowe hasło: [password #2]; token "
         "[secret: GitHub token #1], drugi raz [secret: GitHub token #1].",
         {
             {"Nowe hasło: [password #2], stare: [password #1]. PESEL Bartka [pesel #2], Oli [pesel #1].",
              "Nowe hasło: Zima2024x, stare: Lato2023y. PESEL Bartka 44051401359, Oli 02070803628."},
             // One value of its form: a bare placeholder can stand for nothing else.
             {"Token [secret: GitHub token].", "Token ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8."},
             {"Hasło [password #2], powtarzam: [password #2].", "Hasło Zima2024x, powtarzam: Zima2024x."},
             {"Hasło: [password].",
              "tool error: [password] could be any of the 2 values this proposal shows as [password #1] and "
              "[password #2]; write the one you mean, type the value again, or leave it out."},
             {"PESEL [pesel #3].",
              "tool error: [pesel #3] is not in this proposal, which shows [pesel #1] and [pesel #2]; write one of "
              "those, type the number again, or leave it out."},
         }},
    };
    for (const Case& c : cases) {
        for (const Revised& revised : c.revisions) {
            SCOPED_TRACE(revised.text);
            Session session;
            fixture(session);
            const auto outcomes = session.calls({
                {"propose_note", fmt::format(R"({{"issueId": 101, "text": {}, "why": "w"}})", json::dump(json::Value(c.typed)))},
                {"proposals", "{}"},
                {"revise_proposal", fmt::format(R"({{"id": 1, "why": "w", "text": {}}})", json::dump(json::Value(revised.text)))},
            });
            EXPECT_EQ(shown(outcomes[1], 1, "text"), c.echo);
            if (revised.expected.starts_with("tool error: ")) {
                EXPECT_EQ(outcomes[2], revised.expected);
                EXPECT_EQ(stored(session, 1, "text"), c.typed);
            } else {
                EXPECT_TRUE(outcomes[2].starts_with("value ")) << outcomes[2];
                EXPECT_EQ(stored(session, 1, "text"), revised.expected);
            }
        }
    }
}

// A value keeps its number after a revision that moved it, so a second revision from the echo
// the first was written from still puts each value in its place, and so does the echo read
// afterwards.
TEST(ReviseProposal, NumbersOutliveARevisionThatMovedTheirValues) {
    Session session;
    fixture(session);
    const auto outcomes = session.calls({
        {"propose_note", R"({"issueId": 101, "text": "Ola: 698 552 702, Bartek: 512 345 678.", "why": "w"})"},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Bartek: [phone #2], Ola: [phone #1]."})"},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Najpierw Bartek ([phone #2]), potem Ola ([phone #1])."})"},
        {"proposals", "{}"},
    });
    EXPECT_TRUE(outcomes[2].starts_with("value ")) << outcomes[2];
    EXPECT_EQ(stored(session, 1, "text"), "Najpierw Bartek (512 345 678), potem Ola (698 552 702).");
    EXPECT_EQ(shown(outcomes[3], 1, "text"), "Najpierw Bartek ([phone #2]), potem Ola ([phone #1]).");
}

// The echo numbers what the agent typed among its own values only: a guess equal to a number a
// ticket hides reads exactly as a wrong one, in the answers and in what a revision stores.
TEST(ReviseProposal, AGuessEqualToAHiddenValueIsAnsweredAsAWrongOne) {
    const std::string hidden = "698 552 702";
    std::vector<std::string> seen;
    for (const std::string guess : {"698 552 702", "512 345 678"}) {
        SCOPED_TRACE(guess);
        Session session;
        fixture(session);
        testing_proposing::cache(session, testing_proposing::ticket(101, "Oddzwonić: " + hidden) + "," +
                                              testing_session::tickets(102, 3));
        const std::string typed = "Numer z ticketu [phone 1], mój strzał " + guess + ", a może " + guess + "?";
        auto outcomes = session.calls({
            {"ticket", R"({"id": 101})"},
            {"propose_note", fmt::format(R"({{"issueId": 101, "text": {}, "why": "w"}})", json::dump(json::Value(typed)))},
            {"proposals", "{}"},
            {"revise_proposal", R"({"id": 1, "why": "w", "text": "Strzał [phone #1]; z ticketu [phone 1]."})"},
            {"revise_proposal", R"({"id": 1, "why": "w", "text": "Strzał [phone #2]."})"},
            {"proposals", "{}"},
        });
        ASSERT_TRUE(outcomes[0].find("[phone 1]") != std::string::npos) << outcomes[0];
        EXPECT_EQ(shown(outcomes[2], 1, "text"), "Numer z ticketu [phone 1], mój strzał [phone #1], a może [phone #1]?");
        EXPECT_EQ(stored(session, 1, "text"), "Strzał " + guess + "; z ticketu " + hidden + ".");
        outcomes.erase(outcomes.begin());  // the ticket itself
        std::string all;
        for (const std::string& outcome : outcomes) {
            EXPECT_EQ(outcome.find(hidden), std::string::npos) << outcome;
            all += outcome + "\n";
        }
        seen.push_back(std::regex_replace(all, std::regex(R"re("(createdAt|revisedAt|fetchedAt)":"[^"]*")re"), "<time>"));
    }
    EXPECT_EQ(seen[0], seen[1]);
}

// Anywhere a placeholder stands for no value, names a value the proposal does not show, or could
// stand for either of two, the text is refused, naming the placeholder and nothing typed, and
// nothing is stored.
TEST(ReviseProposal, AOneWayPlaceholderThatStandsForNoValueIsRefused) {
    Session session;
    fixture(session);
    ASSERT_TRUE(session
                    .call("propose_note", R"({"issueId": 101, "text": "Tel. 698 552 702 lub 601 234 567, PESEL 02070803628.",)"
                                          R"( "why": "Mam numer 698 552 702"})")
                    .starts_with("value "));
    ASSERT_TRUE(session
                    .call("propose_note", R"({"issueId": 102, "text": "Hasło Zima2024x, potem hasło Lato2023y;)"
                                          R"( token ghp_A1b2C3d4E5f6G7h8I9j0K1l2M3n4O5p6Q7r8, pisz na jan.kowalski@firma.pl.",)"
                                          R"( "why": "w"})")
                    .starts_with("value "));
    const std::string before = testing_session::read(session.shared() / "proposals.json");
    const std::string no_number = "stands for a number typed earlier; write the number again, or leave it out.";
    const std::string hidden = "stands for a value hidden from you; ask the user for it, or leave it out.";
    const std::string two_phones =
        "tool error: [phone] could be any of the 2 numbers this proposal shows as [phone #1] and [phone #2]; write the "
        "one you mean, type the number again, or leave it out.";
    const std::string two_passwords =
        "tool error: [password] could be any of the 2 values this proposal shows as [password #1] and [password #2]; "
        "write the one you mean, type the value again, or leave it out.";
    const std::vector<testing_harness::Step> steps = {
        {"propose_comment", R"({"issueId": 102, "text": "Zadzwoń na [phone].", "why": "w"})", "tool error: [phone] " + no_number},
        {"propose_comment", R"({"issueId": 102, "text": "Zadzwoń na [phone #1].", "why": "w"})",
         "tool error: [phone #1] " + no_number},
        {"propose_note", R"({"issueId": 103, "text": "x", "why": "PESEL [pesel]"})", "tool error: [pesel] " + no_number},
        {"propose_issue", R"({"projectId": 1, "title": "Konto [iban]", "why": "w"})", "tool error: [iban] " + no_number},
        // The proposal shows two numbers: which one a bare [phone] means can't be told.
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. [phone]."})", two_phones},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "[phone] [phone] [phone], PESEL [pesel]"})", two_phones},
        // A right guess beside a placeholder reads as a wrong one would.
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. 698 552 702 lub [phone]."})", two_phones},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. 512 345 678 lub [phone]."})", two_phones},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "NIP [nip], tel. [phone #1] lub [phone #2]"})",
         "tool error: [nip] " + no_number},
        {"revise_proposal", R"({"id": 1, "why": "Mam numery [phone] i [phone]"})", two_phones},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. [phone #3]."})",
         "tool error: [phone #3] is not in this proposal, which shows [phone #1] and [phone #2]; write one of those, "
         "type the number again, or leave it out."},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. [phone 7]."})", "tool error: [phone 7] is not known to Velmora."},
        // A ticket's labels stand for values hidden from the agent.
        {"propose_comment", R"({"issueId": 102, "text": "Zaloguj się hasłem [password].", "why": "w"})",
         "tool error: [password] " + hidden},
        {"propose_note", R"({"issueId": 103, "text": "x", "why": "Token [secret: GitHub token]"})",
         "tool error: [secret: GitHub token] " + hidden},
        {"propose_comment", R"({"issueId": 104, "text": "[credentials] albo [secret]", "why": "w"})",
         "tool error: [credentials] " + hidden},
        {"propose_issue", R"({"projectId": 1, "title": "Pisz na [email]", "why": "w"})",
         "tool error: [email] stands for an address hidden from you; ask the user for it, or leave it out."},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Hasło [password]."})", two_passwords},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Hasło Zima2024x lub [password]."})", two_passwords},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Token [secret: GitLab token]."})",
         "tool error: [secret: GitLab token] " + hidden},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Pisz na [email #1] albo [email #2]."})",
         "tool error: [email #2] is not in this proposal, which shows only [email #1]; write one of those, type the "
         "address again, or leave it out."},
        {"revise_proposal", R"({"id": 2, "why": "Hasło [password]"})", two_passwords},
    };
    session.run(steps);
    EXPECT_EQ(testing_session::read(session.shared() / "proposals.json"), before);
}

// Texts stored before the agent's wording was kept, or with a "[phone]" an earlier build stored
// as written: what the agent is shown is what its placeholders are read against.
TEST(ReviseProposal, StoredTextsOfEarlierBuildsAreReadAsTheyAreShown) {
    Session session;
    fixture(session);
    testing_session::write(session.shared() / "proposals.json",
                           R"({"next": 5, "list": [)"
                           R"({)" + header(1, 101, "w") + R"(, "kind": "comment", "text": "Tel. 698 552 702"},)"
                           R"({)" + header(2, 102, "w") + R"(, "kind": "note", "text": "Tel. 698 552 702 i [phone]",)"
                           R"( "masked": {"text": "Tel. 698 552 702 i [phone]", "why": "w"}},)"
                           R"({)" + header(3, 103, "w") + R"(, "kind": "comment", "text": "Tel. 698 552 702, hasło Zima2024x"},)"
                           R"({)" + header(4, 104, "w") + R"(, "kind": "note", "text": "Hasło [password] albo hasło Zima2024x",)"
                           R"( "masked": {"text": "Hasło [password] albo hasło Zima2024x", "why": "w"}}]})");
    const auto outcomes = session.calls({
        {"proposals", "{}"},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "Tel. [phone], pilne."})"},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Tel. [phone] i [phone]."})"},
        {"revise_proposal", R"({"id": 2, "why": "w", "text": "Tel. 601 234 567."})"},
        {"revise_proposal", R"({"id": 3, "why": "w", "text": "Hasło [password], tel. [phone]."})"},
        {"revise_proposal", R"({"id": 4, "why": "w", "text": "Hasło [password] albo [password]."})"},
    });
    EXPECT_EQ(shown(outcomes[0], 1, "text"), "Tel. [phone #1]");
    EXPECT_EQ(shown(outcomes[0], 2, "text"), "Tel. [phone #1] i [phone]");
    EXPECT_EQ(shown(outcomes[0], 3, "text"), "Tel. [phone #1], hasło [password #1]");
    EXPECT_EQ(shown(outcomes[0], 4, "text"), "Hasło [password] albo hasło [password #1]");
    EXPECT_TRUE(outcomes[1].starts_with("value ")) << outcomes[1];
    EXPECT_EQ(stored(session, 1, "text"), "Tel. 698 552 702, pilne.");
    EXPECT_EQ(outcomes[2], "tool error: [phone] stands for a number typed earlier; write the number again, or leave it out.");
    EXPECT_TRUE(outcomes[3].starts_with("value ")) << outcomes[3];
    EXPECT_EQ(stored(session, 2, "text"), "Tel. 601 234 567.");
    EXPECT_TRUE(outcomes[4].starts_with("value ")) << outcomes[4];
    EXPECT_EQ(stored(session, 3, "text"), "Hasło Zima2024x, tel. 698 552 702.");
    EXPECT_EQ(outcomes[5], "tool error: [password] stands for a value typed earlier; write the value again, or leave it out.");
}

// Anna Nowak (5, Person-7) signs in as "anowak"; Piotr Zieliński (6, Person-8) is on the team
// without a login Velmora knows.
void login_fixture(Session& session, std::string_view tickets) {
    testing_session::write(session.data() / "team.json",
                           R"({"projects": [1], "people": [{"id": 5, "name": "Anna Nowak", "login": "anowak"},)"
                           R"( {"id": 6, "name": "Piotr Zieliński", "login": ""}]})");
    testing_session::write(session.data() / "pseudonyms.json", R"({"next": 10, "ids": {"5": 7, "6": 8}})");
    testing_proposing::cache(session, tickets);
}

// A login the agent types is echoed as its owner's token; a revision from the echo gets the login
// back in each place a login goes, never the person's name.
TEST(ReviseProposal, ALoginComesBackAsTheLoginInEachPlaceALoginGoes) {
    struct Case {
        std::string typed;
        std::string echo;
        std::string stored;  // after a revision that sends the echo back
    };
    const std::vector<Case> cases = {
        {"ssh anowak@idp01", "ssh Person-7@idp01", "ssh anowak@idp01"},
        {"Klucz w /home/anowak/certs", "Klucz w /home/Person-7/certs", "Klucz w /home/anowak/certs"},
        {"Pulpit: C:\\Users\\anowak\\Desktop", "Pulpit: C:\\Users\\Person-7\\Desktop", "Pulpit: C:\\Users\\anowak\\Desktop"},
        {"git clone git@github.com:anowak/portal.git", "git clone git@github.com:Person-7/portal.git",
         "git clone git@github.com:anowak/portal.git"},
        {"Repo https://github.com/anowak/portal", "Repo https://github.com/Person-7/portal",
         "Repo https://github.com/anowak/portal"},
        {"login anowak, hasło w sejfie", "login Person-7, hasło w sejfie", "login anowak, hasło w sejfie"},
        {"user: anowak", "user: Person-7", "user: anowak"},
        {"ssh -l anowak idp01", "ssh -l Person-7 idp01", "ssh -l anowak idp01"},
        {"sudo -u anowak ls", "sudo -u Person-7 ls", "sudo -u anowak ls"},
        // Glued to a one-letter option, after a long option and the words for an account.
        {"mysql -uanowak -h db01", "mysql -uPerson-7 -h db01", "mysql -uanowak -h db01"},
        {"ssh -lanowak idp01", "ssh -lPerson-7 idp01", "ssh -lanowak idp01"},
        {"Sprawdź: mysql --user=anowak teraz.", "Sprawdź: mysql --user=Person-7 teraz.",
         "Sprawdź: mysql --user=anowak teraz."},
        {"konto anowak ma sudo; --user anowak", "konto Person-7 ma sudo; --user Person-7",
         "konto anowak ma sudo; --user anowak"},
        {"username: anowak, użytkownik anowak", "username: Person-7, użytkownik Person-7",
         "username: anowak, użytkownik anowak"},
        {"su - anowak; chown anowak:anowak plik; ls ~anowak/.ssh", "su - Person-7; chown Person-7:Person-7 plik; ls ~Person-7/.ssh",
         "su - anowak; chown anowak:anowak plik; ls ~anowak/.ssh"},
        // The name stays as written; the login in brackets after it is the login.
        {"Ania (anowak) ma dostęp", "Person-7 (Person-7) ma dostęp", "Ania (anowak) ma dostęp"},
        {"Dostęp: z Anią", "Dostęp: z Person-7", "Dostęp: z Anią"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Session session;
        login_fixture(session, testing_session::tickets(101, 1));
        const auto outcomes = session.calls({
            {"propose_note", fmt::format(R"({{"issueId": 101, "text": {}, "why": "w"}})", json::dump(json::Value(c.typed)))},
            {"proposals", "{}"},
            {"revise_proposal", revision("text", c.echo)},
        });
        EXPECT_EQ(shown(outcomes[1], 1, "text"), c.echo);
        EXPECT_TRUE(outcomes[2].starts_with("value ")) << outcomes[2];
        EXPECT_EQ(stored(session, 1, "text"), c.stored);
    }
}

// A command quoted from a ticket is stored as the ticket holds it, wherever the ticket holds it:
// the subject, a paragraph's lines, a preformatted block, a list item.
TEST(ReviseProposal, ALoginQuotedFromATicketIsStoredAsTheTicketHoldsIt) {
    struct Case {
        std::string subject;
        std::string description;  // HTML, as the cache holds it
        std::string shown;        // what the ticket shows, which the agent quotes
        std::string stored;
    };
    const std::vector<Case> cases = {
        {"Certyfikat: ssh anowak@idp01, potem /home/anowak/certs", "",
         "ssh Person-7@idp01, potem /home/Person-7/certs", "ssh anowak@idp01, potem /home/anowak/certs"},
        {"Certyfikat", "<p>Najpierw:<br>ssh -l anowak idp01<br>sudo -u anowak ls</p>",
         "ssh -l Person-7 idp01", "ssh -l anowak idp01"},
        {"Certyfikat", "<pre>cd C:\\\\Users\\\\anowak\\\\certs\\ngit clone git@github.com:anowak/portal.git</pre>",
         "git clone git@github.com:Person-7/portal.git", "git clone git@github.com:anowak/portal.git"},
        {"Certyfikat", "<ul><li>login anowak</li><li>Ania (anowak) ma klucz</li></ul>",
         "Person-7 (Person-7) ma klucz", "Anna (anowak) ma klucz"},
        {"Baza", "<pre>mysql -uanowak -h db01\\nkonto anowak ma sudo; --user=anowak</pre>",
         "konto Person-7 ma sudo; --user=Person-7", "konto anowak ma sudo; --user=anowak"},
        {"Baza", "<p>Najpierw:<br>mysql -uanowak -h db01</p>", "mysql -uPerson-7 -h db01", "mysql -uanowak -h db01"},
        {"Baza", "<p>Połącz: <code>psql -Uanowak</code></p>", "psql -UPerson-7", "psql -Uanowak"},
        {"Baza", "<ul><li>su - anowak</li><li>chown anowak:anowak plik</li></ul>", "chown Person-7:Person-7 plik",
         "chown anowak:anowak plik"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Session session;
        const std::string description =
            c.description.empty() ? "" : fmt::format(R"("description": "{}")", c.description);
        login_fixture(session, testing_proposing::ticket(101, c.subject, description));
        const auto outcomes = session.calls({
            {"ticket", R"({"id": 101})"},
            {"propose_comment", fmt::format(R"({{"issueId": 101, "text": {}, "why": "Person-7 prosiła"}})",
                                            json::dump(json::Value("Zrobione: " + c.shown)))},
        });
        EXPECT_NE(outcomes[0].find(c.shown), std::string::npos) << outcomes[0];
        EXPECT_TRUE(outcomes[1].starts_with("value ")) << outcomes[1];
        EXPECT_EQ(stored(session, 1, "text"), "Zrobione: " + c.stored);
        EXPECT_EQ(stored(session, 1, "why"), "Anna prosiła");
    }
}

// Where the person has no login Velmora knows, a login's place is refused and says so, in a new
// proposal and in a revision alike; a name's place is not.
TEST(ReviseProposal, ALoginPlaceOfSomebodyWithoutALoginIsRefused) {
    Session session;
    login_fixture(session, testing_session::tickets(101, 2));
    const std::string loginless =
        "tool error: Person-8 stands where a login goes, and Velmora knows no login for this person: write the login "
        "itself, or leave it out.";
    const auto outcomes = session.calls({
        {"propose_comment", R"({"issueId": 101, "text": "Ask Person-8 for access", "why": "w"})"},
        {"propose_comment", R"({"issueId": 102, "text": "ssh Person-8@idp01", "why": "w"})"},
        {"propose_note", R"({"issueId": 102, "text": "Klucz w /home/Person-8/.ssh", "why": "w"})"},
        {"revise_proposal", R"({"id": 1, "why": "w", "text": "login Person-8"})"},
    });
    EXPECT_TRUE(outcomes[0].starts_with("value ")) << outcomes[0];
    EXPECT_EQ(stored(session, 1, "text"), "Ask Piotr for access");
    EXPECT_EQ(outcomes[1], loginless);
    EXPECT_EQ(outcomes[2], loginless);
    EXPECT_EQ(outcomes[3], loginless);
    EXPECT_EQ(testing_session::ids(session), "1 ");
}

}  // namespace from_the_echo

}  // namespace
