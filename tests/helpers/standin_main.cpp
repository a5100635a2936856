// The server's own input loop around a stand-in tool that answers from the call's cache snapshot,
// so tests can see through a real process which cache.json each call was served and when the kept
// cache goes.
// Usage: standin <data dir> <shared dir> <idle milliseconds>
// Every tools/call, whatever its name, answers {"kept", "fetchedAt", "tickets", "stayDays"}: whether
// a loaded cache was kept before the call, what the snapshot's cache holds, and the sum of the
// working days of every completed stay its norms learned.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "server/loop.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: standin <data dir> <shared dir> <idle milliseconds>\n", stderr);
        return 2;
    }
    mcp::Process server;
    server.data_dir = argv[1];
    server.shared_dir = argv[2];
    server.idle_drop = std::chrono::milliseconds(std::strtoll(argv[3], nullptr, 10));
    server.runner = [&server](std::string_view, json::Value) -> mcp::ToolOutcome {
        const bool kept = server.kept.holds();
        mcp::Call call(server);
        if (auto base = call.base(); !base) return std::move(base).error();
        const model::Cache& cache = call.cache();
        std::uint64_t stay_days = 0;
        for (const auto& [key, norm] : cache.norms.stays) {
            for (const std::uint32_t days : norm.days) stay_days += days;
        }
        return json::object({{"kept", kept},
                             {"fetchedAt", cache.fetched_at ? json::Value(*cache.fetched_at) : json::Value()},
                             {"tickets", static_cast<std::uint64_t>(cache.issues.size())},
                             {"stayDays", stay_days}});
    };
    return server::run_loop(server, {});
}
