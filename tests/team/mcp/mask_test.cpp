// Call::mask as tools use it: the level of agents.json, the process's vault, and a call re-run
// after another real process numbered people during it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "core/json/reader.h"
#include "helpers/file_text.h"
#include "scratch_dir.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

// Checks that a mask taken from a call follows the level on disk, and that a call whose numbers
// another process took first is run again. Fixture sets up the directories a server reads; the
// first test makes its calls directly, the second sends a request through the server's runner. The
// race is real: run_other_process starts a separate program on the same data directory and waits
// for it, so the moment it saves is fixed.
extern char** environ;

namespace team_mcp_mask_test {

using json::Value;

struct Fixture {
    ScratchDir dir;
    mcp::Process server;

    Fixture() {
        server.data_dir = dir / "data";
        server.shared_dir = dir / "shared";
        std::filesystem::create_directories(server.data_dir);
        std::filesystem::create_directories(server.shared_dir);
        testing_files::write_text(server.shared_dir / "instance.json", R"({"url": "https://tickets.example.com"})");
        // User 1 is the one person the cache knows, so the tests see Anna as Person-1 and the next
        // new id as Person-2.
        testing_files::write_text(server.data_dir / "cache.json", R"({"lookups": {"users": {"1": "Anna Nowak"}}})");
    }
};

// Runs the numbering helper to its end: it numbers FIRST .. FIRST+COUNT-1 and saves them.
int run_other_process(const std::filesystem::path& data, int first, int count) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const std::string first_text = std::to_string(first);
    const std::string count_text = std::to_string(count);
    // The vector holds bare pointers into data, first_text and count_text, so those must outlive
    // the spawn; the trailing nullptr ends the list, as posix_spawn requires.
    std::vector<char*> argv = {const_cast<char*>(VX_HELPER_MASK_NUMBERING), const_cast<char*>(data.c_str()),
                               const_cast<char*>(first_text.c_str()), const_cast<char*>(count_text.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, VX_HELPER_MASK_NUMBERING, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) return -1;
    // A helper killed by a signal also gives -1, so the caller's check for 0 passes only on a
    // normal exit with status 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CallMask, ReadsTheLevelAndSharesTheProcessVault) {
    Fixture fixture;
    {
        mcp::Call call(fixture.server);
        auto mask = call.mask();
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->get().level, mask::Level::NoPeople);  // no agents.json
        EXPECT_EQ(mask->get().person_name(1, "Anna Nowak"), "Person-1");
        EXPECT_EQ(mask->get().vault.hold(secrets::Kind::Phone, "600 700 800"), "[phone 1]");
    }
    EXPECT_EQ(fixture.server.held.restore("[phone 1]"), "600 700 800");

    testing_files::write_text(fixture.server.data_dir / "agents.json", R"({"level": "full"})");
    // Any file from the masked call must go first, or the exists check below could not tell
    // whether the full-level call wrote one.
    std::filesystem::remove(fixture.server.data_dir / "pseudonyms.json");
    mcp::Call call(fixture.server);
    auto full = call.mask();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->get().person_name(1, "Anna Nowak"), "Anna Nowak");
    EXPECT_FALSE(std::filesystem::exists(fixture.server.data_dir / "pseudonyms.json"));
    // An earlier call, now gone, put this number in; the new call can restore it because both use
    // the process's vault.
    EXPECT_EQ(full->get().vault.restore("[phone 1]"), "600 700 800");
}

TEST(CallMask, ACallRacedByAnotherProcessRunsAgainWithItsNumbers) {
    Fixture fixture;
    int runs = 0;
    fixture.server.runner = [&](std::string_view, Value) -> mcp::ToolOutcome {
        ++runs;
        mcp::Call call(fixture.server);  // each run reads afresh
        auto mask = call.mask();
        if (!mask) return std::move(mask).error();
        Value shown = mask->get().person_id(99);  // not in the cache: numbered during the call
        // Meanwhile another server process numbers 98 and 99 and saves them first.
        if (runs == 1) {
            EXPECT_EQ(run_other_process(fixture.server.data_dir, 98, 2), 0);
        }
        // finish has to come after the helper has saved: 99 was shown as Person-2, that number now
        // belongs to 98, and only a second run can answer with Person-3.
        auto done = call.finish(std::move(shown));
        if (!done) return std::move(done).error();
        return std::move(*done);
    };
    const auto answer = fixture.server.reply(R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"t"}})");
    ASSERT_TRUE(answer);
    const auto parsed = json::parse(*answer);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(runs, 2);
    // The first run gave 99 the number 2; the other process gave 2 to 98 and 3 to 99.
    EXPECT_EQ(*parsed->find("result")->find("structuredContent"), Value("Person-3")) << *answer;
}

}  // namespace
