// What a client waits for: the server executable answering tools/call lines over a pipe, timed on
// the wall clock from the request written to the answer read, on generated caches of 5 000, 20 000
// and 80 000 tickets, beside the floor F of the same run (cache.json read and parsed by simdjson's
// DOM, parser and buffer reused). For each read tool:
//   fresh    the first call of a fresh process (it loads cache.json)       goal: my_tickets <= 3 F
//   rewrite  the first call after Velmora rewrote cache.json, once settled  goal: <= 2.5 F
//   warm     the median of the calls after, from the kept cache and what is derived from it
//            (goals: my_tickets, my_day, my_notes <= 0.1 F; search <= 0.25 F; ticket <= 0.25 F;
//            team_stuck <= 0.4 F; proposals <= 0.2 F)
// and the growth with the data: each warm ratio at 80 000 tickets within 1.5 x its ratio at 5 000.
// Then the memory the kept cache holds with everything derived from it (goal <= 3 x the file), and
// what the idle drop gives back (goal: within 10 % of start-up), measured in this process.
//
// Usage: bench_executable [--sizes 5000,20000,80000] [--rounds 7]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "../tests/server/child.h"
#include "cache_generator.h"
#include "floor.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Tool {
    const char* name;
    const char* arguments;
    double warm_goal;
};

// The read tools a client calls; `ticket` on a small ticket of the generated cache.
const std::vector<Tool> kTools = {
    {"my_tickets", "{}", 0.1},      {"ticket", R"({"id":10003})", 0.25}, {"search_tickets", R"({"query":"faktury"})", 0.25},
    {"my_notes", "{}", 0.1},        {"my_day", "{}", 0.1},               {"proposals", "{}", 0.2},
    {"team_stuck", "{}", 0.4},
};

std::string request(const Tool& tool) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                       tool.name, tool.arguments) +
           "\n";
}

// Scratch directories as Velmora leaves them, with a generated cache of `tickets` tickets.
struct Files {
    fs::path dir;
    std::string cache;
    explicit Files(std::size_t tickets)
        : dir(fs::temp_directory_path() / fmt::format("vx-bench-exe-{}-{}", ::getpid(), tickets)) {
        bench_data::Shape shape;
        shape.tickets = tickets;
        shape.users = 300;
        shape.teammates = 30;
    shape.user_percent = 2;  // the user holds 2 % of the tickets
        cache = bench_data::generate_cache(shape);
        write(dir / "data" / "cache.json", cache);
        write(dir / "data" / "team.json", bench_data::generate_team(shape));
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
        std::string notes = "{";
        for (std::uint64_t id = 1; id <= 400; ++id) {
            notes += fmt::format(R"({}"{}":{{"text":"<p>Sprawdzić z zespołem</p>","updatedAt":"2024-06-01T10:00:00Z"}})",
                                 id > 1 ? "," : "", 10000 + id * 11);
        }
        write(dir / "data" / "notes.json", notes + "}");
        std::string logins = "{";
        for (const auto& [id, login] : bench_data::logins()) {
            logins += fmt::format(R"({}"{}":"{}")", logins.size() > 1 ? "," : "", id, login);
        }
        write(dir / "shared" / "logins.json", logins + "}");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "shared" / "calendar.json", R"({"holidays":"pl","days":[],"workingTime":{"hours":8.0,"from":"09:00"}})");
        settle();
    }
    ~Files() { fs::remove_all(dir); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    fs::path cache_path() const { return dir / "data" / "cache.json"; }
    // Velmora's rewrite: the same bytes as a new file renamed over the old one.
    void rewrite() const {
        write(dir / "data" / "cache.json.tmp", cache);
        fs::rename(dir / "data" / "cache.json.tmp", cache_path());
    }
    static void settle() { std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200)); }

    Child::Options options() const {
        Child::Options options;
        options.arguments = {"--data", (dir / "data").string(), "--shared", (dir / "shared").string()};
        return options;
    }
};

// One call over the pipe, in seconds; negative when the answer is no result.
double timed(Child& child, const Tool& tool) {
    const std::string line = request(tool);
    const auto start = Clock::now();
    child.write(line);
    const std::optional<std::string> answer = child.read_line(120);
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    if (!answer || answer->find(R"("result")") == std::string::npos || answer->find(R"("isError":true)") != std::string::npos) {
        std::fprintf(stderr, "%s failed: %.300s\n", tool.name, answer ? answer->c_str() : "(no answer)");
        return -1;
    }
    return took;
}

// A fresh server whose loop is running: the initialize handshake is answered before timing starts.
struct Server {
    Child child;
    explicit Server(const Files& files) : child(VX_MCP_EXE, files.options()) {
        child.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"bench","version":"0"}}})"
                    "\n");
        child.read_line(20);
    }
};

struct Figures {
    double floor = 0;
    std::map<std::string, double> fresh, rewrite, warm;  // seconds
};

Figures measure(const Files& files, int rounds, bool every_fresh) {
    Figures figures;
    bench_data::Floor floor;
    std::vector<double> floors;
    for (int i = 0; i < rounds + 2; ++i) {
        const auto start = Clock::now();
        floor.run(files.cache_path());
        floors.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    figures.floor = median(floors);

    // The first call of a fresh process: each in three processes, the median.
    for (const Tool& tool : kTools) {
        if (!every_fresh && std::string_view(tool.name) != "my_tickets") continue;
        std::vector<double> times;
        for (int run = 0; run < 3; ++run) {
            Server server(files);
            times.push_back(timed(server.child, tool));
        }
        figures.fresh[tool.name] = median(times);
    }

    Server server(files);
    for (const Tool& tool : kTools) timed(server.child, tool);  // loads, keeps and derives
    for (const Tool& tool : kTools) {
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i) times.push_back(timed(server.child, tool));
        figures.warm[tool.name] = median(times);
    }
    // The first call after each rewrite, once the new file has settled; the other tools are
    // called in between, so each is first on its own rewrite.
    for (const Tool& tool : kTools) {
        files.rewrite();
        Files::settle();
        figures.rewrite[tool.name] = timed(server.child, tool);
    }
    return figures;
}

// This process's resident set, in bytes.
double resident() {
    std::ifstream status("/proc/self/statm");
    double pages = 0, rss = 0;
    status >> pages >> rss;
    return rss * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Every read tool called once, so the cache is kept with everything derived from it.
void call_all(mcp::Process& server) {
    for (const Tool& tool : kTools) {
        server.reply(fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                                 tool.name, tool.arguments));
    }
}

// Start-up is taken once the process has answered every tool and dropped the cache: what stays
// then (the code paged in, the Polish dictionary, the allocator's own tables) is the process's,
// not the kept cache's.
void memory(const Files& files) {
    mcp::Process server;
    server.data_dir = files.dir / "data";
    server.shared_dir = files.dir / "shared";
    const double first = resident();
    call_all(server);
    server.idle();
    const double start = resident();
    call_all(server);
    const double held = resident();
    server.idle();
    const double back = resident();
    const double size = static_cast<double>(files.cache.size());
    std::printf("memory: kept cache with everything derived %.1f MB = %.2f x the file (goal <= 3); after the idle drop "
                "%+.1f MB = %+.1f %% of start-up (goal within 10 %%; start-up %.1f MB with this program's copy of the file, "
                "of which %.1f MB stay after the first drop)\n",
                (held - start) / 1e6, (held - start) / size, (back - start) / 1e6, (back - start) * 100 / start,
                start / 1e6, (start - first) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {5000, 20000, 80000};
    int rounds = 7;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--sizes") {
            sizes.clear();
            std::string list = argv[i + 1];
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                sizes.push_back(std::stoul(list.substr(at, comma - at)));
                at = comma + 1;
            }
        }
    }
    std::map<std::size_t, Figures> all;
    for (const std::size_t size : sizes) {
        const Files files(size);
        const Figures figures = measure(files, rounds, size == 20000 || sizes.size() == 1);
        all[size] = figures;
        const double f = figures.floor;
        std::printf("%zu tickets, cache.json %.1f MB, F = %.2f ms (wall clock over a pipe; median of %d warm calls)\n", size,
                    static_cast<double>(files.cache.size()) / 1e6, f * 1e3, rounds);
        std::printf("  %-16s %22s %22s %22s\n", "tool", "fresh process", "after a rewrite", "warm");
        for (const Tool& tool : kTools) {
            const auto cell = [&](const std::map<std::string, double>& of, double goal) {
                const auto found = of.find(tool.name);
                if (found == of.end()) return std::string("-");
                std::string text = fmt::format("{:.2f} F", found->second / f);
                if (goal > 0) text += fmt::format(" (<= {})", goal);
                return text;
            };
            const bool first_goal = std::string_view(tool.name) == "my_tickets";
            const bool rewrite_goal = std::string_view(tool.name) != "search_tickets" && std::string_view(tool.name) != "team_stuck";
            std::printf("  %-16s %22s %22s %22s\n", tool.name, cell(figures.fresh, first_goal ? 3 : 0).c_str(),
                        cell(figures.rewrite, rewrite_goal ? 2.5 : 0).c_str(), cell(figures.warm, tool.warm_goal).c_str());
        }
        if (size == 20000) memory(files);
        std::fflush(stdout);
    }
    if (all.size() >= 2) {
        const Figures& small = all.begin()->second;
        const Figures& large = all.rbegin()->second;
        std::printf("growth: warm ratio at %zu / at %zu tickets (goal <= 1.5)\n", all.rbegin()->first, all.begin()->first);
        for (const Tool& tool : kTools) {
            const double a = small.warm.at(tool.name) / small.floor;
            const double b = large.warm.at(tool.name) / large.floor;
            std::printf("  %-16s %.2f F -> %.2f F = %.2f\n", tool.name, a, b, b / a);
        }
    }
    return 0;
}
