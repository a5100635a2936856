// The team tools and screens as a long-lived server answers them warm: each a whole tools/call
// through the request handler on the generated 20 000-ticket cache with a team of 12 (every user of
// the cache, so a teammate holds more than a thousand open tickets), roles, absences, standing and
// not-delayed marks, noted marks, loads.json of the team but its last teammate (whose days are
// rebuilt from history.json), a habit log and notes of the user's own. Wall clock, the median of
// the calls after two that load, keep and derive, as a ratio to the floor F of the same run (the
// file read and parsed by simdjson's DOM, parser and buffer reused). Goals:
//   team_stuck, the Stuck screen, the Daily page of a teammate, person of a teammate, team_load
//     <= 0.4 F
//   the History screen, My plan   <= 0.25 F
// Then the resident memory of this process once everything is kept, against the file's size (goal
// <= 3 x; the process also holds the benchmark's own strings, a little over one file).
//
// Usage: bench_team_tools [Google Benchmark flags]
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "bench_files.h"
#include "cache_generator.h"
#include "floor.h"
#include "keeping_reporter.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace {

using bench_files::write;

namespace fs = std::filesystem;

constexpr std::size_t kTeam = 12;

// Wednesday 10 January 2024, noon UTC: a week in the middle of the generated days.
const auto kClock = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} + std::chrono::hours{12};

using bench_data::date_text;

const std::chrono::sys_days kToday = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10};


// loads.json of 250 working days of the team but its last teammate.
std::string loads_json() {
    bench_data::Random random(250);
    std::string out = R"({"version":1,"days":{)";
    std::chrono::sys_days date = kToday;
    for (std::size_t d = 0; d < 250;) {
        date -= std::chrono::days{1};
        if (std::chrono::weekday{date}.iso_encoding() > 5) continue;
        fmt::format_to(std::back_inserter(out), R"({}"{}":{{)", d ? "," : "", date_text(date));
        for (std::size_t p = 1; p < kTeam; ++p) fmt::format_to(std::back_inserter(out), R"({}"{}":{})", p > 1 ? "," : "", p, random.between(0, 20));
        out += '}';
        ++d;
    }
    return out + "}}";
}

bench_data::Shape shape() {
    bench_data::Shape shape;
    shape.users = kTeam;
    shape.teammates = kTeam;
    shape.my_notes = 5;
    return shape;
}

struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-team-tools-" + std::to_string(::getpid()));
    std::uintmax_t cache_size = 0;

    Files() {
        const std::string cache = bench_data::generate_cache(shape());
        cache_size = cache.size();
        write(dir / "data" / "cache.json", cache);
        std::string people;
        for (std::uint64_t id = 1; id <= kTeam; ++id) {
            fmt::format_to(std::back_inserter(people), R"({}{{"id":{},"name":"{}","login":"{}","roles":[{{"projectId":{},"statusId":{}}}]}})",
                           id > 1 ? "," : "", id, bench_data::user_name(id), bench_data::kLogins[id - 1], id % 8 + 1, id % 6 + 1);
        }
        write(dir / "data" / "team.json", R"({"projects":[1,2,3,4,5,6,7,8],"backlog":[8],"people":[)" + people + "]}");
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
        write(dir / "data" / "absence.json", R"({"version":1,"people":{"2":["2024-01-10","2024-01-11"],"5":["2024-01-12"],"7":["2023-12-01"]}})");
        std::string not_delayed = "{";
        std::string standing = R"({"standing":{)";
        std::string marks = R"({"version":1,"accepted":[)";
        std::string notes = "{";
        for (std::uint64_t i = 1; i <= 200; ++i) {
            fmt::format_to(std::back_inserter(not_delayed), R"({}"{}":"2024-01-09T09:00:00Z")", i > 1 ? "," : "", 10000 + i * 97);
            fmt::format_to(std::back_inserter(standing), R"({}"{}":{})", i > 1 ? "," : "", 10000 + i * 89, i % 2 ? "true" : "false");
            fmt::format_to(std::back_inserter(marks), R"({}{{"issueId":{},"journalId":{}}})", i > 1 ? "," : "", 10000 + i * 37,
                           (10000 + i * 37) * 16 + 2);
            fmt::format_to(std::back_inserter(notes), R"({}"{}":{{"text":"Sprawdzić z zespołem","updatedAt":"2024-01-05T10:00:00Z"}})",
                           i > 1 ? "," : "", 10000 + i * 50);
        }
        write(dir / "data" / "not-delayed.json", not_delayed + "}");
        write(dir / "shared" / "standing.json", standing + "}}");
        write(dir / "shared" / "accepted.json", marks + "]}");
        write(dir / "data" / "notes.json", notes + "}");
        write(dir / "data" / "loads.json", loads_json());
        write(dir / "data" / "history.json", bench_data::history_json(kToday, kTeam));
        bench_data::Random random(7);
        static constexpr const char* kKinds[] = {"skipped", "picked", "opened", "opened", "acted", "nudged"};
        std::string habits = R"({"version":1,"entries":[)";
        for (std::size_t i = 0; i < 5000; ++i) {
            std::string at;
            bench_data::timestamp(at, 360 + random.between(0, 10), random.between(420, 1080));
            fmt::format_to(std::back_inserter(habits), R"({}{{"kind":"{}","issueId":{},"at":"{}"}})", i ? "," : "", random.pick(kKinds),
                           10000 + random.between(0, 19999), at);
        }
        write(dir / "shared" / "habits.json", habits + "]}");
        std::string logins = "{";
        for (const auto& [id, login] : bench_data::logins()) {
            fmt::format_to(std::back_inserter(logins), R"({}"{}":"{}")", logins.size() > 1 ? "," : "", id, login);
        }
        write(dir / "shared" / "logins.json", logins + "}");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        // A read is kept only once the file has settled.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() { fs::remove_all(dir); }
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
};

Files& files() {
    static Files once;
    return once;
}

std::string tool_line(std::string_view name, std::string_view arguments) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{}}}}})", name, arguments);
}
std::string screen_line(std::string_view view) { return tool_line("on_screen", fmt::format(R"({{"view":{}}})", view)); }

bool answered(const std::optional<std::string>& reply) {
    return reply && reply->find(R"("result")") != std::string::npos && reply->find(R"("isError":true)") == std::string::npos;
}

// The one long-lived server of the run, its clock fixed.
mcp::Process& server() {
    static std::unique_ptr<mcp::Process> once = [] {
        auto made = std::make_unique<mcp::Process>();
        made->data_dir = files().dir / "data";
        made->shared_dir = files().dir / "shared";
        made->clock = [] { return std::chrono::system_clock::time_point{kClock}; };
        return made;
    }();
    return *once;
}

void Floor(benchmark::State& state) {
    bench_data::Floor floor;
    const fs::path cache = files().dir / "data" / "cache.json";
    floor.run(cache);
    for (auto _ : state) benchmark::DoNotOptimize(floor.run(cache));
}

void Warm(benchmark::State& state, const std::string& line) {
    mcp::Process& process = server();
    for (int i = 0; i < 2; ++i) {
        const std::optional<std::string> reply = process.reply(line);
        if (!answered(reply)) {
            std::fprintf(stderr, "%.300s\n-> %.300s\n", line.c_str(), reply ? reply->c_str() : "(none)");
            state.SkipWithError("the call failed");
            return;
        }
    }
    for (auto _ : state) benchmark::DoNotOptimize(process.reply(line));
}

// The person tool takes the teammate by the pseudonym the Daily page of the same teammate gives.
void WarmPerson(benchmark::State& state) {
    const std::optional<std::string> page = server().reply(screen_line(R"({"kind":"standup","personId":3})"));
    const std::string_view key = R"(personId\":)";
    const std::size_t at = page ? page->find(key) : std::string::npos;
    if (at == std::string::npos) {
        state.SkipWithError("no pseudonym for the teammate");
        return;
    }
    std::size_t from = page->find_first_not_of(' ', at + key.size());
    std::string id;
    if (page->compare(from, 2, "\\\"") == 0) {
        from += 2;
        id = "\"" + page->substr(from, page->find('\\', from) - from) + "\"";
    } else {
        id = page->substr(from, page->find_first_not_of("0123456789", from) - from);
    }
    Warm(state, tool_line("person", fmt::format(R"({{"personId":{}}})", id)));
}

const std::string kStuck = tool_line("team_stuck", "{}");
const std::string kStuckScreen = screen_line(R"({"kind":"stuck"})");
const std::string kDaily = screen_line(R"({"kind":"standup","personId":3})");
const std::string kLoad = tool_line("team_load", "{}");
const std::string kHistory = screen_line(R"({"kind":"history"})");
const std::string kPlan = screen_line(R"({"kind":"plan"})");

double resident() {
    std::ifstream status("/proc/self/statm");
    double pages = 0, rss = 0;
    status >> pages >> rss;
    return rss * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, team_stuck, kStuck)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, stuck_screen, kStuckScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, daily, kDaily)->Unit(benchmark::kMillisecond);
BENCHMARK(WarmPerson)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, team_load, kLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, history, kHistory)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Warm, plan, kPlan)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const char* goals[][3] = {
        {"team_stuck", "Warm/team_stuck", "0.4"}, {"Stuck screen", "Warm/stuck_screen", "0.4"},
        {"Daily of a teammate", "Warm/daily", "0.4"}, {"person of a teammate", "WarmPerson", "0.4"},
        {"team_load", "Warm/team_load", "0.4"},     {"History screen", "Warm/history", "0.25"},
        {"My plan", "Warm/plan", "0.25"},
    };
    for (const auto& goal : goals) {
        const std::string label = fmt::format("{} warm / F", goal[0]);
        const std::string limit = fmt::format(" (goal <= {})", goal[2]);
        reporter.ratio(label.c_str(), goal[1], "Floor", limit.c_str());
    }
    std::printf("resident with everything kept = %.0f MB, %.2f x the file of %.0f MB (goal <= 3)\n", resident() / 1e6,
                resident() / static_cast<double>(files().cache_size), static_cast<double>(files().cache_size) / 1e6);
    return 0;
}
