// What my_tickets and search_tickets cost a client, as ratios to the floor F measured in the same
// run (the generated cache.json read and parsed by simdjson's DOM, parser and buffer reused). Each
// call is a whole tools/call through the request handler, on the generated 20 000-ticket cache with
// a team of 300 users (30 of them teammates) at the level noPeople. Goals, for a warm call (the
// loaded cache and what is derived from it kept from the calls before: the Mask's tables, the
// waiting rule over every open ticket, the open tickets by assignee, the search index):
//   my_tickets (the call's Mask over kept tables, the noted marks, the rows)   <= 0.1 F
//   search_tickets, the dictionary loaded (the query stemmed, the kept index scanned)   <= 0.25 F
// Shown beside them, as parts: Mask::make building its tables (what a warm call no longer pays)
// and over kept tables (the pseudonyms.json read and check a warm call does pay); a cold call (no
// kept cache: the load and every derived value come first); and the first search of a process,
// which loads the Polish dictionary and builds the index, measured in fresh processes (this
// program re-run with --first-search).
//
// Times are the thread's processor time, so that other work on the machine enters them as little
// as it can; the measurements take turns, and each figure is the median of its rounds.
//
// Usage: bench_read_tools [Google Benchmark flags]
#include <time.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "cache_generator.h"
#include "floor.h"
#include "team/mask/mask.h"
#include "team/mask/tables.h"
#include "team/mcp/call.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMyTickets =
    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"my_tickets","arguments":{}}})";
// A Polish word that none of the subjects holds as it is: every open subject is stemmed.
constexpr std::string_view kSearch =
    R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"search_tickets","arguments":{"query":"faktury"}}})";

void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

bench_data::Shape shape() {
    bench_data::Shape shape;
    shape.users = 300;
    shape.teammates = 30;
    shape.user_percent = 2;  // the user holds 2 % of the tickets
    return shape;
}

// Scratch data and shared directories as Velmora leaves them, with the generated cache and team, a
// few notes and noted marks. Made by the first process; a re-run for the first search gets its path.
struct Files {
    fs::path dir;
    bool owned = false;

    Files() : dir(fs::temp_directory_path() / ("vx-bench-read-tools-" + std::to_string(::getpid()))), owned(true) {
        write(dir / "data" / "cache.json", bench_data::generate_cache(shape()));
        write(dir / "data" / "team.json", bench_data::generate_team(shape()));
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople","logComment":true})");
        std::string notes = "{";
        std::string marks = R"({"version":1,"accepted":[)";
        for (std::uint64_t id = 1; id <= 400; ++id) {
            fmt::format_to(std::back_inserter(notes), R"({}"{}":{{"text":"Sprawdzić z zespołem","updatedAt":"2024-06-01T10:00:00Z"}})",
                           id > 1 ? "," : "", id * 50);
            fmt::format_to(std::back_inserter(marks), R"({}{{"issueId":{},"journalId":{}}})", id > 1 ? "," : "", id * 37,
                           id * 37 * 16 + 2);
        }
        write(dir / "data" / "notes.json", notes + "}");
        write(dir / "shared" / "accepted.json", marks + "]}");
        std::string logins = "{";
        for (const auto& [id, login] : bench_data::logins()) {
            fmt::format_to(std::back_inserter(logins), R"({}"{}":"{}")", logins.size() > 1 ? "," : "", id, login);
        }
        write(dir / "shared" / "logins.json", logins + "}");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        // A read is kept only once the file has settled.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    explicit Files(fs::path made) : dir(std::move(made)) {}
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;
    ~Files() {
        if (owned) fs::remove_all(dir);
    }
};

void point_at(mcp::Process& server, const fs::path& dir) {
    server.data_dir = dir / "data";
    server.shared_dir = dir / "shared";
}

// The thread's processor time in seconds.
double thread_seconds() {
    timespec at{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
}

// One answer, checked to be a result that is no tool error.
bool answered(const std::optional<std::string>& reply) {
    return reply && reply->find(R"("result")") != std::string::npos && reply->find(R"("isError":true)") == std::string::npos;
}

// One tools/call through the request handler; false when the answer is no result.
bool call(mcp::Process& server, std::string_view line, std::size_t& bytes) {
    const auto reply = server.reply(line);
    bytes = reply ? reply->size() : 0;
    return answered(reply);
}

// The measurements, taken in turn in each round.
struct Measured {
    const char* what;
    const char* goal;
    std::function<bool()> run;
    std::vector<double> seconds;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// In a fresh process: the cache loaded and kept by a my_tickets call, then the first search timed.
int first_search(const char* dir) {
    const Files made{fs::path(dir)};
    mcp::Process server;
    point_at(server, made.dir);
    if (!answered(server.reply(kMyTickets))) return 1;
    const double start = thread_seconds();
    const auto reply = server.reply(kSearch);
    const double took = thread_seconds() - start;
    if (!answered(reply)) return 1;
    std::printf("%.9f\n", took);
    return 0;
}

// This program, run again for the first search.
const char* program = "";

// The processor time of the first search in `runs` fresh processes, in seconds each.
std::vector<double> first_searches(const char* program, const fs::path& dir, int runs) {
    std::vector<double> times;
    const std::string command = "'" + std::string(program) + "' --first-search '" + dir.string() + "'";
    for (int run = 0; run < runs; ++run) {
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) break;
        double seconds = 0;
        const bool read = std::fscanf(pipe, "%lf", &seconds) == 1;
        if (::pclose(pipe) == 0 && read) times.push_back(seconds);
    }
    return times;
}

// The table of one run, printed once Google Benchmark has reported.
std::string table;

// Each iteration is one round: every measurement once, in an order rotated from round to round so
// that none always follows another; the figures are the medians of the rounds.
void ReadTools(benchmark::State& state) {
    const Files files;
    bench_data::Floor floor;
    const fs::path cache = files.dir / "data" / "cache.json";

    // Mask::make from the parts a call has already read, as each tool call makes it.
    mcp::Process masking;
    point_at(masking, files.dir);
    mcp::Call parts(masking);
    const model::Cache& loaded = parts.cache();
    const team::TeamSettings& team = parts.team();
    const mask::Level level = parts.level();
    const lang::Lang lang = parts.lang();
    const auto make = [&] { return mask::Mask::make(level, masking.data_dir, team, loaded, lang).ok(); };
    const std::shared_ptr<const mask::Tables> tables = mask::build_tables(team, loaded);
    const auto over_kept = [&] { return mask::Mask::make(level, masking.data_dir, tables, lang).ok(); };

    // One server per tool, each keeping the cache from its first call (the first search also
    // loads the dictionary), one more whose kept cache is dropped before each call.
    mcp::Process mine, searching, cold;
    for (mcp::Process* server : {&mine, &searching, &cold}) point_at(*server, files.dir);
    std::size_t my_bytes = 0, search_bytes = 0, cold_bytes = 0;
    const bool ready = make() && call(mine, kMyTickets, my_bytes) && call(searching, kSearch, search_bytes) &&
                       call(cold, kMyTickets, cold_bytes) && mine.kept.holds() && searching.kept.holds();
    if (!ready) return state.SkipWithError("the tools did not answer from a kept cache");

    std::vector<Measured> measured;
    measured.push_back({"F: read + simdjson DOM parse of cache.json", "", [&] { return floor.run(cache); }, {}});
    measured.push_back({"my_tickets, warm call", "   (goal <= 0.1)", [&] { return call(mine, kMyTickets, my_bytes); }, {}});
    measured.push_back({"search_tickets, warm call, dictionary loaded", "   (goal <= 0.25)",
                        [&] { return call(searching, kSearch, search_bytes); }, {}});
    measured.push_back({"part: Mask::make building its tables", "", make, {}});
    measured.push_back({"part: Mask::make over kept tables", "", over_kept, {}});
    measured.push_back({"my_tickets, cold call (cache.json loaded first)", "", [&] {
                            cold.idle();
                            return call(cold, kMyTickets, cold_bytes);
                        }, {}});
    for (Measured& one : measured) one.run();  // warms up buffers and caches
    bool ok = true;
    std::size_t round = 0;
    for (auto _ : state) {
        double total = 0;
        for (std::size_t step = 0; step < measured.size(); ++step) {
            Measured& one = measured[(round + step) % measured.size()];
            const double start = thread_seconds();
            ok &= one.run();
            one.seconds.push_back(thread_seconds() - start);
            total += one.seconds.back();
        }
        state.SetIterationTime(total);
        ++round;
    }
    ok &= mine.kept.holds() && searching.kept.holds();
    if (!ok) return state.SkipWithError("a call failed or a kept cache was dropped");

    const double f = median(measured[0].seconds);
    const auto open = std::count_if(loaded.issues.begin(), loaded.issues.end(),
                                    [&](const auto& entry) { return loaded.open_status_ids.contains(entry.second.status.id); });
    table = fmt::format("{} open tickets of {}, team.json of {} users ({} teammates), level noPeople; processor time, "
                        "median of {} rounds\n",
                        open, loaded.issues.size(), shape().users, shape().teammates, round);
    for (const Measured& one : measured) {
        const double m = median(one.seconds);
        fmt::format_to(std::back_inserter(table), "  {:<52} {:8.2f} ms = {:.3f} F{}\n", one.what, m * 1e3, m / f, one.goal);
    }
    fmt::format_to(std::back_inserter(table), "  (answers: my_tickets {} bytes, search_tickets {} bytes)\n", my_bytes, search_bytes);
    state.counters["my_tickets_F"] = median(measured[1].seconds) / f;
    state.counters["search_F"] = median(measured[2].seconds) / f;
    state.counters["mask_F"] = median(measured[3].seconds) / f;

    // The first search of a process, in fresh processes given these files.
    const std::vector<double> first = first_searches(program, files.dir, 5);
    if (first.empty()) return state.SkipWithError("the first search failed");
    fmt::format_to(std::back_inserter(table), "  {:<52} {:8.2f} ms = {:.3f} F   (median of {} fresh processes)\n",
                   "search_tickets, first of a process", median(first) * 1e3, median(first) / f, first.size());
}

}  // namespace

BENCHMARK(ReadTools)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--first-search") return first_search(argv[2]);
    program = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fputs(table.c_str(), stdout);
    return table.empty() ? 1 : 0;
}
