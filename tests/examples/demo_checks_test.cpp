// What a new user tried on the dated demo, at the demo's level noPeople, each step run again on
// the real server: a token held while pseudonyms.json is overwritten and Velmora syncs a new
// person, resolved in the process that showed it and refused by the next one; team.json with one teammate's login
// deleted, and one that is no JSON; a roadmap change to a key the roadmap lacks; and the demo's
// texts beside dates that the copy moves.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "server/child.h"

namespace examples_demo_checks_test {

namespace fs = std::filesystem;

// The source the tests lay their copies from. The last test reads it in place, since what it
// checks is the text itself rather than a server's answer.
const fs::path kDemo = fs::path(VX_SOURCE_DIR) / "examples" / "demo";

// The demo laid at `root`, dated to the present.
void lay(const fs::path& root) {
    Child::Options options;
    // No `--today` is passed, so the program picks the day itself, and the copy's dates fit a
    // server that runs on the real clock.
    options.arguments = {kDemo.string(), root.string()};
    Child child(VX_DATED_DEMO, options);
    child.close_input();
    // A fatal failure here leaves only this function: the calling test goes on with whatever was
    // laid. The same holds for the assertion in `sync_newcomer`.
    ASSERT_EQ(child.wait(), 0);
}

// Replaces a file the way Velmora does: written beside it, renamed over it.
void replace(const fs::path& path, std::string_view text) {
    // The side file sits in the same directory, so the rename stays on one filesystem and swaps
    // the whole file at once. A server running meanwhile opens either the old text or the new one,
    // never half of it.
    write_text(path.string() + ".velmora", text);
    fs::rename(path.string() + ".velmora", path);
}

// One server process on a laid demo; each call's outcome as one line: "value {...}" or
// "tool error: ...".
class Server {
public:
    explicit Server(const fs::path& root) {
        Child::Options options;
        options.arguments = {"--data", (root / "data").string(), "--shared", (root / "shared").string()};
        // HOME points into the laid copy to keep the run off the real home directory, and the
        // fixed time zone keeps day boundaries the same on every machine.
        options.environment = {{"HOME", (root / "home").string()}, {"TZ", "Europe/Warsaw"}, {"VX_MCP_PENDING", std::nullopt}};
        child_.emplace(VX_MCP_EXE, options);
    }
    ~Server() {
        // The input is closed before the wait because the end of input is what lets the server
        // finish; the other way round the wait could hang. The exit code is dropped, so these
        // tests judge only answers and files.
        child_->close_input();
        child_->wait();
    }
    // One object owns one process, which must be closed and waited for once. With the copy deleted
    // and a destructor declared there is no move either, which is why the tests build a Server in
    // place inside an optional.
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // `arguments` is pasted in as it stands, so it must be a complete JSON object on one line.
    // `tool` is not escaped either.
    std::string call(std::string_view tool, std::string_view arguments) {
        // Doubled braces come out as single ones. The first call on a server has id 1, because the
        // counter is raised before it is used.
        child_->write(fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                  ++id_, tool, arguments) +
                      "\n");
        // The answer's id is not compared. Request and answer stay paired because each call reads
        // its line before the next one writes.
        const auto line = child_->read_line(60);
        if (!line) return "no answer";
        const auto answer = json::parse(*line);
        const json::Value* result = answer ? answer->find("result") : nullptr;
        if (result == nullptr) return "no result: " + *line;
        // A tool that fails still answers with a `result`, marked `isError`, and its message is
        // the first content item. An answer without a `result` was caught just above and reads "no
        // result: ...".
        if (const json::Value* failed = result->find("isError"); failed != nullptr && failed->as_bool()) {
            return "tool error: " + result->find("content")->as_array().front().find("text")->as_string();
        }
        // The prefix "value " is six characters long; the team test cuts it off by that count
        // before parsing, so the two must change together.
        return "value " + json::dump(*result->find("structuredContent"));
    }

private:
    std::optional<Child> child_;
    int id_ = 0;
};

// Looks the user up in the file as it is on disk now, so call it after the server call that hands
// out the token. A file that doesn't parse, has no `ids` or lacks the user gives "none" rather
// than a failure.
std::string token_of(const fs::path& root, std::uint64_t user) {
    const auto file = json::parse(read_text(root / "data" / "pseudonyms.json"));
    const json::Value* ids = file ? file->find("ids") : nullptr;
    const json::Value* number = ids ? ids->find(std::to_string(user)) : nullptr;
    return number ? fmt::format("Person-{}", number->as_u64()) : "none";
}

// Velmora syncs user 4, Anna Kowalska: in the cache's users and among a project's members.
void sync_newcomer(const fs::path& root) {
    auto cache = json::parse(read_text(root / "data" / "cache.json"));
    ASSERT_TRUE(cache);
    // Here the user id is an object key and so a string, while the member entry below carries it
    // as a number.
    cache->find("lookups")->find("users")->set("4", json::Value("Anna Kowalska"));
    json::Value member = json::Value::object();
    member.push("id", json::Value(4));
    member.push("name", json::Value("Anna Kowalska"));
    member.push("active", json::Value(true));
    member.push("projects", json::Value::array({json::Value(1)}));
    member.push("shared", json::Value(1));
    cache->find("members")->find("Portal klienta")->push(std::move(member));
    replace(root / "data" / "cache.json", json::dump(*cache));
}

TEST(DemoChecks, ATokenHeldWhilePseudonymsAreOverwrittenIsNeverSomebodyElse) {
    // The first damage starts with a NUL byte, so its length is given: 1 + 7 = 8 bytes. Without it
    // the string would end at once and be empty. The second is valid JSON, but `next` is no number
    // and there are no `ids`.
    const std::vector<std::string> damages = {std::string("\0garbage", 8), R"({"next":"x"})"};
    for (const std::string& damage : damages) {
        for (const bool next_process : {false, true}) {
            const std::string row = fmt::format("{} in the {} process", json::dump(json::Value(damage)), next_process ? "next" : "same");
            ScratchDir dir;
            lay(dir / "demo");
            const fs::path root = dir / "demo";
            std::optional<Server> first(std::in_place, root);
            ASSERT_TRUE(first->call("ticket", R"({"id":104})").starts_with("value ")) << row;
            // Tomasz Lewandowski, off the team, commented on #104.
            const std::string tomasz = token_of(root, 30);
            ASSERT_EQ(tomasz, "Person-5") << row;
            // The first process must be gone before the file is damaged, so that it can neither
            // answer nor write its own numbering back later.
            if (next_process) first.reset();
            replace(root / "data" / "pseudonyms.json", damage);
            sync_newcomer(root);
            std::optional<Server> next;
            // Both branches are lvalues of the same type, so this binds a reference and copies
            // nothing. The next server starts only now, with the damaged file and the newcomer
            // already in place.
            Server& server = next_process ? next.emplace(root) : *first;

            // The process that showed the token still knows whom it showed; the next one cannot tell.
            const std::string refused = "tool error: Person-5 is no longer known; read the ticket again.";
            // The token comes in by three routes: inside a free text, as the assignee and as the
            // person addressed. Each has to be resolved or refused.
            const std::vector<std::pair<std::string, std::string>> uses = {
                {"propose_comment", R"({"issueId":104,"text":"Person-5, did you send the key already?","why":"The certificate is due"})"},
                {"propose_hand_off", R"({"issueId":104,"assigneeId":"Person-5","why":"They have the key"})"},
                {"propose_nudge", R"({"issueId":104,"personId":"Person-5","text":"The key?","why":"Promised"})"},
            };
            for (const auto& [tool, arguments] : uses) {
                const std::string answer = server.call(tool, arguments);
                // The next process must give exactly this refusal. For the same process only the
                // absence of "no longer known" is checked, so a tool may still turn the proposal
                // down for another reason.
                if (next_process) EXPECT_EQ(answer, refused) << row << ": " << tool;
                else EXPECT_EQ(answer.find("no longer known"), std::string::npos) << row << ": " << tool << ": " << answer;
            }
            if (next_process) {
                // Refused proposals leave no trace: after three of them the file has not even been
                // created.
                EXPECT_FALSE(fs::exists(root / "shared" / "proposals.json")) << row;
            } else {
                const std::string stored = read_text(root / "shared" / "proposals.json");
                // The stored text carries the real name in place of the token. The newcomer's name
                // would appear if the lost numbering had been started afresh and had given them
                // the number 5.
                EXPECT_NE(stored.find("Tomasz Lewandowski, did you send the key already?"), std::string::npos) << row << stored;
                EXPECT_EQ(stored.find("Kowalska"), std::string::npos) << row;
            }
            // The damaged file is kept under another name. This is checked after the calls, when
            // the server has had to deal with it.
            EXPECT_TRUE(fs::exists(root / "data" / "pseudonyms.json.bad")) << row;

            // Read again, the ticket gives Tomasz a token that reaches him, and nobody else.
            ASSERT_TRUE(server.call("ticket", R"({"id":104})").starts_with("value ")) << row;
            const std::string again = token_of(root, 30);
            // The number shown before the damage is not given out again, even to the same person,
            // so an old token can't quietly come to mean somebody else.
            EXPECT_NE(again, tomasz) << row;
            const std::string asked = fmt::format(R"({{"issueId":104,"text":"{}, did you send the key already?","why":"Due"}})", again);
            EXPECT_TRUE(server.call("propose_comment", asked).starts_with("value ")) << row;
            const std::string stored = read_text(root / "shared" / "proposals.json");
            // In the next process nothing was stored before this call, so there the sentence can
            // come only from the new token.
            EXPECT_NE(stored.find("Tomasz Lewandowski, did you send the key already?"), std::string::npos) << row << stored;
            EXPECT_EQ(stored.find("Kowalska"), std::string::npos) << row;
        }
    }
}

TEST(DemoChecks, ATeamFileWithOneBadEntryIsNotAnEmptyTeam) {
    ScratchDir dir;
    lay(dir / "intact");
    lay(dir / "no-login");
    lay(dir / "no-json");
    auto team = json::parse(read_text(dir / "no-login" / "data" / "team.json"));
    ASSERT_TRUE(team);
    for (json::Value& mate : team->find("people")->as_array()) {
        if (mate.find("id")->as_u64() == 5) mate.erase("login");  // James Smith
    }
    replace(dir / "no-login" / "data" / "team.json", json::dump(*team));
    replace(dir / "no-json" / "data" / "team.json", std::string("\0garbage", 8));

    // The same list runs on all three copies and answers are compared by index. `team_stuck` stays
    // first because `intact[0]` is read below as its answer.
    const std::vector<std::pair<std::string, std::string>> calls = {
        {"team_stuck", "{}"},
        {"moved_this_week", R"({"range":"lastWeek"})"},
        {"person", R"({"personId":"Person-1"})"},
        {"on_screen", R"({"view":{"kind":"stuck"}})"},
        {"on_screen", R"({"view":{"kind":"team","section":"people"}})"},
        {"on_screen", R"({"view":{"kind":"standup","personId":"Person-1"}})"},
    };
    std::vector<std::string> intact;
    {
        Server server(dir / "intact");
        for (const auto& [tool, arguments] : calls) intact.push_back(server.call(tool, arguments));
    }
    // Ties the literal token in the calls to user 5, whose login is deleted in the second copy:
    // the person and standup calls ask about the very entry that was damaged.
    ASSERT_EQ(token_of(dir / "intact", 5), "Person-1");
    const auto stuck = json::parse(std::string_view(intact[0]).substr(6));
    ASSERT_TRUE(stuck);
    // Shows that the reference is a filled board. Without it, two equally empty answers would pass
    // the comparison below.
    EXPECT_EQ(stuck->find("total")->as_u64(), 7u) << intact[0];
    {
        Server server(dir / "no-login");
        for (std::size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(server.call(calls[i].first, calls[i].second), intact[i]) << calls[i].first << " " << calls[i].second;
        }
    }
    Server server(dir / "no-json");
    const std::string note = "team.json can't be read: expected value at line 1 column 1, so Velmora answers as if no team were set up.";
    for (const auto& [tool, arguments] : calls) {
        const std::string answer = server.call(tool, arguments);
        EXPECT_NE(answer.find(note), std::string::npos) << tool << " " << arguments << ": " << answer;
    }
}

TEST(DemoChecks, ARefusedRoadmapKeyListsEachKeyBesideItsSprint) {
    ScratchDir dir;
    lay(dir / "demo");
    const auto roadmap = json::parse(read_text(dir / "demo" / "data" / "roadmap.json"));
    ASSERT_TRUE(roadmap);
    // The expected list is built from the laid copy, in column order, because sprint keys move
    // with the dates and a fixed list would go stale.
    std::vector<std::string> listed;
    for (const json::Value& column : roadmap->find("columns")->as_array()) {
        listed.push_back(fmt::format("{} ({})", column.find("label")->as_string(), column.find("key")->as_string()));
    }
    Server server(dir / "demo");
    EXPECT_EQ(server.call("propose_roadmap",
                          R"({"rowId":"idp-cert","change":{"kind":"move","from":"1999-s1","to":"1999-s1"},"why":"Planned later"})"),
              fmt::format("tool error: Column 1999-s1 is not on the roadmap. Use one of: {}.", fmt::join(listed, ", ")));
}

// A text that names a month or a year stands beside dates the copy moves away from it.
TEST(DemoChecks, NoTextNamesAMonthOrAYear) {
    // Lower case only, with the Polish names also in the genitive, as dates use them. Whole words
    // are compared, so the English verb "may" fails the test too.
    const std::set<std::string> months = {
        "january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november",
        "december", "styczeń", "stycznia", "luty", "lutego", "marzec", "marca", "kwiecień", "kwietnia", "maj", "maja",
        "czerwiec", "czerwca", "lipiec", "lipca", "sierpień", "sierpnia", "wrzesień", "września", "październik",
        "października", "listopad", "listopada", "grudzień", "grudnia"};
    std::vector<std::string> texts;
    // A lambda can't name itself, so it gets itself as `self`, and the recursion needs the return
    // type spelled out. Object keys are not visited, only values.
    const auto walk = [&](const auto& self, const json::Value& value) -> void {
        if (value.is_object()) {
            for (const json::Member& member : value.as_object()) self(self, member.value);
        } else if (value.is_array()) {
            for (const json::Value& item : value.as_array()) self(self, item);
        } else if (value.is_string() && value.as_string().find(' ') != std::string::npos) {
            texts.push_back(value.as_string());
        }
    };
    for (const auto& entry : fs::recursive_directory_iterator(kDemo)) {
        if (entry.path().extension() != ".json") continue;
        const auto parsed = json::parse(read_text(entry.path()));
        ASSERT_TRUE(parsed) << entry.path();
        walk(walk, *parsed);
    }
    ASSERT_FALSE(texts.empty());
    // Bytes above 0x7F count as letters, which keeps a UTF-8 word such as "września" in one piece.
    const auto letter = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80) != 0; };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (const std::string& text : texts) {
        // Cuts the text into runs of letters, runs of digits and single other bytes. Each branch
        // leaves `end` past `at`, so the loop always moves on.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = at;
            if (letter(text[at])) {
                while (end < text.size() && letter(text[end])) ++end;
                std::string word = text.substr(at, end - at);
                // Works byte by byte, which is enough here: each month name in the set begins with
                // an ASCII letter, so a capitalised "Września" still matches.
                for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                EXPECT_FALSE(months.contains(word)) << text;
            } else if (digit(text[at])) {
                while (end < text.size() && digit(text[end])) ++end;
                // A year alone; one inside a date ("2025-06-10") moves with the copy.
                const bool dated = (at > 0 && text[at - 1] == '-') || (end < text.size() && text[end] == '-');
                // Only a run of exactly four digits is converted; a longer or shorter one counts
                // as 0 and passes. "in 2025" fails, "1500 users" is below 1990 and passes, and
                // "2025-06-10" is excused by its hyphen.
                const int value = end - at == 4 ? std::stoi(text.substr(at, 4)) : 0;
                EXPECT_FALSE(!dated && value >= 1990 && value < 2100) << text;
            } else {
                end = at + 1;
            }
            at = end;
        }
    }
}

}  // namespace examples_demo_checks_test
