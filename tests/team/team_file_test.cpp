// team.json as the tools read it: a file with one entry that cannot be used keeps the rest of the
// team, and a file that cannot be read at all is the default team, and the team's answers say
// either in a note. Each bad file is held against the file it amounts to (the same team without
// the part left out), tool by tool and screen by screen, through the request handler.
#include "team/team_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "support/cache_text.h"
#include "team/mcp/harness.h"

namespace team_team_file_test {

namespace fs = std::filesystem;

TEST(TeamFile, KeepsWhatCanBeUsedAndNamesWhatIsLeftOut) {
    struct Case {
        std::string text;
        std::vector<std::uint64_t> people;
        std::uint32_t waiting_days;
        std::optional<std::string> note;
    };
    const std::string anna = R"({"id":7,"name":"Anna Nowak","login":"anowak"})";
    const std::vector<Case> cases = {
        {"{}", {}, 2, std::nullopt},
        {R"({"people":[)" + anna + R"(,{"id":8,"name":"Piotr Zielinski","login":"pzielinski"}],"waitingDays":3})", {7, 8}, 3, std::nullopt},
        // A login is not needed to know who the person is.
        {R"({"people":[)" + anna + R"(,{"id":8,"name":"Piotr Zielinski"}]})", {7, 8}, 2, std::nullopt},
        {R"({"people":[)" + anna + R"(,{"id":"8","name":"Piotr Zielinski","login":"pzielinski"}]})", {7}, 2,
         R"(team.json can't be read in full: teammate 2 is left out ("id": invalid type: string, expected u64).)"},
        {R"({"people":[{"name":"Piotr Zielinski","login":"pzielinski"},)" + anna + "]}", {7}, 2,
         R"(team.json can't be read in full: teammate 1 is left out (it has no "id").)"},
        {R"({"people":[)" + anna + R"(,"Piotr Zielinski"]})", {7}, 2,
         R"(team.json can't be read in full: teammate 2 is left out (invalid type: string, expected struct Teammate).)"},
        {R"({"people":[{"id":7,"name":7,"login":"anowak","roles":"all"}]})", {7}, 2,
         R"(team.json can't be read in full: teammate 1 is read without its "name" (invalid type: integer, expected a string); )"
         R"(teammate 1 is read without its "roles" (invalid type: string, expected a sequence).)"},
        {R"({"people":[)" + anna + R"(],"waitingDays":"x","waitingDays":4})", {7}, 2,
         R"(team.json can't be read in full: "waitingDays" is taken as 2 (invalid type: string, expected u32); )"
         R"("waitingDays" is given twice, and the first is read.)"},
        {R"({"people":{"7":"Anna Nowak"},"waitingDays":3})", {}, 3,
         R"(team.json can't be read in full: "people" is not a list, so there are no teammates.)"},
        // Nothing of the file's values reaches the note.
        {R"("Anna Nowak")", {}, 2,
         "team.json can't be read: invalid type: string, expected struct TeamSettings at line 1 column 12, so Velmora answers as if no team were set up."},
        {std::string("\0garbage", 8), {}, 2, "team.json can't be read: expected value at line 1 column 1, so Velmora answers as if no team were set up."},
        {"", {}, 2, "team.json can't be read: EOF while parsing a value at line 1 column 0, so Velmora answers as if no team were set up."},
    };
    for (const Case& c : cases) {
        const team::TeamFile read = team::team_from_text(c.text);
        std::vector<std::uint64_t> people;
        for (const team::Teammate& mate : read.settings.people) people.push_back(mate.id);
        EXPECT_EQ(people, c.people) << c.text;
        EXPECT_EQ(read.settings.waiting_days, c.waiting_days) << c.text;
        EXPECT_EQ(read.note(), c.note) << c.text;
    }
}

// The fixed now: Wednesday 2026-03-04, 09:00 UTC.
constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9}};

// The user Ewa Lis (12, off the team); Anna Nowak (7) and Piotr Zielinski (8), each with a ticket
// quiet since mid-February; Anna moved a third on Tuesday.
void lay(const fs::path& data, const fs::path& shared, const std::optional<std::string>& team) {
    write_text(shared / "instance.json", R"({"url":"https://pm.example","kind":"easy8"})");
    write_text(shared / "logins.json", R"({"7":"anowak","8":"pzielinski"})");
    auto anna = support::last_written(201, 1, 7, "2026-02-16");
    auto piotr = support::last_written(202, 1, 8, "2026-02-16");
    auto moved = support::last_written(203, 1, 7, "2026-03-03");
    moved.journals = "[" + support::journal_text(2030, 7, "2026-03-03T09:00:00Z", support::status_change(1, 2), "Anna Nowak") + "]";
    std::string issues;
    for (const support::TicketText& ticket : {anna, piotr, moved}) {
        issues += fmt::format(R"({}"{}":{})", issues.empty() ? "" : ",", ticket.id, ticket.json());
    }
    write_text(data / "cache.json",
               fmt::format(R"({{"baseUrl":"https://pm.example","fetchedAt":"2026-03-04T08:00:00Z","openStatusIds":[1,2],)"
                           R"("me":{{"id":12,"login":"elis","name":"Ewa Lis"}},)"
                           R"("lookups":{{"users":{{"7":"Anna Nowak","8":"Piotr Zielinski","12":"Ewa Lis"}}}},"issues":{{{}}}}})",
                           issues));
    if (team) write_text(data / "team.json", *team);
}

// The calls of the team's tools and screens; Person-1 is Anna and Person-2 Piotr whatever the team.
const std::vector<std::pair<std::string, std::string>> kCalls = {
    {"team_stuck", "{}"},
    {"moved_this_week", "{}"},
    {"team_load", "{}"},
    {"person", R"({"personId":"Person-1"})"},
    {"on_screen", R"({"view":{"kind":"stuck"}})"},
    {"on_screen", R"({"view":{"kind":"team","section":"people"}})"},
    {"on_screen", R"({"view":{"kind":"standup","personId":"Person-1"}})"},
    {"on_screen", R"({"view":{"kind":"standup","personId":"Person-2"}})"},
};

// Every call's answer in one process on a data directory with this team.json ("/" for a
// directory in its place; none for no file).
std::vector<std::string> answers(const std::optional<std::string>& team) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    ScratchDir dir;
    lay(dir / "data", dir / "shared", team && *team != "/" ? team : std::nullopt);
    if (team == "/") fs::create_directories(dir / "data" / "team.json");
    testing_harness::Harness harness(dir / "data", dir / "shared", kNow);
    std::vector<std::string> out;
    for (const auto& [tool, arguments] : kCalls) out.push_back(harness.call(tool, arguments));
    return out;
}

// The answer the equivalent file gives, with the note the bad file's answer must add (after a
// note of its own, or after a refusal's sentence); a value compared member by member.
json::Value noted(const std::string& answer, const std::string& note) {
    if (!answer.starts_with("value ")) return json::Value(note.empty() ? answer : answer + (answer.ends_with('.') ? " " : ". ") + note);
    auto value = json::parse(std::string_view(answer).substr(std::string_view("value ").size()));
    if (!value) return json::Value(answer);
    if (note.empty()) return *value;
    json::Value* own = value->find("note");
    if (own != nullptr && own->is_string()) own->as_string() += " " + note;
    else value->set("note", json::Value(note));
    return *value;
}

TEST(TeamFile, EveryTeamAnswerReadsTheSameFileAndSaysWhatWasLeftOut) {
    const std::string anna = R"({"id":7,"name":"Anna Nowak","login":"anowak"})";
    const std::string piotr = R"({"id":8,"name":"Piotr Zielinski","login":"pzielinski"})";
    const std::string whole = R"({"projects":[1],"people":[)" + anna + "," + piotr + "]}";
    const std::string anna_only = R"({"projects":[1],"people":[)" + anna + "]}";
    struct Case {
        std::string name;
        std::optional<std::string> team;
        std::optional<std::string> same_as;
        std::string note;  // empty: none
    };
    const std::vector<Case> cases = {
        {"no login", R"({"projects":[1],"people":[)" + anna + R"(,{"id":8,"name":"Piotr Zielinski"}]})", whole, ""},
        {"an empty login", R"({"projects":[1],"people":[)" + anna + R"(,{"id":8,"name":"Piotr Zielinski","login":""}]})", whole, ""},
        {"an id that is text", R"({"projects":[1],"people":[)" + anna + R"(,{"id":"8","name":"Piotr Zielinski","login":"pzielinski"}]})",
         anna_only, R"(team.json can't be read in full: teammate 2 is left out ("id": invalid type: string, expected u64).)"},
        {"a threshold of a wrong type", R"({"projects":[1],"people":[)" + anna + "," + piotr + R"(],"quietDays":"five"})", whole,
         R"(team.json can't be read in full: "quietDays" is taken as 5 (invalid type: string, expected u32).)"},
        {"no JSON", std::string("\0garbage", 8), std::nullopt,
         "team.json can't be read: expected value at line 1 column 1, so Velmora answers as if no team were set up."},
        {"an empty file", "", std::nullopt, "team.json can't be read: EOF while parsing a value at line 1 column 0, so Velmora answers as if no team were set up."},
        {"a directory", "/", std::nullopt, "team.json can't be read: Is a directory, so Velmora answers as if no team were set up."},
    };
    const std::vector<std::string> intact = answers(whole);
    // The intact team has rows, moves and pages to lose.
    EXPECT_NE(intact[0].find("\"total\":2"), std::string::npos) << intact[0];
    EXPECT_EQ(intact[7].find("tool error"), std::string::npos) << intact[7];
    EXPECT_EQ(answers(std::nullopt), answers(R"({})")) << "a missing file is the default team, with no note";
    for (const Case& c : cases) {
        const std::vector<std::string> bad = answers(c.team);
        const std::vector<std::string> same = answers(c.same_as);
        for (std::size_t i = 0; i < kCalls.size(); ++i) {
            EXPECT_EQ(noted(bad[i], ""), noted(same[i], c.note)) << c.name << ": " << kCalls[i].first << " " << kCalls[i].second << "\n"
                                                                  << bad[i];
        }
    }
}

}  // namespace team_team_file_test
