// What a client waits for: the server executable answering tools/call lines over a pipe, timed on
// the wall clock from the request written to the answer read, beside the floor F of the same run
// (cache.json read and parsed by simdjson's DOM, parser and buffer reused). The generated cache
// reaches today, so that "this week" and the board's ages fall in its data, with a team of 12 (roles,
// a backlog project), one teammate holding more than 1 000 open tickets, and the side files a real
// team has: absences, loads.json (one teammate without recorded loads), history.json, the
// not-delayed and standing marks, notes, the noted marks and the pseudonyms. For every read tool,
// team tool and screen:
//   fresh    the first call of a fresh process after initialize and tools/list     goal <= 3 F
//   rewrite  the first call after Velmora rewrote cache.json, once settled          goal <= 2.5 F
//   warm     the median of the calls after, from the kept cache and what is derived from it
//            (goals: my_tickets, my_day, my_notes <= 0.1 F; search, ticket <= 0.25 F; proposals
//            <= 0.2 F; every team tool and screen <= 0.25 F, but team_stuck, Stuck, Daily, Moved,
//            moved_this_week, person of a teammate and team_load <= 0.4 F)
// and the growth with the data: each warm ratio at the largest size within 1.5 x its ratio at
// the smallest. Then the server's memory (its resident set and peak from /proc): after the
// handshake, after the first call (the load), after every tool and screen, beside the file.
//
// Before all of these, the first my_tickets and search_tickets of fresh processes at the smallest
// size, at once, 1 s after the handshake, and after cache.json changed under the process (goal
// after 1 s: <= 3 F), each as the least and the median of its runs.
//
// Usage: bench_executable [--sizes 20000,80000] [--rounds 7] [--exe PATH]... [--pause MS] [--keep yes]
//                         [--first-runs 5] [--first-only yes]
//   --exe    the servers to time (this build's when none is given); several are timed in turn at
//            each step, on the same files, so a build before a change can be compared with it
//   --pause  the client's pause between tools/list and the first call of a fresh process
//   --keep   leave the generated files in the temporary directory (for a profiler)
//   --first-runs  how many fresh processes each first call is timed in
//   --first-only  time only the first calls of fresh processes
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "bench_files.h"
#include "../tests/server/child.h"
#include "cache_generator.h"
#include "floor.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace {

using bench_files::write;
using bench_files::median;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Tool {
    std::string label;
    std::string name;
    std::string arguments;
    double warm_goal;
};

using bench_data::date_text;

std::chrono::sys_days today() { return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()); }

std::chrono::sys_days this_monday() {
    const std::chrono::sys_days day = today();
    return day - std::chrono::days{std::chrono::weekday{day}.iso_encoding() - 1};
}

// The teammate who holds more than 1 000 open tickets, another teammate, and someone off the team
// who wrote on many tickets; numbers are their pseudonyms, which pseudonyms.json makes their ids.
constexpr const char* kHeavy = "Person-2";
constexpr const char* kTeammate = "Person-5";
constexpr const char* kOffTeam = "Person-40";

std::vector<Tool> tools() {
    const auto screen = [](std::string view) { return R"({"view":)" + view + "}"; };
    return {
        {"my_tickets", "my_tickets", "{}", 0.1},
        {"ticket", "ticket", R"({"id":10003})", 0.25},
        {"search_tickets", "search_tickets", R"({"query":"faktury"})", 0.25},
        {"my_notes", "my_notes", "{}", 0.1},
        {"my_day", "my_day", "{}", 0.1},
        {"proposals", "proposals", "{}", 0.2},
        {"team_stuck", "team_stuck", "{}", 0.4},
        {"person heavy", "person", fmt::format(R"({{"personId":"{}"}})", kHeavy), 0.4},
        {"person teammate", "person", fmt::format(R"({{"personId":"{}"}})", kTeammate), 0.4},
        {"person off team", "person", fmt::format(R"({{"personId":"{}"}})", kOffTeam), 0.25},
        {"team_load", "team_load", "{}", 0.4},
        {"team_history", "team_history", "{}", 0.25},
        {"moved_this_week", "moved_this_week", "{}", 0.4},
        {"screen Stuck", "on_screen", screen(R"({"kind":"stuck"})"), 0.4},
        {"screen Daily", "on_screen", screen(fmt::format(R"({{"kind":"standup","personId":"{}"}})", kHeavy)), 0.4},
        {"screen Moved", "on_screen", screen(R"({"kind":"moved","range":"thisWeek"})"), 0.4},
        {"screen History", "on_screen", screen(R"({"kind":"history"})"), 0.25},
        {"screen My plan", "on_screen", screen(R"({"kind":"plan"})"), 0.25},
        {"screen Roadmap", "on_screen", screen(R"({"kind":"roadmap"})"), 0.25},
        {"screen Notes", "on_screen", screen(R"({"kind":"notes","who":"all"})"), 0.25},
        {"screen Stash", "on_screen", screen(R"({"kind":"stash"})"), 0.25},
        {"screen Time", "on_screen", screen(fmt::format(R"({{"kind":"time","monday":"{}"}})", date_text(this_monday()))), 0.25},
        {"screen Search", "on_screen", screen(R"({"kind":"search","query":"faktury"})"), 0.25},
        {"screen Proposals", "on_screen", screen(R"({"kind":"proposals"})"), 0.25},
        {"screen Team", "on_screen", screen(R"({"kind":"team","section":"people"})"), 0.25},
    };
}

std::string request(const Tool& tool) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})",
                       tool.name, tool.arguments) +
           "\n";
}

constexpr std::size_t kTeam = 12;
constexpr std::uint64_t kNoLoads = 7;  // the teammate loads.json has no figures for

std::string team_json() {
    std::string people;
    for (std::uint64_t id = 1; id <= kTeam; ++id) {
        fmt::format_to(std::back_inserter(people), R"({}{{"id":{},"name":"{}","login":"{}","roles":[{{"projectId":{},"statusId":{}}}]}})",
                       id > 1 ? "," : "", id, bench_data::user_name(id), bench_data::kLogins[id - 1], id % 8 + 1, id % 6 + 1);
    }
    return R"({"projects":[1,2,3,4,5,6,7,8],"backlog":[8],"people":[)" + people + "]}";
}

// Absences around today: one teammate away today and tomorrow, one next week, one last month.
std::string absence_json() {
    const auto day = [](int offset) { return date_text(today() + std::chrono::days{offset}); };
    return fmt::format(R"({{"version":1,"people":{{"2":["{}","{}"],"5":["{}"],"9":["{}"]}}}})", day(0), day(1), day(7), day(-30));
}

// 250 working days back from yesterday, each with the open count of users 1 to 300 but one teammate.
std::string loads_json() {
    bench_data::Random random(250);
    std::string out = R"({"version":1,"days":{)";
    std::chrono::sys_days date = today();
    for (std::size_t d = 0; d < 250;) {
        date -= std::chrono::days{1};
        if (std::chrono::weekday{date}.iso_encoding() > 5) continue;
        fmt::format_to(std::back_inserter(out), R"({}"{}":{{)", d ? "," : "", date_text(date));
        bool first = true;
        for (std::uint64_t p = 1; p <= 300; ++p) {
            if (p == kNoLoads) continue;
            fmt::format_to(std::back_inserter(out), R"({}"{}":{})", first ? "" : ",", p, random.between(0, 20));
            first = false;
        }
        out += '}';
        ++d;
    }
    return out + "}}";
}


// The saved copy of this week the My time screen shows: twenty entries on ten tickets.
std::string timesheets_json() {
    const std::string monday = date_text(this_monday());
    std::string days, entries, tickets;
    for (int d = 0; d < 5; ++d) fmt::format_to(std::back_inserter(days), R"({}"{}")", d ? "," : "", date_text(this_monday() + std::chrono::days{d}));
    for (int e = 0; e < 20; ++e) {
        fmt::format_to(std::back_inserter(entries),
                       R"({}{{"id":{},"issueId":{},"projectName":"Projekt 1","activityId":9,"activityName":"Programowanie","hours":1.5,"spentOn":"{}","comments":"Praca nad zgłoszeniem"}})",
                       e ? "," : "", 500 + e, 10000 + e % 10 * 37, date_text(this_monday() + std::chrono::days{e % 5}));
    }
    for (int t = 0; t < 10; ++t) {
        fmt::format_to(std::back_inserter(tickets), R"({}"{}":{{"subject":"Zgłoszenie {}","project":"Projekt 1"}})", t ? "," : "", 10000 + t * 37, t);
    }
    return fmt::format(R"([{{"savedAt":"{}T08:00:00Z","sheet":{{"monday":"{}","days":[{}],"entries":[{}],"tickets":{{{}}},"recent":[],"defaultActivityId":9}}}}])",
                       date_text(today()), monday, days, entries, tickets);
}

bool keep_files = false;
bool first_only = false;  // only the first calls of fresh processes

// Scratch directories as Velmora leaves them, with a generated cache of `tickets` tickets.
struct Files {
    fs::path dir;
    std::string cache;
    explicit Files(std::size_t tickets)
        : dir(fs::temp_directory_path() / fmt::format("vx-bench-exe-{}-{}", ::getpid(), tickets)) {
        bench_data::Shape shape;
        shape.tickets = tickets;
        shape.users = 300;
        shape.teammates = kTeam;
        shape.user_percent = 2;   // the user holds 2 % of the tickets
        shape.heavy_percent = 9;  // user 2 about 9 %: more than 1 000 open at 20 000 tickets
        shape.sprints = true;
        // Tickets are created over 600 days that end just before this week, from a Monday; their
        // journals go on for up to four weeks after, so this week is as busy as any.
        shape.first_day = (this_monday() - std::chrono::weeks{86}).time_since_epoch().count();
        cache = bench_data::generate_cache(shape);
        write(dir / "data" / "cache.json", cache);
        write(dir / "data" / "team.json", team_json());
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
        write(dir / "data" / "absence.json", absence_json());
        write(dir / "data" / "loads.json", loads_json());
        write(dir / "data" / "history.json", bench_data::history_json(today(), kTeam));
        std::string notes = "{";
        std::string marks = R"({"version":1,"accepted":[)";
        std::string not_delayed = "{";
        std::string standing = R"({"standing":{)";
        for (std::uint64_t id = 1; id <= 400; ++id) {
            fmt::format_to(std::back_inserter(notes), R"({}"{}":{{"text":"<p>Sprawdzić z zespołem</p>","updatedAt":"2024-06-01T10:00:00Z"}})",
                           id > 1 ? "," : "", 10000 + id * 11);
            fmt::format_to(std::back_inserter(marks), R"({}{{"issueId":{},"journalId":{}}})", id > 1 ? "," : "", 10000 + id * 37,
                           (10000 + id * 37) * 16 + 2);
            if (id <= 50) {
                fmt::format_to(std::back_inserter(not_delayed), R"({}"{}":"2024-06-01T10:00:00Z")", id > 1 ? "," : "", 10000 + id * 53);
                fmt::format_to(std::back_inserter(standing), R"({}"{}":{})", id > 1 ? "," : "", 10000 + id * 71, id % 2 ? "true" : "false");
            }
        }
        write(dir / "data" / "notes.json", notes + "}");
        write(dir / "data" / "not-delayed.json", not_delayed + "}");
        write(dir / "data" / "timesheets.json", timesheets_json());
        write(dir / "shared" / "accepted.json", marks + "]}");
        write(dir / "shared" / "standing.json", standing + "}}");
        std::string pseudonyms = R"({"next":301,"ids":{)";
        for (std::uint64_t id = 1; id <= 300; ++id) fmt::format_to(std::back_inserter(pseudonyms), R"({}"{}":{})", id > 1 ? "," : "", id, id);
        write(dir / "data" / "pseudonyms.json", pseudonyms + "}}");
        std::string logins = "{";
        for (const auto& [id, login] : bench_data::logins()) {
            logins += fmt::format(R"({}"{}":"{}")", logins.size() > 1 ? "," : "", id, login);
        }
        write(dir / "shared" / "logins.json", logins + "}");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "shared" / "calendar.json", R"({"holidays":"pl","days":[],"workingTime":{"hours":8.0,"from":"09:00"}})");
        settle();
    }
    ~Files() {
        if (!keep_files) fs::remove_all(dir);
    }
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
        std::fprintf(stderr, "%s failed: %.300s\n", tool.label.c_str(), answer ? answer->c_str() : "(no answer)");
        return -1;
    }
    return took;
}

int pause_ms = 0;

// A fresh server whose loop is running: the client's handshake (initialize, the initialized
// notification, tools/list) is answered before timing starts, then the client pauses `pause`.
struct Server {
    Child child;
    Server(const std::string& executable, const Files& files) : Server(executable, files, std::chrono::milliseconds(pause_ms)) {}
    Server(const std::string& executable, const Files& files, std::chrono::milliseconds pause) : child(executable, files.options()) {
        child.write(R"({"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"bench","version":"0"}}})"
                    "\n");
        child.read_line(20);
        child.write(R"({"jsonrpc":"2.0","method":"notifications/initialized"})"
                    "\n");
        child.write(R"({"jsonrpc":"2.0","id":0,"method":"tools/list"})"
                    "\n");
        child.read_line(20);
        if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
};

// The server's memory, absolute: after the handshake, after the first call (the load), after every
// tool and screen, and its peak.
struct Memory {
    double start = 0, loaded = 0, held = 0, peak = 0;  // bytes
};

struct Figures {
    std::map<std::string, double> fresh, rewrite, warm;  // seconds
    Memory memory;
    // The first call of a fresh process, by tool and by when it comes: each run, in seconds.
    std::map<std::string, std::map<std::string, std::vector<double>>> first;
};

// When the first call of a fresh process comes: at once after the handshake, while what the
// process builds at its start is still being built; after the pause of a client whose model is
// thinking; and after cache.json changed under the process, so that the file read ahead of the
// call cannot serve it.
const std::vector<std::string> kFirstWhen = {"at once", "after 1 s", "after a change"};
const std::vector<std::string> kFirstTools = {"my_tickets", "search_tickets"};
int first_runs = 5;

// The server's resident set and its peak, in bytes.
std::pair<double, double> resident(pid_t pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    double rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) rss = std::atof(line.c_str() + 6) * 1024;
        if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) * 1024;
    }
    return {rss, peak};
}

// Every executable is measured in turn at each step, so that a machine busy with other work
// weighs on all of them alike; F is measured between the steps.
std::vector<Figures> measure(const std::vector<std::string>& executables, const Files& files, int rounds, bool every_fresh,
                             double& floor_seconds) {
    std::vector<Figures> figures(executables.size());
    const std::vector<Tool> all = tools();
    bench_data::Floor floor;
    std::vector<double> floors;
    const auto floor_once = [&] {
        const auto start = Clock::now();
        floor.run(files.cache_path());
        floors.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    };
    for (int i = 0; i < rounds; ++i) floor_once();

    // The first calls of fresh processes, each executable in turn at each run.
    if (every_fresh) {
        for (int run = 0; run < first_runs; ++run) {
            for (const Tool& tool : all) {
                if (std::find(kFirstTools.begin(), kFirstTools.end(), tool.label) == kFirstTools.end()) continue;
                for (const std::string& when : kFirstWhen) {
                    for (std::size_t e = 0; e < executables.size(); ++e) {
                        const auto pause = std::chrono::milliseconds(when == "after 1 s" ? 1000 : 0);
                        Server server(executables[e], files, pause);
                        if (when == "after a change") {
                            files.rewrite();
                            Files::settle();
                        }
                        figures[e].first[tool.label][when].push_back(timed(server.child, tool));
                    }
                }
            }
            floor_once();
        }
    }
    if (first_only) {
        floor_seconds = median(floors);
        return figures;
    }

    // The first call of a fresh process: each in three processes, the median.
    for (const Tool& tool : all) {
        if (!every_fresh && tool.label != "my_tickets" && tool.label != "screen Team") continue;
        std::vector<std::vector<double>> times(executables.size());
        for (int run = 0; run < 3; ++run) {
            for (std::size_t e = 0; e < executables.size(); ++e) {
                Server server(executables[e], files);
                times[e].push_back(timed(server.child, tool));
            }
        }
        for (std::size_t e = 0; e < executables.size(); ++e) figures[e].fresh[tool.label] = median(times[e]);
        floor_once();
    }

    std::vector<std::unique_ptr<Server>> servers;
    for (std::size_t e = 0; e < executables.size(); ++e) {
        servers.push_back(std::make_unique<Server>(executables[e], files));
        figures[e].memory.start = resident(servers[e]->child.pid()).first;
        timed(servers[e]->child, all.front());
        figures[e].memory.loaded = resident(servers[e]->child.pid()).first;
        for (const Tool& tool : all) timed(servers[e]->child, tool);  // loads, keeps and derives
    }
    for (const Tool& tool : all) {
        std::vector<std::vector<double>> times(executables.size());
        for (int i = 0; i < rounds; ++i) {
            for (std::size_t e = 0; e < executables.size(); ++e) times[e].push_back(timed(servers[e]->child, tool));
        }
        for (std::size_t e = 0; e < executables.size(); ++e) figures[e].warm[tool.label] = median(times[e]);
        floor_once();
    }
    for (std::size_t e = 0; e < executables.size(); ++e) {
        std::tie(figures[e].memory.held, figures[e].memory.peak) = resident(servers[e]->child.pid());
    }
    // The first call after each rewrite, once the new file has settled; the other tools are
    // called in between, so each is first on its own rewrite.
    for (const Tool& tool : all) {
        files.rewrite();
        Files::settle();
        for (std::size_t e = 0; e < executables.size(); ++e) figures[e].rewrite[tool.label] = timed(servers[e]->child, tool);
    }
    for (std::size_t e = 0; e < executables.size(); ++e) {
        figures[e].memory.peak = std::max(figures[e].memory.peak, resident(servers[e]->child.pid()).second);
    }
    floor_seconds = median(floors);
    return figures;
}

// The first calls of fresh processes as ratios to F: the least and the median of the runs.
void print_first(const std::vector<std::string>& executables, const std::vector<Figures>& figures, std::size_t size, double f) {
    std::printf("%zu tickets, F = %.2f ms: the first call of a fresh process, least / median of %d runs (goal after 1 s <= 3 F)\n",
                size, f * 1e3, first_runs);
    std::printf("| %-26s |", "call");
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf(" %zu |", e + 1);
    std::printf("\n|---|");
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf("---|");
    std::printf("\n");
    for (const std::string& tool : kFirstTools) {
        for (const std::string& when : kFirstWhen) {
            std::printf("| %-26s |", (tool + " " + when).c_str());
            for (const Figures& one : figures) {
                const auto found = one.first.find(tool);
                if (found == one.first.end() || !found->second.contains(when)) {
                    std::printf(" - |");
                    continue;
                }
                const std::vector<double>& runs = found->second.at(when);
                const double least = *std::min_element(runs.begin(), runs.end());
                std::printf(" %.2f F / %.2f F (%.0f / %.0f ms) |", least / f, median(runs) / f, least * 1e3, median(runs) * 1e3);
            }
            std::printf("\n");
        }
    }
    for (std::size_t e = 0; e < executables.size(); ++e) std::printf("%zu: %s\n", e + 1, executables[e].c_str());
    std::printf("\n");
    std::fflush(stdout);
}

// This process's resident set, in bytes.
double own_resident() {
    std::ifstream status("/proc/self/statm");
    double pages = 0, rss = 0;
    status >> pages >> rss;
    return rss * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

// Every tool and screen called once in this process, so the cache is kept with everything derived.
void call_all(mcp::Process& server) {
    for (const Tool& tool : tools()) server.reply(request(tool));
}

// What the idle drop gives back, in this process. Start-up is taken once the process has answered
// every tool and dropped the cache: what stays then (the code paged in, the Polish dictionary, the
// allocator's own tables) is the process's, not the kept cache's.
void idle_drop(const Files& files) {
    mcp::Process server;
    server.data_dir = files.dir / "data";
    server.shared_dir = files.dir / "shared";
    call_all(server);
    server.idle();
    const double start = own_resident();
    call_all(server);
    const double held = own_resident();
    server.idle();
    const double back = own_resident();
    std::printf("in process: kept cache with everything derived %.1f MB = %.2f x the file; after the idle drop %+.1f MB = "
                "%+.1f %% of start-up (goal within 10 %%; start-up %.1f MB)\n",
                (held - start) / 1e6, (held - start) / static_cast<double>(files.cache.size()), (back - start) / 1e6,
                (back - start) * 100 / start, start / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {20000, 80000};
    int rounds = 7;
    std::vector<std::string> executables;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--exe") executables.emplace_back(argv[i + 1]);
        if (option == "--pause") pause_ms = std::atoi(argv[i + 1]);
        if (option == "--keep") keep_files = std::string_view(argv[i + 1]) == "yes";
        if (option == "--first-runs") first_runs = std::max(1, std::atoi(argv[i + 1]));
        if (option == "--first-only") first_only = std::string_view(argv[i + 1]) == "yes";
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
    if (executables.empty()) executables.emplace_back(VX_MCP_EXE);
    // Per size: F and each executable's figures.
    std::map<std::size_t, std::pair<double, std::vector<Figures>>> every;
    const std::vector<Tool> all = tools();
    for (const std::size_t size : sizes) {
        const Files files(size);
        double f = 0;
        const std::vector<Figures> figures = measure(executables, files, rounds, size == sizes.front(), f);
        every[size] = {f, figures};
        const double file = static_cast<double>(files.cache.size());
        if (size == sizes.front()) print_first(executables, figures, size, f);
        if (first_only) break;
        std::printf("%zu tickets, cache.json %.1f MB, F = %.2f ms (wall clock over a pipe; median of %d warm calls; a client "
                    "pause of %d ms after tools/list)\n",
                    size, file / 1e6, f * 1e3, rounds, pause_ms);
        std::printf("| %-18s |", "call");
        for (std::size_t e = 0; e < executables.size(); ++e) std::printf(" fresh %zu | rewrite %zu | warm %zu |", e + 1, e + 1, e + 1);
        std::printf("\n|---|");
        for (std::size_t e = 0; e < executables.size(); ++e) std::printf("---|---|---|");
        std::printf("\n");
        for (const Tool& tool : all) {
            const auto cell = [&](const std::map<std::string, double>& of, double goal) {
                const auto found = of.find(tool.label);
                if (found == of.end()) return std::string("-");
                return fmt::format("{:.2f} F{}", found->second / f, found->second / f > goal ? " !" : "");
            };
            std::printf("| %-18s |", tool.label.c_str());
            for (const Figures& one : figures) {
                // Warm calls take a few milliseconds, too few for a ratio of two decimals to compare builds by.
                const auto warm = one.warm.find(tool.label);
                const std::string warm_ms = warm == one.warm.end() ? "" : fmt::format(" ({:.1f} ms)", warm->second * 1e3);
                std::printf(" %s | %s | %s%s |", cell(one.fresh, 3).c_str(), cell(one.rewrite, 2.5).c_str(),
                            cell(one.warm, tool.warm_goal).c_str(), warm_ms.c_str());
            }
            std::printf("\n");
        }
        for (std::size_t e = 0; e < executables.size(); ++e) {
            const Memory& m = figures[e].memory;
            std::printf("memory of %zu (%s), resident: %.0f MB after the handshake, %.0f MB = %.2f x the file after the load, "
                        "%.0f MB = %.2f x after every tool and screen; peak %.0f MB = %.2f x (goal <= 3)\n",
                        e + 1, executables[e].c_str(), m.start / 1e6, m.loaded / 1e6, m.loaded / file, m.held / 1e6, m.held / file,
                        m.peak / 1e6, m.peak / file);
        }
        if (size == sizes.front()) idle_drop(files);
        std::printf("(! past its goal: fresh 3 F, rewrite 2.5 F, warm as the tool's)\n\n");
        std::fflush(stdout);
    }
    if (every.size() >= 2) {
        const auto& [small_floor, small] = every.begin()->second;
        const auto& [large_floor, large] = every.rbegin()->second;
        std::printf("growth: warm ratio at %zu / at %zu tickets (goal <= 1.5)\n", every.rbegin()->first, every.begin()->first);
        for (const Tool& tool : all) {
            std::printf("  %-18s", tool.label.c_str());
            for (std::size_t e = 0; e < executables.size(); ++e) {
                const double a = small[e].warm.at(tool.label) / small_floor;
                const double b = large[e].warm.at(tool.label) / large_floor;
                std::printf("   %zu: %.3f F -> %.3f F = %.2f", e + 1, a, b, b / a);
            }
            std::printf("\n");
        }
    }
    return 0;
}
