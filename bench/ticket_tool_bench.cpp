// What the ticket and subtasks tools cost beyond the load, while the server keeps the loaded cache:
// the whole tools/call through the request handler for a ticket of 100 journals with notes of
// about 2 KB each (every note parsed, cleaned, masked; the row's last comment and bounce), and for
// a parent with 200 subtasks, both in the generated cache of 20 000 tickets. Measured against the
// floor F of the same run (the file read and parsed by simdjson's DOM, parser and buffer reused),
// in processor time (the machine may be busy with other work). Goals for a warm call: the ticket
// <= 0.25 F, subtasks <= 0.02 F. The call's Mask comes from tables kept with the cache; building
// them (what the first call of a kept cache pays) is measured alone and printed apart.
//
// Usage: bench_ticket_tool [Google Benchmark flags]
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

#include "bench_files.h"
#include "cache_generator.h"
#include "floor.h"
#include "core/model/cache.h"
#include "team/ticket/detail.h"
#include "team/mask/mask.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"
#include "team/store.h"
#include "team/team.h"

namespace {

using bench_files::write;

namespace fs = std::filesystem;

constexpr std::uint64_t kTicket = 5;
constexpr std::uint64_t kParent = 6;

// A note of about 2 KB: paragraphs with names, a link, markup, an entity and a phone number.
std::string note(std::uint64_t journal) {
    std::string out;
    while (out.size() < 2048) {
        fmt::format_to(std::back_inserter(out),
                       R"(<p>Agnieszka Nowak checked it on build {} &ndash; see <a href=\"/issues/{}\">the other ticket</a>; )"
                       R"(<strong>it still fails</strong> when&nbsp;the cache is cold. Call 601 234 567 if needed.</p>)",
                       journal, journal + 100);
    }
    return out;
}

std::string small_ticket(std::uint64_t id, std::uint64_t assignee) {
    return fmt::format(R"({{"id":{},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},)"
                       R"("status":{{"id":2,"name":"Status 2"}},"priority":{{"id":2,"name":"Normal"}},)"
                       R"("author":{{"id":3,"name":"{}"}},"assigned_to":{{"id":{},"name":"{}"}},"subject":"Subtask {} of the parent",)"
                       R"("created_on":"2024-06-01T09:00:00Z","updated_on":"2024-06-02T09:00:00Z","estimated_hours":2}})",
                       id, bench_data::user_name(3), assignee, bench_data::user_name(assignee), id);
}

std::string big_ticket() {
    std::string out = fmt::format(R"({{"id":{},"project":{{"id":1,"name":"Portal"}},"tracker":{{"id":1,"name":"Bug"}},)"
                                  R"("status":{{"id":2,"name":"Status 2"}},"priority":{{"id":2,"name":"Normal"}},)"
                                  R"("author":{{"id":3,"name":"{}"}},"assigned_to":{{"id":1,"name":"Agnieszka Nowak"}},)"
                                  R"("subject":"Login fails for Agnieszka Nowak","description":"{}",)"
                                  R"("created_on":"2024-06-01T09:00:00Z","updated_on":"2024-06-09T09:00:00Z","journals":[)",
                                  kTicket, bench_data::user_name(3), note(0));
    for (std::uint64_t j = 1; j <= 100; ++j) {
        const std::uint64_t user = j % 2 ? 1 : 1 + j % 12;
        fmt::format_to(std::back_inserter(out),
                       R"({}{{"id":{},"user":{{"id":{},"name":"{}"}},"notes":"{}","created_on":"2024-06-0{}T10:00:00Z",)"
                       R"("details":[{{"property":"attr","name":"assigned_to_id","old_value":"{}","new_value":"{}"}}]}})",
                       j > 1 ? "," : "", 1000 + j, user, bench_data::user_name(user), note(j), 1 + j % 9, j % 3 + 1, (j + 1) % 3 + 1);
    }
    out += R"(],"attachments":[{"id":1,"filename":"screen.png","filesize":10,"thumbnail_url":"https://t/1"}]})";
    return out;
}

// Scratch directories with the generated cache, the big ticket and the parent's subtask list in it.
struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-ticket-" + std::to_string(::getpid()));
    Files() {
        std::string cache = bench_data::generate_cache();
        const std::string issues = R"("issues":{)";
        cache.insert(cache.find(issues) + issues.size(), fmt::format(R"("{}":{},)", kTicket, big_ticket()));
        std::string list;
        for (std::uint64_t s = 0; s < 200; ++s) list += (s ? "," : "") + small_ticket(200000 + (s * 7919) % 200, 1 + s % 20);
        // Fetched "in the future": never old enough to be asked for again during the run.
        const std::string on_demand = R"("onDemand":{)";
        cache.insert(cache.find(on_demand),
                     fmt::format(R"("subtasks":{{"{}":{{"issues":[{}],"fetchedAt":"2099-01-01T00:00:00Z","lastUsed":"2099-01-01T00:00:00Z"}}}},)",
                                 kParent, list));
        write(dir / "data" / "cache.json", cache);
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "team.json", bench_data::generate_team());
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() { fs::remove_all(dir); }
};

Files& files() {
    static Files once;
    return once;
}

void CacheLoad(benchmark::State& state) {
    const fs::path path = files().dir / "data" / "cache.json";
    for (auto _ : state) {
        model::Cache cache = model::Cache::load(path);
        if (cache.issues.empty()) state.SkipWithError("the cache did not load");
        benchmark::DoNotOptimize(cache);
    }
}

void Floor(benchmark::State& state) {
    bench_data::Floor floor;
    const fs::path path = files().dir / "data" / "cache.json";
    floor.run(path);  // the parser's and the buffer's first allocation are no part of the floor
    for (auto _ : state) benchmark::DoNotOptimize(floor.run(path));
}

void MaskMake(benchmark::State& state) {
    const model::Cache cache = model::Cache::load(files().dir / "data" / "cache.json");
    const auto team = store::load<team::TeamSettings>(files().dir / "data" / "team.json");
    for (auto _ : state) {
        auto mask = mask::Mask::make(mask::Level::NoPeople, files().dir / "data", team, cache);
        if (!mask) state.SkipWithError("no mask");
        benchmark::DoNotOptimize(mask);
    }
}

// The ticket's cleaning alone: every note parsed, read for text and cleaned, placeholders written;
// half the notes are the user's own without a source, so they are written as Markdown too.
void DetailBuild(benchmark::State& state) {
    const model::Cache cache = model::Cache::load(files().dir / "data" / "cache.json");
    const model::Issue& ticket = cache.issues.at(kTicket);
    for (auto _ : state) benchmark::DoNotOptimize(ticket::detail(ticket, cache.lookups, 1, "https://projekty.example.pl"));
}

void warm_tool(benchmark::State& state, std::string_view tool, std::uint64_t id) {
    mcp::Process server;
    server.data_dir = files().dir / "data";
    server.shared_dir = files().dir / "shared";
    const std::string line = fmt::format(
        R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"{}","arguments":{{"id":{}}}}}}})", tool, id);
    const auto first = server.reply(line);  // the cold load, kept from here on
    if (!server.kept.holds() || !first || first->find("\"isError\":true") != std::string::npos) {
        state.SkipWithError(first ? first->substr(0, 300).c_str() : "no answer");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(server.reply(line));
    if (!server.kept.holds()) state.SkipWithError("the cache was dropped");
}

void Ticket(benchmark::State& state) { warm_tool(state, "ticket", kTicket); }
void Subtasks(benchmark::State& state) { warm_tool(state, "subtasks", kParent); }

// Prints the runs as usual and keeps each one's time for the ratios.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) times_[run.run_name.function_name] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print() const {
        const auto floor = times_.find("Floor");
        if (floor == times_.end()) return;
        const auto print = [&](const char* name, const char* label, const char* goal) {
            const auto found = times_.find(name);
            if (found == times_.end()) return;
            std::printf("%s / F = %.4f%s\n", label, found->second / floor->second, goal);
        };
        print("Ticket", "ticket, warm call", " (goal <= 0.25)");
        print("Subtasks", "subtasks, warm call", " (goal <= 0.02)");
        print("DetailBuild", "part: the ticket's cleaning alone", "");
        print("MaskMake", "part: Mask::make building its tables (the first call of a kept cache only)", "");
        print("CacheLoad", "Cache::load", "");
    }

private:
    std::map<std::string, double> times_;  // processor seconds per iteration
};

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(CacheLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(MaskMake)->Unit(benchmark::kMicrosecond);
BENCHMARK(DetailBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(Ticket)->Unit(benchmark::kMicrosecond);
BENCHMARK(Subtasks)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    files();  // written before the first measurement, not inside it
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
