// The proposal tools and proposals.json through the executable: a file that cannot be read or
// written refuses every tool and keeps its bytes, what a newer Velmora wrote survives, the limit
// of pending proposals, a held lock waited for, four processes proposing at once, and a ticket
// that only an on-demand fetch can give.
#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>
#include <thread>

#include "core/shared_file.h"
#include "support/tickets.h"
#include "team/mcp/tools/session.h"
#include "team/mcp/velmora.h"

namespace team_mcp_tools_proposal_files_test {

using namespace std::chrono_literals;
using testing_session::Session;
using testing_session::tickets;

// One call of each tool on ticket 101, each able to reach the store.
std::vector<std::pair<std::string, std::string>> every_tool() {
    return {
        {"propose_comment", R"({"issueId":101,"text":"t","why":"w"})"},
        {"propose_note", R"({"issueId":101,"text":"t","why":"w"})"},
        {"propose_quiet", R"({"issueId":101,"why":"w"})"},
        {"propose_reminder", R"({"issueId":101,"at":"2099-01-01T09:00","why":"w"})"},
        {"propose_log_time", R"({"issueId":101,"hours":1,"why":"w"})"},
        {"propose_log_time", R"({"issueId":101,"hours":1,"spentOn":"next-free","why":"w"})"},
    };
}

TEST(ProposalFiles, ACorruptFileRefusesEveryToolAndKeepsItsBytes) {
    Session session;
    session.cache(tickets(101, 1));
    const std::string corrupt = R"({"next": 3, "list": [)";
    testing_session::write(session.shared() / "proposals.json", corrupt);
    for (const std::string& outcome : session.calls(every_tool())) {
        EXPECT_TRUE(outcome.starts_with("tool error: The proposals file can't be read: ")) << outcome;
    }
    EXPECT_EQ(testing_session::read(session.shared() / "proposals.json"), corrupt);
}

TEST(ProposalFiles, ALockThatCannotBeTakenIsTheUnwritableTextForEveryTool) {
    Session session;
    session.cache(tickets(101, 1));
    // A coming week with room, so that next-free too gets as far as the store.
    testing_session::write(session.data() / "my_week.json",
                           R"({"monday":"2025-06-09","updatedAt":"2025-06-11T08:00:00+02:00","usualDay":8,"days":[]})");
    std::filesystem::create_directory(session.shared() / "proposals.lock");
    for (const std::string& outcome : session.calls(every_tool())) {
        EXPECT_EQ(outcome, "tool error: The proposals file can't be written: Is a directory");
    }
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
}

// A pipe or a link planted where a lock or a written file should be: the call is refused at once
// with the file's own can't-be-written text instead of waiting for ever on the pipe, the next call
// is answered as usual, and nothing is created where a link points.
TEST(ProposalFiles, APipeOrALinkInPlaceOfALockOrAWrittenFileIsRefusedAtOnce) {
    namespace fs = std::filesystem;
    using Plant = void (*)(const Session&, const fs::path&);
    struct Case {
        std::string what;
        Plant plant;
        std::pair<std::string, std::string> call;
        std::string refusal;
    };
    const std::pair<std::string, std::string> comment{"propose_comment", R"({"issueId":101,"text":"t","why":"w"})"};
    const std::pair<std::string, std::string> fetch{"ticket", R"({"id":999})"};
    const std::string unwritable = "tool error: The proposals file can't be written: not a regular file";
    const std::vector<Case> cases = {
        {"pipe at proposals.lock",
         [](const Session& s, const fs::path&) { ::mkfifo((s.shared() / "proposals.lock").c_str(), 0600); }, comment,
         unwritable},
        {"link at proposals.lock",
         [](const Session& s, const fs::path& away) { fs::create_symlink(away / "x.lock", s.shared() / "proposals.lock"); },
         comment, unwritable},
        {"link at proposals.json",
         [](const Session& s, const fs::path& away) { fs::create_symlink(away / "p.json", s.shared() / "proposals.json"); },
         comment, unwritable},
        {"pipe at pseudonyms.lock",
         [](const Session& s, const fs::path&) { ::mkfifo((s.data() / "pseudonyms.lock").c_str(), 0600); }, comment,
         "tool error: Velmora could not save its pseudonyms: pseudonyms.lock: not a regular file"},
        {"pipe at fetch-requests.lock",
         [](const Session& s, const fs::path&) { ::mkfifo((s.shared() / "fetch-requests.lock").c_str(), 0600); }, fetch,
         "tool error: The fetch requests file can't be saved: not a regular file"},
        {"link at fetch-requests.json",
         [](const Session& s, const fs::path& away) {
             fs::create_symlink(away / "f.json", s.shared() / "fetch-requests.json");
         },
         fetch, "tool error: The fetch requests file can't be saved: not a regular file"},
    };
    for (const Case& c : cases) {
        Session session;
        session.cache(tickets(101, 1));
        const ScratchDir away;
        c.plant(session, away.path());
        const auto outcomes = session.calls({c.call, {"my_notes", "{}"}});
        EXPECT_EQ(outcomes[0], c.refusal) << c.what;
        EXPECT_NE(outcomes[1], "no answer") << c.what;
        EXPECT_TRUE(fs::is_empty(away.path())) << c.what;
    }
}

// A refusal before the store neither creates proposals.json nor touches an existing one.
TEST(ProposalFiles, ARefusalBeforeTheStoreLeavesTheFileAlone) {
    Session session;
    session.cache(tickets(101, 1));
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"propose_comment", R"({"issueId":101,"text":" ","why":"w"})"},
        {"propose_note", R"({"issueId":101,"text":"t","why":"Person-99"})"},
        {"propose_quiet", R"({"issueId":101,"why":""})"},
        {"propose_reminder", R"({"issueId":101,"at":"2020-01-01T09:00","why":"w"})"},
        {"propose_log_time", R"({"issueId":101,"hours":25,"why":"w"})"},
    };
    for (const std::string& outcome : session.calls(refused)) EXPECT_TRUE(outcome.starts_with("tool error: ")) << outcome;
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.lock"));

    const std::string saved = R"({ "next": 4, "list": [] })";
    testing_session::write(session.shared() / "proposals.json", saved);
    const auto before = std::filesystem::last_write_time(session.shared() / "proposals.json");
    session.calls(refused);
    EXPECT_EQ(testing_session::read(session.shared() / "proposals.json"), saved);
    EXPECT_EQ(std::filesystem::last_write_time(session.shared() / "proposals.json"), before);
}

TEST(ProposalFiles, NewerEntriesAndUnknownMembersSurviveAdds) {
    Session session;
    session.cache(tickets(101, 1));
    testing_session::write(session.shared() / "proposals.json",
                           R"({"next": 8, "list": [{"id": 7, "createdAt": "2025-06-11T08:00:00Z", "source": "agent", "issueId": 101,)"
                           R"( "subject": "s", "why": "w", "kind": "teleport", "to": "Mars"}], "future": {"a": 1}})");
    EXPECT_EQ(session.call("propose_quiet", R"({"issueId":101,"why":"w"})"),
              R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":8,"replaced":false,"message":"Waiting for the user in Velmora."})");
    auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    ASSERT_TRUE(file);
    EXPECT_EQ(json::dump(*file->find("next")), "9");
    EXPECT_EQ(json::dump(*file->find("future")), R"({"a":1})");
    const auto& list = file->find("list")->as_array();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(json::dump(list[1]), R"({"id":7,"createdAt":"2025-06-11T08:00:00Z","source":"agent","issueId":101,)"
                                   R"("subject":"s","why":"w","kind":"teleport","to":"Mars"})");
}

TEST(ProposalFiles, FiftyPendingRefuseANewSlotAndTakeAReplacement) {
    Session session;
    session.cache(tickets(101, 51));
    std::vector<std::pair<std::string, std::string>> calls;
    for (int id = 101; id < 151; ++id) calls.emplace_back("propose_quiet", fmt::format(R"({{"issueId":{},"why":"w"}})", id));
    calls.emplace_back("propose_quiet", R"({"issueId":151,"why":"w"})");
    calls.emplace_back("propose_quiet", R"({"issueId":120,"why":"again"})");
    const auto outcomes = session.calls(calls);
    EXPECT_EQ(outcomes[50], "tool error: too many pending proposals (50); ask the user to review them in Velmora");
    EXPECT_EQ(outcomes[51],
              R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":51,"replaced":true,"message":"Waiting for the user in Velmora."})");
}

TEST(ProposalFiles, ACallWaitsWhileTheLockIsHeldThenStores) {
    Session session;
    session.cache(tickets(101, 1));
    auto held = std::make_optional(shared::locked(session.shared(), "proposals"));
    ASSERT_TRUE(*held);
    std::string outcome;
    std::thread call([&] { outcome = session.call("propose_quiet", R"({"issueId":101,"why":"w"})"); });
    std::this_thread::sleep_for(800ms);
    EXPECT_FALSE(std::filesystem::exists(session.shared() / "proposals.json"));
    held.reset();
    call.join();
    EXPECT_TRUE(outcome.starts_with(R"(value {"fetchedAt":"2025-06-11T08:00:00Z","id":1,)")) << outcome;
}

TEST(ProposalFiles, FourProcessesProposingAtOnceLoseNothing) {
    Session session;
    session.cache(tickets(1, 40));
    std::vector<std::vector<std::string>> outcomes(4);
    std::vector<std::thread> processes;
    for (int process = 0; process < 4; ++process) {
        processes.emplace_back([&, process] {
            std::vector<std::pair<std::string, std::string>> calls;
            for (int i = 0; i < 10; ++i) {
                calls.emplace_back("propose_comment", fmt::format(R"({{"issueId":{},"text":"t","why":"w"}})", process * 10 + i + 1));
            }
            outcomes[process] = session.calls(calls);
        });
    }
    for (std::thread& process : processes) process.join();
    for (const auto& each : outcomes) {
        for (const std::string& outcome : each) EXPECT_TRUE(outcome.starts_with("value ")) << outcome;
    }
    auto file = json::parse(testing_session::read(session.shared() / "proposals.json"));
    ASSERT_TRUE(file);
    std::set<std::uint64_t> ids;
    std::set<std::uint64_t> issues;
    for (const json::Value& entry : file->find("list")->as_array()) {
        ids.insert(entry.find("id")->as_u64());
        issues.insert(entry.find("issueId")->as_u64());
    }
    EXPECT_EQ(file->find("list")->as_array().size(), 40u);
    EXPECT_EQ(ids.size(), 40u);
    EXPECT_EQ(issues.size(), 40u);
    EXPECT_EQ(json::dump(*file->find("next")), "41");
    for (const auto& entry : std::filesystem::directory_iterator(session.shared())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "proposals.json" || name == "proposals.lock" || name == "instance.json") << name;
    }
}

// Under a file-size limit (ulimit -f) a write that would pass it is refused with the write's own
// error, as a full disk is: the process lives on with the client's connection, and the file it was
// replacing keeps its bytes, with no temporary file left beside it.
TEST(ProposalFiles, AFileSizeLimitRefusesTheWriteAndTheConnectionStays) {
    namespace fs = std::filesystem;
    struct Case {
        std::string what;
        fs::path file;                 // relative to the session's directory
        std::string first_call;        // made without the limit, to lay the file; none when empty
        std::pair<std::string, std::string> call;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"proposals.json grows past the limit", "shared/proposals.json", R"({"issueId":101,"text":"t","why":"w"})",
         {"propose_comment", R"({"issueId":101,"text":"A longer text than the first proposal's","why":"w"})"},
         "The proposals file can't be written: File too large"},
        {"the pseudonyms are written afresh", "data/pseudonyms.json", "", {"ticket", R"({"id":101})"},
         "Velmora could not save its pseudonyms: pseudonyms.high: File too large"},
    };
    for (const Case& c : cases) {
        Session session;
        session.cache(tickets(101, 1));
        if (!c.first_call.empty()) {
            ASSERT_TRUE(session.call("propose_comment", c.first_call).starts_with("value ")) << c.what;
        }
        const fs::path file = session.data().parent_path() / c.file;
        const bool existed = fs::exists(file);
        const std::string before = existed ? testing_session::read(file) : "";
        Child::Options options = session.options();
        options.file_size_limit = std::max<std::size_t>(before.size(), 1);
        Child child(VX_MCP_EXE, options);
        child.write(fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                c.call.first, c.call.second) +
                    "\n" R"({"jsonrpc":"2.0","id":2,"method":"ping"})" "\n");
        const std::optional<std::string> refused = child.read_line(60);
        const std::optional<std::string> pong = child.read_line(60);
        child.close_input();
        EXPECT_EQ(child.wait(), 0) << c.what << ": " << child.errors();
        ASSERT_TRUE(refused) << c.what;
        const auto answer = json::parse(*refused);
        ASSERT_TRUE(answer && answer->find("result")) << c.what << ": " << *refused;
        const json::Value& result = *answer->find("result");
        EXPECT_TRUE(result.find("isError") != nullptr && result.find("isError")->as_bool()) << c.what << ": " << *refused;
        EXPECT_EQ(result.find("content")->as_array().front().find("text")->as_string(), c.refusal) << c.what;
        EXPECT_EQ(pong, R"({"jsonrpc":"2.0","id":2,"result":{}})") << c.what;
        EXPECT_EQ(fs::exists(file), existed) << c.what;
        EXPECT_EQ(existed ? testing_session::read(file) : "", before) << c.what;
        for (const fs::path& dir : {session.data(), session.shared()}) {
            for (const auto& entry : fs::directory_iterator(dir)) {
                EXPECT_NE(entry.path().extension(), ".tmp") << c.what << ": " << entry.path();
            }
        }
    }
}

// A ticket outside the cache is waited for: fetched by Velmora meanwhile, it takes a proposal; with
// nobody taking the request, the lookup's message after the wait, and nothing stored.
TEST(ProposalFiles, ATicketFetchedOnDemandTakesAProposalOneNeverFetchedNothing) {
    using testing_velmora::cache_json;
    using testing_velmora::clock_text;
    testing_velmora::Velmora velmora;
    velmora.cache(cache_json());
    std::thread velmora_side([&] {
        if (!velmora.await_request(42)) return;
        const std::string now = clock_text();
        velmora.cache(cache_json("{}", fmt::format(R"("onDemand":{{"42":{{"issue":{},"fetchedAt":"{}","lastUsed":"{}"}}}})",
                                                   support::ticket_json(42), now, now)));
    });
    const auto fetched = velmora.call("propose_quiet", R"({"issueId":42,"why":"w"})");
    velmora_side.join();
    EXPECT_FALSE(fetched.error) << fetched.text;
    EXPECT_EQ(json::dump(fetched.value),
              R"({"fetchedAt":"2026-03-02T08:00:00Z","id":1,"replaced":false,"message":"Waiting for the user in Velmora."})");
    const std::string before = testing_session::read(velmora.shared() / "proposals.json");
    EXPECT_NE(before.find(R"("subject": "Ticket 42")"), std::string::npos) << before;

    const auto missing = velmora.call("propose_comment", R"({"issueId":43,"text":"t","why":"w"})");
    EXPECT_TRUE(missing.error);
    EXPECT_EQ(missing.text, "Velmora isn't running, so #43 can't be loaded. Ask the user to open Velmora.");
    EXPECT_EQ(testing_session::read(velmora.shared() / "proposals.json"), before);
}

}  // namespace
