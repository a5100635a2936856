// One run of a tool sees one snapshot: cache.json is read once for the connection check and the
// tool together, a change of the file during the run is not seen by it, and a run again after the
// pseudonym conflict reads afresh. Through the request handler and the dispatcher, with tools of
// the test's own.
#include "team/mcp/call.h"

#include <gtest/gtest.h>

#include <string>

#include "core/instance.h"
#include "core/json/writer.h"
#include "scratch_dir.h"
#include "team/mcp/dispatch.h"
#include "team/mcp/process.h"
#ifdef __linux__
#include "helpers/file_opens.h"
#endif

namespace team_mcp_call_test {

namespace fs = std::filesystem;

std::string cache_text(std::string_view fetched_at, std::string_view base_url = "https://pm.example") {
    return R"({"baseUrl":")" + std::string(base_url) + R"(","fetchedAt":")" + std::string(fetched_at) + R"("})";
}

// Replaces cache.json the way Velmora does: a new file renamed over it.
void replace_cache(const fs::path& data_dir, const std::string& text) {
    write_text(data_dir / "cache.json.tmp", text);
    fs::rename(data_dir / "cache.json.tmp", data_dir / "cache.json");
}

json::Value fetched_at(mcp::Call& call) {
    const auto& fetched = call.cache().fetched_at;
    return fetched ? json::Value(*fetched) : json::Value();
}

// The tools' memory between runs: a tool is a plain function.
int g_runs = 0;

const std::vector<mcp::Tool>& tools() {
    static const std::vector<mcp::Tool> list = {
        // Asks for every part of the call, the cache more than once.
        {"look", nullptr,
         [](mcp::Call& call, const json::Value&) -> mcp::ToolOutcome {
             (void)call.lang(), (void)call.team(), (void)call.level(), (void)call.words();
             (void)call.snapshot();
             if (auto base = call.base(); !base) return std::move(base).error();
             return json::object({{"fetchedAt", fetched_at(call)}, {"again", fetched_at(call)}});
         }},
        // Velmora replaces the cache while the tool runs, with a cache of another server.
        {"replaced_meanwhile", nullptr,
         [](mcp::Call& call, const json::Value&) -> mcp::ToolOutcome {
             replace_cache(call.process().data_dir, cache_text("later", "https://other.example"));
             const bool connected = call.base().ok();
             return json::object({{"fetchedAt", fetched_at(call)}, {"connected", connected}});
         }},
        // Another process numbered people and Velmora synced while the first run went on.
        {"conflict_once", nullptr,
         [](mcp::Call& call, const json::Value&) -> mcp::ToolOutcome {
             if (g_runs++ == 0) {
                 (void)call.cache();
                 replace_cache(call.process().data_dir, cache_text("later"));
                 return mcp::ToolError{std::string(mcp::kPseudonymsChanged), mcp::ToolError::Kind::PseudonymsChanged};
             }
             return fetched_at(call);
         }},
    };
    return list;
}

struct Fixture {
    ScratchDir dir;
    mcp::Process server;

    Fixture() {
        server.data_dir = dir / "data";
        server.shared_dir = dir / "shared";
        write_text(server.shared_dir / "instance.json", R"({"url":"https://pm.example"})");
        write_text(server.data_dir / "cache.json", cache_text("first"));
        server.runner = [this](std::string_view name, json::Value arguments) {
            return mcp::dispatch(server, tools(), name, std::move(arguments));
        };
        g_runs = 0;
    }

    // The structured content of the answer, or the whole answer line when there is none.
    std::string call(std::string_view tool) {
        const auto line = server.reply(R"({"id":1,"method":"tools/call","params":{"name":")" + std::string(tool) + "\"}}");
        auto answer = json::parse(line.value_or(""));
        if (!answer) return line.value_or("");
        const json::Value* result = answer->find("result");
        const json::Value* content = result != nullptr ? result->find("structuredContent") : nullptr;
        return content != nullptr ? json::dump(*content) : *line;
    }
};

TEST(Call, TheCheckAndTheToolReadTheCacheOnce) {
    Fixture fixture;
#ifdef __linux__
    testing_files::FileOpens opens(fixture.server.data_dir, "cache.json");
    ASSERT_TRUE(opens.ok());
#endif
    // Just written, so no read is kept: each run reads, once.
    for (int run = 0; run < 3; ++run) {
        EXPECT_EQ(fixture.call("look"), R"({"fetchedAt":"first","again":"first"})");
#ifdef __linux__
        EXPECT_EQ(opens.take(), 1);
#endif
    }
    // Not connected: the cache is not read at all.
    fs::remove(fixture.server.shared_dir / "instance.json");
    const std::string answer = fixture.call("look");
    EXPECT_NE(answer.find("Velmora is not connected"), std::string::npos) << answer;
#ifdef __linux__
    EXPECT_EQ(opens.take(), 0);
#endif
}

TEST(Call, AChangeDuringTheRunIsNotSeenByIt) {
    Fixture fixture;
    EXPECT_EQ(fixture.call("replaced_meanwhile"), R"({"fetchedAt":"first","connected":true})");
    // The next call sees the new file, which belongs to another server.
    const std::string next = fixture.call("replaced_meanwhile");
    EXPECT_NE(next.find("Velmora is not connected"), std::string::npos) << next;
}

TEST(Call, ARunAgainAfterThePseudonymConflictReadsAfresh) {
    Fixture fixture;
    EXPECT_EQ(fixture.call("conflict_once"), R"("later")");
    EXPECT_EQ(g_runs, 2);
}

}  // namespace
