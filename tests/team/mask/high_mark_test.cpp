// The high-water mark of the pseudonym numbers: read whatever became of it, raised only, kept by
// every write of pseudonyms.json, and a token it covers refused by a server that replaced its own
// executable mid-session and so forgot what it showed.
#include "team/mask/high_mark.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/json/reader.h"
#include "core/model/cache.h"
#include "scratch_dir.h"
#include "server/child.h"
#include "team/mask/held_token.h"
#include "team/mask/mask.h"
#include "team/team.h"

namespace team_mask_high_mark_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

TEST(HighMark, ReadByItsLargestDigitRunAndRaisedOnly) {
    ScratchDir dir;
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 0u);  // none yet
    EXPECT_EQ(*mask::keep_high_mark(dir.path(), 0, 6), 6u);
    EXPECT_EQ(read_text(dir / "pseudonyms.high"), "6\n");
    EXPECT_EQ(*mask::keep_high_mark(dir.path(), 6, 4), 6u);
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 6u);
    write_text(dir / "pseudonyms.high", std::string("\0x12y7", 6));  // damaged: what it shows counts
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 12u);
    fs::remove(dir / "pseudonyms.high");
    fs::create_directory(dir / "pseudonyms.high");
    EXPECT_FALSE(mask::read_high_mark(dir.path()));
}

// Each write of pseudonyms.json keeps the mark at its largest number, and a file written before
// the mark existed is marked when first read; a mark that cannot be kept fails the call before
// anything is shown.
TEST(HighMark, KeptByEveryWriteAndByTheFirstRead) {
    ScratchDir dir;
    write_text(dir / "cache.json", R"({"lookups": {"users": {"5": "Ann Lee", "6": "Bo Kim"}}})");
    const model::Cache cache = model::Cache::load(dir / "cache.json");
    const team::TeamSettings team;
    write_text(dir / "pseudonyms.json", R"({"next": 9, "ids": {"5": 4, "6": 8}})");
    ASSERT_TRUE(mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 8u);

    fs::remove(dir / "pseudonyms.json");
    auto made = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->numbering.ids, (std::map<mask::Id, std::uint64_t>{{5, 9}, {6, 10}}));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 10u);
    EXPECT_EQ(made->number(7), 11u);
    ASSERT_TRUE(made->done(json::Value()));
    EXPECT_EQ(*mask::read_high_mark(dir.path()), 11u);

    // Level full writes nothing, the mark neither.
    fs::remove(dir / "pseudonyms.json");
    ASSERT_TRUE(mask::Mask::make(mask::Level::Full, dir.path(), team, cache));
    EXPECT_FALSE(fs::exists(dir / "pseudonyms.json"));

    fs::remove(dir / "pseudonyms.high");
    fs::create_directory(dir / "pseudonyms.high");
    const auto unmarked = mask::Mask::make(mask::Level::NoPeople, dir.path(), team, cache);
    ASSERT_FALSE(unmarked);
    EXPECT_TRUE(unmarked.error().message.starts_with("Velmora could not save its pseudonyms: ")) << unmarked.error().message;
    EXPECT_FALSE(fs::exists(dir / "pseudonyms.json"));
}

// A number another process gave out since the call read the file is taken, even where the file
// was deleted meanwhile: the merge refuses a fresh number at or below the mark.
TEST(HighMark, AFreshNumberAtOrBelowTheMarkIsAConflict) {
    mask::Pseudonyms content{};
    EXPECT_EQ(mask::merge(content, {{5, 7}}, 7), mask::Merge::Conflict);
    EXPECT_EQ(content, mask::Pseudonyms{});
    EXPECT_EQ(mask::merge(content, {{5, 8}}, 7), mask::Merge::Done);
    mask::Pseudonyms held{8, {{5, 7}}};
    EXPECT_EQ(mask::merge(held, {{5, 7}}, 7), mask::Merge::Done);  // already its own
}

// ---- the executable replaced mid-session ------------------------------------------------------

// One server per damage kind, all started from one copy of the executable that is then replaced.
struct Server {
    const testing_held_token::Damage* damage = nullptr;
    testing_held_token::Directories dirs;
    std::unique_ptr<Child> child;
    int calls = 0;

    // One tools/call written; its answer read by `answer`, so that several servers work at once.
    void send(std::string_view tool, std::string_view arguments) {
        child->write(fmt::format(R"({{"jsonrpc":"2.0","id":{},"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                 ++calls, tool, arguments) +
                     "\n");
    }
    // "value" or "tool error: <text>".
    std::string answer() {
        const auto line = child->read_line(30);
        if (!line) return "no answer";
        const auto parsed = json::parse(*line);
        const json::Value* result = parsed ? parsed->find("result") : nullptr;
        if (result == nullptr) return "no result: " + *line;
        const json::Value* failed = result->find("isError");
        if (failed && failed->as_bool()) return "tool error: " + result->find("content")->as_array().at(0).find("text")->as_string();
        return "value";
    }
    std::string call(std::string_view tool, std::string_view arguments) {
        send(tool, arguments);
        return answer();
    }
};

// Whether the process now runs the executable's current file, not the one replaced under it.
bool runs_current_file(pid_t pid) {
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    return !error && !exe.string().ends_with(" (deleted)");
}

TEST(HighMark, AHeldTokenAfterASelfUpdateIsRefusedUnlessTheFileStillGivesIt) {
    if (!fs::exists("/proc/self/exe")) GTEST_SKIP() << "needs /proc";
    ScratchDir bin;
    const fs::path executable = bin / "vx-mcp";
    fs::copy_file(VX_MCP_EXE, executable);
    std::vector<std::unique_ptr<Server>> servers;
    for (const testing_held_token::Damage& kind : testing_held_token::damages()) {
        auto server = std::make_unique<Server>();
        server->damage = &kind;
        Child::Options options;
        options.arguments = {"--data", server->dirs.data().string(), "--shared", server->dirs.shared().string()};
        options.environment = {{"HOME", (server->dirs.dir / "home").string()},
                               {"XDG_DATA_HOME", std::nullopt},
                               {"VX_MCP_CLIENT", std::nullopt},
                               {"VX_MCP_PENDING", std::nullopt}};
        server->child = std::make_unique<Child>(executable, options);
        server->send("ticket", R"({"id":201})");
        servers.push_back(std::move(server));
    }
    for (const auto& server : servers) {
        const testing_held_token::Damage& kind = *server->damage;
        EXPECT_EQ(server->answer(), "value") << kind.name;
        EXPECT_EQ(server->dirs.marek(), "Person-3") << kind.name;
        testing_held_token::damage(server->dirs, kind);
        server->dirs.newcomer_first();
    }

    // An update: a new copy renamed over the old one, settled (its times set back, and the
    // status-change time, which nothing sets back, left to age) before the next request.
    const fs::path fresh = executable.string() + ".new";
    fs::copy_file(VX_MCP_EXE, fresh);
    fs::last_write_time(fresh, fs::last_write_time(executable) - 5s);
    fs::rename(fresh, executable);
    std::this_thread::sleep_for(2200ms);

    // Each server replaces itself on its next request, all at once.
    const std::string held = testing_held_token::uses("Person-3").front().second;
    for (const auto& server : servers) {
        if (server->damage->kind == testing_held_token::Damage::Kind::Directory) server->send("ticket", R"({"id":201})");
        else server->send("propose_comment", held);
    }
    for (const auto& server : servers) {
        const testing_held_token::Damage& kind = *server->damage;
        std::string answer = server->answer();
        if (kind.kind == testing_held_token::Damage::Kind::Directory) {
            EXPECT_TRUE(answer.starts_with("tool error: Velmora could not save its pseudonyms: ")) << answer;
            fs::remove(server->dirs.pseudonyms());
            answer = server->call("propose_comment", held);
        }
        EXPECT_TRUE(runs_current_file(server->child->pid())) << kind.name;
        if (kind.kept) {
            EXPECT_EQ(answer, "value") << kind.name;
            EXPECT_NE(server->dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << kind.name;
        } else {
            EXPECT_EQ(answer, "tool error: Person-3 is no longer known; read the ticket again.") << kind.name;
            EXPECT_FALSE(fs::exists(server->dirs.shared() / "proposals.json")) << kind.name;
        }
        // Read again, Marek's token is one the new image resolves.
        EXPECT_EQ(server->call("ticket", R"({"id":201})"), "value") << kind.name;
        EXPECT_EQ(server->call("propose_comment", testing_held_token::uses(server->dirs.marek()).front().second), "value")
            << kind.name << ": " << server->dirs.marek();
        EXPECT_NE(server->dirs.stored().find("Marek Wolny, did you send the key already?"), std::string::npos) << kind.name;
        EXPECT_EQ(server->dirs.stored().find("Kowalska"), std::string::npos) << kind.name;
        EXPECT_EQ(server->dirs.stored().find("Piotr"), std::string::npos) << kind.name;
    }
}

}  // namespace team_mask_high_mark_test
