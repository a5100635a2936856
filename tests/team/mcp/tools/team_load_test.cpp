// team_load through the request handler on a fixed clock (Wednesday 11 June 2025, 10:00 in
// Warsaw): Anna holds one open ticket and held two on each of the five working days before;
// Piotr holds one and has nothing recorded.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "helpers/temp_dir.h"
#include "team/mcp/process.h"

namespace team_mcp_tools_team_load_test {

// Opening the stream truncates, so a second write to the same path replaces the file whole, which
// the tests use to change one input between calls. The temporary stream closes at the end of the
// statement, so the bytes are on file before the next call reads them.
void write(const std::filesystem::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Returns one member of the cache's issues object, key included, with no braces around it, so
// callers join several with commas. Status 1 is the one listed in openStatusIds, so a ticket made
// here counts as open. The assignee's name is just "x": the names expected in the answers have to
// come from elsewhere, by id.
std::string ticket(std::uint64_t id, std::uint64_t assignee) {
    return fmt::format(
        R"("{0}": {{"id": {0}, "project": {{"id": 1, "name": "Web"}}, "tracker": {{"id": 1, "name": "Task"}},)"
        R"( "status": {{"id": 1, "name": "New"}}, "priority": {{"id": 2, "name": "Normal"}},)"
        R"( "author": {{"id": 7, "name": "Anna Nowak"}}, "assigned_to": {{"id": {1}, "name": "x"}}, "subject": "Ticket {0}",)"
        R"( "created_on": "2025-05-05T10:00:00Z", "updated_on": "2025-05-05T10:00:00Z"}})",
        id, assignee);
}

// One pending entry for the list in proposals.json. It names the ticket and the receiver by id, so
// whether it adds to the receiver's load depends on who holds that ticket in cache.json.
std::string hand_off(std::uint64_t id, std::uint64_t ticket, std::uint64_t to) {
    return fmt::format(R"({{"id": {}, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": {}, "subject": "T",)"
                       R"( "why": "w", "kind": "handOff", "assigneeId": {}, "assignee": "x", "statusId": null, "status": null,)"
                       R"( "note": null}})",
                       id, ticket, to);
}

// Members are destroyed in reverse order, so the server goes before the directories it reads and
// the time zone goes last. One server answers all calls of a test, and files rewritten in between
// must show in its next answer.
struct Fixture {
    testing_clock::Zone zone{testing_clock::kWarsaw};
    testing_files::TempDir data;
    testing_files::TempDir shared;
    mcp::Process server;

    Fixture() {
        server.data_dir = data.path();
        server.shared_dir = shared.path();
        // Ten o'clock in Warsaw in June is 08:00 UTC, the same instant as the cache's fetchedAt.
        server.clock = [] { return testing_clock::local("2025-06-11T10:00:00").instant; };
        write(shared / "instance.json", R"({"url": "https://tickets.example.com", "kind": "redmine"})");
        // Piotr stands first here while the answers list Anna first, so the expected order is not
        // simply that of the file.
        write(data / "team.json", R"({"people": [{"id": 8, "name": "Piotr Zielinski", "login": "pzielinski"},)"
                                  R"( {"id": 7, "name": "Anna Nowak", "login": "anowak"}]})");
        write(data / "agents.json", R"({"level": "full"})");
        // Ewa (30) is in the lookups but not on the team and holds no ticket, so she has a name to
        // show once a test records a load for her.
        write(data / "cache.json",
              fmt::format(R"({{"baseUrl": "https://tickets.example.com", "fetchedAt": "2025-06-11T08:00:00Z", "openStatusIds": [1],)"
                          R"( "lookups": {{"users": {{"7": "Anna Nowak", "8": "Piotr Zielinski", "30": "Ewa Lis"}}}},)"
                          R"( "issues": {{{}, {}}}}})",
                          ticket(401, 7), ticket(402, 8)));
        // Wednesday 4 to Tuesday 10 June without the weekend: exactly the five working days a
        // usual load needs. Today, the 11th, is not recorded.
        loads(R"("2025-06-04": {"7": 2}, "2025-06-05": {"7": 2}, "2025-06-06": {"7": 2}, "2025-06-09": {"7": 2}, "2025-06-10": {"7": 2})");
    }

    void loads(std::string_view days) { write(data / "loads.json", fmt::format(R"({{"version": 1, "days": {{{}}}}})", days)); }

    // Folds every outcome into one string to compare: a protocol error gives its message, a
    // successful call its structured content, and a result without structured content the text of
    // its first item. The arguments are pasted in as raw JSON. The error must be looked for first,
    // since a reply that carries one has no result to dereference.
    std::string call(std::string_view arguments) {
        const auto line = server.reply(fmt::format(
            R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"team_load","arguments":{}}}}})", arguments));
        const auto answer = json::parse(line.value_or(""));
        if (!answer) return "unreadable";
        if (const json::Value* error = answer->find("error")) return error->find("message")->as_string();
        const json::Value& result = *answer->find("result");
        if (const json::Value* content = result.find("structuredContent")) return json::dump(*content);
        return result.find("content")->as_array()[0].find("text")->as_string();
    }
};

// Only the start of an answer, ending in a comma: what is appended has to close the object.
constexpr std::string_view kFetched = R"({"fetchedAt":"2025-06-11T08:00:00Z",)";
const std::string kPiotrNeeds =
    R"({"personId":8,"person":"Piotr Zielinski","note":"usual load needs 5 recorded working days; 0 so far","room":null})";

TEST(TeamLoad, Answers) {
    Fixture f;
    EXPECT_EQ(f.call("{}"), std::string(kFetched) + R"("people":[{"personId":7,"person":"Anna Nowak","room":true},)" + kPiotrNeeds + "]}");
    // One open ticket against a usual of 2 leaves room. Asked for alone, a person also gets now,
    // usual and overloaded, which the list leaves out.
    EXPECT_EQ(f.call(R"({"personId":7})"),
              R"({"personId":7,"person":"Anna Nowak","now":1,"usual":2,"overloaded":false,"room":true,"fetchedAt":"2025-06-11T08:00:00Z"})");
    EXPECT_EQ(f.call(R"({"personId":8})"),
              R"({"personId":8,"person":"Piotr Zielinski","now":1,"usual":null,"overloaded":null,"room":null,)"
              R"("note":"usual load needs 5 recorded working days; 0 so far","fetchedAt":"2025-06-11T08:00:00Z"})");
    EXPECT_EQ(f.call(R"({"personId":99})"), "team_load covers the people on the team; for someone else, call person.");
    EXPECT_EQ(f.call(R"({"personId":"7"})"), "Use the Person-<number> id from the read tools.");
    EXPECT_EQ(f.call(R"({"who":7})"), "Invalid params: unknown field `who`, expected `personId`");

    // Someone recorded only in loads.json is listed, also when asked for.
    f.loads(R"("2025-06-10": {"7": 2, "30": 4})");
    // With one recorded day Anna falls below the five needed, so the room she had above turns
    // null.
    EXPECT_EQ(f.call("{}"), std::string(kFetched) +
                                R"("people":[{"personId":7,"person":"Anna Nowak","note":"usual load needs 5 recorded working days; 1 so far","room":null},)" +
                                kPiotrNeeds + R"(,{"personId":30,"person":"Ewa Lis","note":"usual load needs 5 recorded working days; 1 so far","room":null}]})");
    // Unlike 99 above, 30 is answered although off the team, because loads.json names her. She
    // holds no ticket, so now is 0.
    EXPECT_EQ(f.call(R"({"personId":30})"),
              R"({"personId":30,"person":"Ewa Lis","now":0,"usual":null,"overloaded":null,"room":null,)"
              R"("note":"usual load needs 5 recorded working days; 1 so far","fetchedAt":"2025-06-11T08:00:00Z"})");
}

// A valid file of many days, each naming another person: the figures come from one walk over the
// file, not one per person.
TEST(TeamLoad, ManyPeopleOnManyDays) {
    Fixture f;
    std::string days;
    const std::chrono::sys_days first{std::chrono::year{1970} / 1 / 1};
    // Day n names person 100000 + n alone. The last, n = 19999, is 2024-10-03, before the five
    // June days added below, so no date is given twice.
    for (int n = 0; n < 20000; ++n) {
        const std::chrono::year_month_day date{first + std::chrono::days{n}};
        days += fmt::format(R"("{:04}-{:02}-{:02}": {{"{}": 3}}, )", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                            static_cast<unsigned>(date.day()), 100000 + n);
    }
    f.loads(days + R"("2025-06-04": {"7": 2}, "2025-06-05": {"7": 2}, "2025-06-06": {"7": 2}, "2025-06-09": {"7": 2}, "2025-06-10": {"7": 2})");
    EXPECT_EQ(f.call(R"({"personId":7})"),
              R"({"personId":7,"person":"Anna Nowak","now":1,"usual":2,"overloaded":false,"room":true,"fetchedAt":"2025-06-11T08:00:00Z"})");
    // No lookup names this id, so the answer falls back to "user #" and the number. Their single
    // day in 1970 still counts as recorded.
    EXPECT_EQ(f.call(R"({"personId":100000})"),
              R"({"personId":100000,"person":"user #100000","now":0,"usual":null,"overloaded":null,"room":null,)"
              R"("note":"usual load needs 5 recorded working days; 1 so far","fetchedAt":"2025-06-11T08:00:00Z"})");
    const auto listed = json::parse(f.call("{}"));
    ASSERT_TRUE(listed.ok());
    // The 20000 recorded people, plus Anna and Piotr from the team.
    EXPECT_EQ(listed->find("people")->as_array().size(), 20002u);
}

TEST(TeamLoad, PendingHandOffsTakeRoom) {
    Fixture f;
    // One of Anna's own tickets to her does not count; Piotr's ticket to her does.
    write(f.shared / "proposals.json", fmt::format(R"({{"next": 3, "list": [{}]}})", hand_off(1, 401, 7)));
    EXPECT_EQ(f.call(R"({"personId":7})").find(R"("room":true)") != std::string::npos, true);
    write(f.shared / "proposals.json", fmt::format(R"({{"next": 3, "list": [{}, {}]}})", hand_off(1, 401, 7), hand_off(2, 402, 7)));
    // Anna's one ticket and the pending 402 make 2, which reaches her usual 2, so the room is
    // gone. The figures now and overloaded stay as they were, since the hand-off is only proposed.
    EXPECT_EQ(f.call(R"({"personId":7})"),
              R"({"personId":7,"person":"Anna Nowak","now":1,"usual":2,"overloaded":false,"room":false,"fetchedAt":"2025-06-11T08:00:00Z"})");
    // An unreadable proposals file fails the call, whoever is pending.
    write(f.shared / "proposals.json", "{");
    const std::string failed = f.call("{}");
    EXPECT_TRUE(failed.starts_with("The proposals file can't be read: ")) << failed;
}

TEST(TeamLoad, HistoryFillsAndNotes) {
    Fixture f;
    // Velmora read the history: the note says when usual comes.
    write(f.data / "history.json", R"({"version": 1, "fetched_on": "2025-06-11"})");
    // The history names no people here, so nothing is rebuilt for Piotr and only his note changes.
    // Anna has her five days and is answered as before.
    EXPECT_EQ(f.call("{}"), std::string(kFetched) + R"("people":[{"personId":7,"person":"Anna Nowak","room":true},)" +
                                R"({"personId":8,"person":"Piotr Zielinski","note":"usual comes with the next working day's read","room":null}]})");
    // Covering Piotr, it rebuilds his last 20 working days from the ticket he holds; Anna's five
    // recorded days stand.
    write(f.data / "history.json", R"({"version": 1, "fetched_on": "2025-06-11", "people": [7, 8]})");
    // Ticket 402 dates from 5 May, before those 20 days begin, so each day counts 1 and the usual
    // is 1. Holding 1 is not above that, so he is not overloaded, but it is not below it either,
    // so there is no room.
    EXPECT_EQ(f.call(R"({"personId":8})"),
              R"({"personId":8,"person":"Piotr Zielinski","now":1,"usual":1,"overloaded":false,"room":false,"fetchedAt":"2025-06-11T08:00:00Z"})");
    // Rebuilt from ticket 401 alone, her days would count 1 each; a usual of 2 shows the recorded
    // ones were kept.
    EXPECT_EQ(f.call(R"({"personId":7})").find(R"("usual":2)") != std::string::npos, true);
    // A history file with a key twice counts as none.
    write(f.data / "history.json", R"({"version": 1, "fetched_on": "2025-06-11", "people": [8], "people": [8]})");
    EXPECT_EQ(f.call(R"({"personId":8})").find("needs 5 recorded working days; 0 so far") != std::string::npos, true);
}

TEST(TeamLoad, MaskedPeople) {
    Fixture f;
    write(f.data / "agents.json", R"({"level": "noPeople"})");
    const std::string answer = f.call("{}");
    EXPECT_EQ(answer.find("Anna"), std::string::npos) << answer;
    EXPECT_EQ(answer.find("Piotr"), std::string::npos) << answer;
    // The token has the right form but was never handed out, so the refusal differs from the one
    // for "7" above.
    EXPECT_EQ(f.call(R"({"personId":"Person-77"})"), "Person-77 is not known to Velmora.");
}

}  // namespace
