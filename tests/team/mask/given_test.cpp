// A Person-<n> the agent holds never turns into somebody else: when pseudonyms.json is damaged,
// deleted or started afresh by another process, numbering goes on above the highest number ever
// given in the data directory, and a token whose person the server can no longer tell is refused
// with a sentence saying so, by every tool that reads a person from the agent, until the agent
// reads the ticket again. A token the process showed itself stays its person's. Through the
// request handler: the process that showed the token, a later one (a restart), and a second one
// that reads the damaged file first. The replaced executable is in high_mark_test.cpp.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <re2/re2.h>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "helpers/local_clock.h"
#include "scratch_dir.h"
#include "team/mask/held_token.h"
#include "team/mcp/harness.h"

namespace team_mask_given_test {

namespace fs = std::filesystem;

// The fixed now: Wednesday 2026-03-04, 09:00 UTC.
constexpr std::chrono::sys_seconds kNow{std::chrono::sys_days{std::chrono::year{2026} / 3 / 4} + std::chrono::hours{9}};

using testing_held_token::cache;
using testing_held_token::Damage;
using testing_held_token::damages;
using testing_held_token::Directories;
using testing_held_token::uses;

// The first call after the damage: a directory fails it, and is then removed.
void first_read(const Directories& dirs, const Damage& damage, testing_harness::Harness& server, const std::string& row) {
    const std::string answer = server.call("ticket", R"({"id":201})");
    if (damage.kind != Damage::Kind::Directory) {
        EXPECT_TRUE(answer.starts_with("value ")) << row << ": " << answer;
        return;
    }
    EXPECT_EQ(answer, "tool error: Velmora could not save its pseudonyms: pseudonyms.json: Is a directory") << row;
    fs::remove(dirs.pseudonyms());
}

// Every Person-<n> of an answer resolves in the process that gave it: `person` answers for it.
void every_token_resolves(testing_harness::Harness& server, const std::string& answer, const std::string& row) {
    re2::StringPiece input(answer);
    std::string number;
    int count = 0;
    while (RE2::FindAndConsume(&input, R"(Person-(\d+))", &number)) {
        ++count;
        const std::string asked = server.call("person", fmt::format(R"({{"personId":"Person-{}"}})", number));
        EXPECT_TRUE(asked.starts_with("value ")) << row << ": Person-" << number << " shown, then " << asked;
    }
    EXPECT_GT(count, 0) << row << ": " << answer;
}

// Whose process uses the held token after the damage: the one that showed it; a later one; or the
// one that showed it, after a second process read the damaged file first and numbered people anew.
enum class Who { SameProcess, Restart, SecondProcess };

std::string_view name_of(Who who) {
    switch (who) {
        case Who::SameProcess: return "same process";
        case Who::Restart: return "restart";
        case Who::SecondProcess: return "second process";
    }
    return "";
}

// The issue as a user meets it: ticket 201 shows Marek as Person-3, the process ends, the file is
// deleted, a newcomer is put first on the team, and a new process reads "Person-3" from the agent.
TEST(Given, AHeldTokenIsNeverReadAsTheNewcomerAfterARestart) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const Directories dirs;
    {
        testing_harness::Harness first(dirs.data(), dirs.shared(), kNow);
        ASSERT_TRUE(first.call("ticket", R"({"id":201})").starts_with("value "));
    }
    ASSERT_EQ(dirs.marek(), "Person-3");
    fs::remove(dirs.pseudonyms());
    dirs.newcomer_first();
    testing_harness::Harness next(dirs.data(), dirs.shared(), kNow);
    for (const auto& [tool, arguments] : uses("Person-3")) {
        EXPECT_EQ(next.call(tool, arguments), "tool error: Person-3 is no longer known; read the ticket again.") << tool;
    }
    EXPECT_FALSE(fs::exists(dirs.shared() / "proposals.json"));
    const auto file = json::parse(read_text(dirs.pseudonyms()));
    ASSERT_TRUE(file);
    for (const json::Member& person : file->find("ids")->as_object()) {
        EXPECT_GT(person.value.as_u64(), 3u) << "user " << person.key;
    }
}

// Each damage, met by each process: a token the process showed itself resolves to its person; a
// process that never showed it refuses it unless the file still gives it; the newcomer never
// takes it; and every token a process shows afterwards resolves in that process.
TEST(Given, AHeldTokenAfterEachDamageInEachProcess) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    for (const Who who : {Who::SameProcess, Who::Restart, Who::SecondProcess}) {
        for (const Damage& kind : damages()) {
            const std::string row = fmt::format("{} ({})", kind.name, name_of(who));
            const Directories dirs;
            testing_harness::Harness shown(dirs.data(), dirs.shared(), kNow);
            ASSERT_TRUE(shown.call("ticket", R"({"id":201})").starts_with("value ")) << row;
            const std::string held = dirs.marek();
            ASSERT_EQ(held, "Person-3") << row;

            testing_held_token::damage(dirs, kind);
            dirs.newcomer_first();
            testing_harness::Harness later(dirs.data(), dirs.shared(), kNow);
            testing_harness::Harness& user = who == Who::Restart ? later : shown;
            first_read(dirs, kind, who == Who::SameProcess ? shown : later, row);

            const bool resolves = who != Who::Restart || kind.kept;
            for (const auto& [tool, arguments] : uses(held)) {
                const std::string answer = user.call(tool, arguments);
                if (resolves) {
                    EXPECT_TRUE(answer.starts_with("value ")) << row << ": " << tool << " " << arguments << ": " << answer;
                } else {
                    EXPECT_EQ(answer, "tool error: Person-3 is no longer known; read the ticket again.")
                        << row << ": " << tool << " " << arguments;
                }
            }
            if (resolves) {
                // The second comment took the first one's place on the ticket.
                EXPECT_NE(dirs.stored().find("Marek Wolny promised it yesterday"), std::string::npos) << row << dirs.stored();
                EXPECT_NE(dirs.stored().find(R"("assignee": "Marek Wolny")"), std::string::npos) << row;
            } else {
                EXPECT_FALSE(fs::exists(dirs.shared() / "proposals.json")) << row;
            }
            EXPECT_EQ(dirs.stored().find("Kowalska"), std::string::npos) << row;
            EXPECT_EQ(dirs.stored().find("Piotr"), std::string::npos) << row;

            // Read again, the ticket's tokens all resolve, Marek's as Marek; the newcomer has a
            // number above every number given before, unless the file kept them.
            const std::string again = user.call("ticket", R"({"id":201})");
            every_token_resolves(user, again, row);
            EXPECT_TRUE(user.call("propose_comment", uses(dirs.marek()).front().second).starts_with("value ")) << row;
            EXPECT_NE(dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << row;
            const auto file = json::parse(read_text(dirs.pseudonyms()));
            ASSERT_TRUE(file && file->find("ids") && file->find("ids")->find("4")) << row;
            EXPECT_EQ(file->find("ids")->find("4")->as_u64() > 3, true) << row;
        }
    }
}

// The process that showed a number goes on above it, whatever became of the file: no number it
// showed is handed to anybody else, including after the file was deleted.
TEST(Given, NumberingGoesOnAboveEveryNumberTheProcessSaw) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    for (const Damage& kind : damages()) {
        if (kind.kept || kind.kind == Damage::Kind::Directory) continue;
        const Directories dirs;
        testing_harness::Harness server(dirs.data(), dirs.shared(), kNow);
        ASSERT_TRUE(server.call("ticket", R"({"id":201})").starts_with("value ")) << kind.name;
        testing_held_token::damage(dirs, kind);
        write_text(dirs.data() / "cache.json", cache(true));
        ASSERT_TRUE(server.call("ticket", R"({"id":201})").starts_with("value ")) << kind.name;
        const auto file = json::parse(read_text(dirs.pseudonyms()));
        ASSERT_TRUE(file && file->find("ids")) << kind.name;
        for (const json::Member& person : file->find("ids")->as_object()) {
            EXPECT_GT(person.value.as_u64(), 3u) << kind.name << ": user " << person.key;
        }
        // The old number is still the one the process showed it as.
        const std::string asked = server.call("person", R"({"personId":"Person-3"})");
        EXPECT_NE(asked.find("Klucz prześlę jutro"), std::string::npos) << kind.name << ": " << asked;
    }
}

// With the high-water mark lost as well (both files deleted, as a reset by hand does), another
// process starts numbering at 1 and gives the held number to the newcomer. The process that
// showed it still reads it as the person it showed, and numbers the newcomer anew.
TEST(Given, ANumberRenumberedWithoutTheMarkStaysWhatTheProcessShowed) {
    const testing_clock::Zone zone(testing_clock::kWarsaw);
    const Directories dirs;
    testing_harness::Harness shown(dirs.data(), dirs.shared(), kNow);
    ASSERT_TRUE(shown.call("ticket", R"({"id":201})").starts_with("value "));
    ASSERT_EQ(dirs.marek(), "Person-3");
    fs::remove(dirs.pseudonyms());
    fs::remove(dirs.data() / "pseudonyms.high");
    write_text(dirs.data() / "cache.json", cache(true));
    testing_harness::Harness other(dirs.data(), dirs.shared(), kNow);
    ASSERT_TRUE(other.call("ticket", R"({"id":201})").starts_with("value "));
    // The other process knew no better: user 4 now holds 3 in the file.
    const auto file = json::parse(read_text(dirs.pseudonyms()));
    ASSERT_TRUE(file);
    ASSERT_EQ(file->find("ids")->find("4")->as_u64(), 3u);
    EXPECT_TRUE(shown.call("propose_comment", uses("Person-3").front().second).starts_with("value "));
    EXPECT_NE(dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << dirs.stored();
    EXPECT_EQ(dirs.stored().find("Kowalska"), std::string::npos);
    // Nor does it ever show 3 as the newcomer: it numbered her anew, above every number it saw.
    const auto after = json::parse(read_text(dirs.pseudonyms()));
    ASSERT_TRUE(after);
    EXPECT_GT(after->find("ids")->find("4")->as_u64(), 4u);
    EXPECT_EQ(after->find("ids")->find("30")->as_u64(), 4u);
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
