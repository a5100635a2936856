// A Person-<n> the agent holds never turns into somebody else: when pseudonyms.json is damaged,
// deleted or started afresh by another process, numbering goes on above every number the process
// saw, and a token whose person the server can no longer tell is refused with a sentence saying
// so, by every tool that reads a person from the agent, until the agent reads the ticket again.
// Through the request handler, in the process that showed the token and in a later one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "team/mcp/harness.h"

namespace team_mask_given_test {

namespace fs = std::filesystem;

// The fixed now: Wednesday 2026-03-04, 09:00 UTC.
constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9}};

// The user Ewa Lis (12) and her team, Anna Nowak (7) and Piotr Zielinski (8); Marek Wolny (30),
// off the team, promised a key on ticket 201. `newcomer` adds a person Velmora synced later.
std::string cache(bool newcomer) {
    return fmt::format(
        R"({{"baseUrl":"https://pm.example","fetchedAt":"2026-03-04T08:00:00Z","openStatusIds":[1],)"
        R"("me":{{"id":12,"login":"elis","name":"Ewa Lis"}},)"
        R"("lookups":{{"users":{{{}"7":"Anna Nowak","8":"Piotr Zielinski","12":"Ewa Lis","30":"Marek Wolny"}}}},)"
        R"("issues":{{"201":{{"id":201,"project":{{"id":1,"name":"Web"}},"tracker":{{"id":1,"name":"Task"}},)"
        R"("status":{{"id":1,"name":"New"}},"priority":{{"id":2,"name":"Normal"}},"author":{{"id":8,"name":"Piotr Zielinski"}},)"
        R"("assigned_to":{{"id":7,"name":"Anna Nowak"}},"subject":"Certificate","created_on":"2026-03-02T09:00:00Z",)"
        R"("updated_on":"2026-03-03T09:00:00Z","journals":[{{"id":1,"user":{{"id":30,"name":"Marek Wolny"}},)"
        R"("created_on":"2026-03-03T09:00:00Z","notes":"<p>Klucz prześlę jutro.</p>","details":[]}}],"relations":[]}}}}}})",
        newcomer ? R"("4":"Anna Kowalska",)" : "");
}

struct Directories {
    ScratchDir dir;
    Directories() {
        write_text(shared() / "instance.json", R"({"url":"https://pm.example","kind":"easy8"})");
        write_text(data() / "team.json",
                                  R"({"projects":[1],"people":[{"id":7,"name":"Anna Nowak","login":"anowak"},)"
                                  R"({"id":8,"name":"Piotr Zielinski","login":"pzielinski"}]})");
        write_text(data() / "cache.json", cache(false));
    }
    fs::path data() const { return dir / "data"; }
    fs::path shared() const { return dir / "shared"; }
    fs::path pseudonyms() const { return data() / "pseudonyms.json"; }

    // Marek's token as pseudonyms.json gives it.
    std::string marek() const {
        const auto file = json::parse(read_text(pseudonyms()));
        const json::Value* number = file ? file->find("ids") : nullptr;
        number = number ? number->find("30") : nullptr;
        return number ? fmt::format("Person-{}", number->as_u64()) : "none";
    }
    std::string stored() const { return read_text(shared() / "proposals.json"); }
};

// What a held token is refused with, by each tool that reads a person from the agent.
std::vector<std::pair<std::string, std::string>> uses(const std::string& token) {
    return {
        {"propose_comment", fmt::format(R"({{"issueId":201,"text":"{}, did you send the key already?","why":"It blocks the release"}})", token)},
        {"propose_comment", fmt::format(R"({{"issueId":201,"text":"Any news on the key?","why":"{} promised it yesterday"}})", token)},
        {"propose_hand_off", fmt::format(R"({{"issueId":201,"assigneeId":"{}","why":"They hold the key"}})", token)},
        {"propose_nudge", fmt::format(R"({{"issueId":201,"personId":"{}","text":"The key?","why":"Promised yesterday"}})", token)},
        {"on_screen", fmt::format(R"({{"view":{{"kind":"notes","who":"{}"}}}})", token)},
        {"person", fmt::format(R"({{"personId":"{}"}})", token)},
    };
}

struct Damage {
    std::string name;
    std::string text;  // pseudonyms.json's bytes; empty: the file is deleted
};

const std::vector<Damage>& damages() {
    static const std::vector<Damage> kDamages = {
        {"no JSON", std::string("\0garbage", 8)},
        {"next of a wrong type", R"({"next":"x"})"},
        {"ids not an object", R"({"next":4,"ids":[1,2,3]})"},
        {"a number given twice", R"({"next":4,"ids":{"7":1,"8":2,"30":3,"4":3}})"},
    };
    return kDamages;
}

// Whose process reads the damaged file: the one that showed the token, or a later one.
enum class After { SameProcess, NextProcess };

TEST(Given, AHeldTokenIsRefusedAfterTheFileIsDamagedAndNeverReadAsSomebodyElse) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    for (const After after : {After::SameProcess, After::NextProcess}) {
        for (const Damage& damage : damages()) {
            const std::string row = fmt::format("{} ({})", damage.name, after == After::SameProcess ? "same process" : "next process");
            const Directories dirs;
            testing_harness::Harness first(dirs.data(), dirs.shared(), kNow);
            ASSERT_TRUE(first.call("ticket", R"({"id":201})").starts_with("value ")) << row;
            const std::string held = dirs.marek();
            ASSERT_EQ(held, "Person-3") << row;

            write_text(dirs.pseudonyms(), damage.text);
            write_text(dirs.data() / "cache.json", cache(true));
            testing_harness::Harness next(dirs.data(), dirs.shared(), kNow);
            testing_harness::Harness& server = after == After::SameProcess ? first : next;
            for (const auto& [tool, arguments] : uses(held)) {
                EXPECT_EQ(server.call(tool, arguments), "tool error: Person-3 is no longer known; read the ticket again.")
                    << row << ": " << tool << " " << arguments;
            }
            EXPECT_FALSE(fs::exists(dirs.shared() / "proposals.json")) << row;

            // Read again, the ticket shows Marek under a token the server can resolve.
            ASSERT_TRUE(server.call("ticket", R"({"id":201})").starts_with("value ")) << row;
            const std::string again = dirs.marek();
            EXPECT_NE(again, held) << row;
            EXPECT_TRUE(server.call("propose_comment", uses(again).front().second).starts_with("value ")) << row;
            EXPECT_NE(dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << row << dirs.stored();
            EXPECT_EQ(dirs.stored().find("Kowalska"), std::string::npos) << row;
        }
    }
}

// The process that showed a number goes on above it, whatever became of the file: no number it
// showed is handed to anybody else, including after the file was deleted.
TEST(Given, NumberingGoesOnAboveEveryNumberTheProcessSaw) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    std::vector<Damage> all = damages();
    all.push_back({"deleted", ""});
    for (const Damage& damage : all) {
        const Directories dirs;
        testing_harness::Harness server(dirs.data(), dirs.shared(), kNow);
        ASSERT_TRUE(server.call("ticket", R"({"id":201})").starts_with("value ")) << damage.name;
        if (damage.text.empty()) fs::remove(dirs.pseudonyms());
        else write_text(dirs.pseudonyms(), damage.text);
        write_text(dirs.data() / "cache.json", cache(true));
        ASSERT_TRUE(server.call("ticket", R"({"id":201})").starts_with("value ")) << damage.name;
        const auto file = json::parse(read_text(dirs.pseudonyms()));
        ASSERT_TRUE(file && file->find("ids")) << damage.name;
        for (const json::Member& person : file->find("ids")->as_object()) {
            EXPECT_GT(person.value.as_u64(), 3u) << damage.name << ": user " << person.key;
        }
        EXPECT_EQ(server.call("person", R"({"personId":"Person-3"})"), "tool error: Person-3 is no longer known; read the ticket again.")
            << damage.name;
    }
}

// Another process that never saw the old numbers starts the damaged file afresh and gives the
// held number to the newcomer; the process that showed it finds that out and refuses the token.
TEST(Given, ANumberRenumberedByAnotherProcessIsRefused) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const Directories dirs;
    testing_harness::Harness shown(dirs.data(), dirs.shared(), kNow);
    ASSERT_TRUE(shown.call("ticket", R"({"id":201})").starts_with("value "));
    ASSERT_EQ(dirs.marek(), "Person-3");
    write_text(dirs.pseudonyms(), std::string("\0garbage", 8));
    write_text(dirs.data() / "cache.json", cache(true));
    testing_harness::Harness other(dirs.data(), dirs.shared(), kNow);
    ASSERT_TRUE(other.call("ticket", R"({"id":201})").starts_with("value "));
    // The other process knew no better: user 4 now holds 3 in the file.
    const auto file = json::parse(read_text(dirs.pseudonyms()));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->find("ids")->find("4")->as_u64(), 3u);
    for (const auto& [tool, arguments] : uses("Person-3")) {
        EXPECT_EQ(shown.call(tool, arguments), "tool error: Person-3 is no longer known; read the ticket again.") << tool;
    }
    EXPECT_FALSE(fs::exists(dirs.shared() / "proposals.json"));
}

// A sound file keeps every token as it was, across processes: nothing is doubted.
TEST(Given, ASoundFileKeepsTokensAcrossProcesses) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const Directories dirs;
    {
        testing_harness::Harness first(dirs.data(), dirs.shared(), kNow);
        ASSERT_TRUE(first.call("ticket", R"({"id":201})").starts_with("value "));
    }
    write_text(dirs.data() / "cache.json", cache(true));
    testing_harness::Harness next(dirs.data(), dirs.shared(), kNow);
    EXPECT_TRUE(next.call("propose_comment", uses("Person-3").front().second).starts_with("value "));
    EXPECT_NE(dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << dirs.stored();
    // A number the file never gave is unknown, not forgotten.
    EXPECT_EQ(next.call("person", R"({"personId":"Person-40"})"), "tool error: Person-40 is not known to Velmora.");
}

}  // namespace team_mask_given_test
