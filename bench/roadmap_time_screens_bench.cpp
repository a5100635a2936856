// The Roadmap and My time screens while the server keeps the loaded cache, against the floor of the
// same run (cache.json read and parsed with simdjson's DOM, parser and buffer reused). The roadmap
// of 2 000 rows in 20 teams over the 20 000-ticket cache, at privacy level noPeople; a saved week of
// 200 entries with a queue of 50 changes. Goal: a warm call of either screen within 0.5 of the floor.
// Printed apart, each screen's own work: its builder with the call's Mask already made, less
// roadmap::view (with the sprint resolved) or less the offline files read and presented.
//
// Usage: bench_roadmap_time_screens [Google Benchmark flags]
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
#include "core/calendar.h"
#include "core/json/writer.h"
#include "floor.h"
#include "roadmap_data.h"
#include "team/mcp/call.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/process.h"
#include "team/mcp/screen/builders.h"
#include "team/offline.h"
#include "team/roadmap/view.h"

namespace {

using bench_files::write;

namespace fs = std::filesystem;

constexpr std::size_t kEntries = 200;
constexpr std::size_t kQueued = 50;

// The week of 2024-06-10 saved with 200 entries on 40 tickets, and 50 queued changes of it: adds,
// changed hours and comments, deletions, a few failed.
std::string timesheets() {
    bench_data::Random random(13);
    std::string entries;
    std::string tickets;
    for (std::size_t i = 0; i < kEntries; ++i) {
        const std::uint64_t ticket = 10000 + i % 40;
        entries += fmt::format(R"({}{{"id":{},"issueId":{},"projectName":"Projekt {}","activityId":9,"activityName":"Development",)"
                               R"("hours":{},"spentOn":"2024-06-{}","comments":"{}"}})",
                               i ? "," : "", 500 + i, ticket, ticket % 8 + 1, 0.25 * static_cast<double>(random.between(1, 16)),
                               10 + i % 5, bench_data::kSentences[i % 8]);
    }
    for (std::uint64_t ticket = 10000; ticket < 10040; ++ticket) {
        tickets += fmt::format(R"({}"{}":{{"subject":"{}","project":"Projekt {}"}})", ticket > 10000 ? "," : "", ticket,
                               bench_data::kSubjects[ticket % 8], ticket % 8 + 1);
    }
    return R"([{"savedAt":"2024-06-12T17:00:00+02:00","sheet":{"monday":"2024-06-10","days":[],"recent":[],"defaultActivityId":9,)"
           R"("usualDay":8.0,"tickets":{)" + tickets + R"(},"entries":[)" + entries + "]}}]";
}

std::string time_queue() {
    std::string changes;
    for (std::size_t i = 0; i < kQueued; ++i) {
        const std::uint64_t id = i + 1;
        std::string change;
        switch (i % 3) {
            case 0:
                change = fmt::format(R"({{"kind":"add","issue_id":{},"spent_on":"2024-06-12","hours":1.5,"activity_id":9,"comments":"Queued {}"}})",
                                     10000 + i, i);
                break;
            case 1: change = fmt::format(R"({{"kind":"set","entry_id":{},"hours":2,"comments":"Changed"}})", 500 + i); break;
            default: change = fmt::format(R"({{"kind":"delete","entry_id":{}}})", 500 + i); break;
        }
        changes += fmt::format(R"({}{{"id":{},"monday":"2024-06-10","key":"{}:k{}","change":{}{}}})", i ? "," : "", id, 10000 + i, id,
                               change, i % 10 == 9 ? R"(,"failed":"Refused")" : "");
    }
    return fmt::format(R"({{"next":{},"changes":[{}]}})", kQueued + 1, changes);
}

// Scratch data and shared directories with the roadmap's cache, the roadmap, the saved week.
struct Files {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-screens-" + std::to_string(::getpid()));
    roadmap::RoadmapFile roadmap = bench_data::roadmap_file();
    Files() {
        write(dir / "data" / "cache.json", bench_data::roadmap_cache_text());
        write(dir / "data" / "roadmap.json", json::dump(json::Codec<roadmap::RoadmapFile>::encode(roadmap)));
        write(dir / "data" / "timesheets.json", timesheets());
        write(dir / "data" / "time-queue.json", time_queue());
        write(dir / "data" / "team.json", bench_data::generate_team());
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "shared" / "calendar.json", R"({"holidays":"pl","days":[],"workingTime":{"hours":8.0,"from":"09:00"}})");
        // A read is kept only once the file has settled.
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    ~Files() { fs::remove_all(dir); }
    fs::path data() const { return dir / "data"; }
};

Files& files() {
    static Files once;
    return once;
}

std::string on_screen_line(std::string_view view) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{{"name":"on_screen","arguments":{{"view":{}}}}}}})", view);
}

constexpr std::string_view kRoadmapView = R"({"kind":"roadmap"})";
constexpr std::string_view kTimeView = R"({"kind":"time","monday":"2024-06-10"})";

void Floor(benchmark::State& state) {
    bench_data::Floor floor;
    (void)floor.run(files().data() / "cache.json");  // the file in the page cache, the buffer grown
    for (auto _ : state) {
        if (!floor.run(files().data() / "cache.json")) state.SkipWithError("the floor's parse failed");
    }
}

// A warm tools/call of on_screen through the request handler.
void warm(benchmark::State& state, std::string_view view) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().dir / "shared";
    const std::string line = on_screen_line(view);
    const std::string first = server.reply(line).value_or("no answer");  // the cold load, kept from here on
    if (!server.kept.holds() || first.find("\"isError\":true") != std::string::npos) {
        state.SkipWithError(("no warm screen: " + first.substr(0, 300)).c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(server.reply(line));
}

void WarmRoadmap(benchmark::State& state) { warm(state, kRoadmapView); }
void WarmTime(benchmark::State& state) { warm(state, kTimeView); }

// The builder alone, on a call whose cache, team, files and Mask are already there.
template <class Build>
void builder(benchmark::State& state, std::string_view view, Build build) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().dir / "shared";
    (void)server.reply(on_screen_line(view));  // keeps the cache
    mcp::Call call(server);
    const std::string base = *call.base();
    const model::Cache& cache = *call.synced();
    const mask::Mask& mask = *call.mask();
    mcp::screen::Screen screen(call, base, cache, mask);
    for (auto _ : state) {
        mcp::screen::Budget budget;
        auto answer = build(screen, budget);
        if (!answer) state.SkipWithError("the builder failed");
        benchmark::DoNotOptimize(answer);
    }
}

void RoadmapBuilder(benchmark::State& state) {
    builder(state, kRoadmapView, [](mcp::screen::Screen& screen, mcp::screen::Budget& budget) {
        return mcp::screen::roadmap_screen(screen, ask::Roadmap{}, budget);
    });
}

void TimeBuilder(benchmark::State& state) {
    builder(state, kTimeView, [](mcp::screen::Screen& screen, mcp::screen::Budget& budget) {
        return mcp::screen::time_screen(screen, ask::Time{.monday = std::chrono::year{2024} / 6 / 10, .day = std::nullopt}, budget);
    });
}

// What the roadmap builder calls before its own work: the sprint resolved and the view.
void RoadmapView(benchmark::State& state) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().dir / "shared";
    (void)server.reply(on_screen_line(kRoadmapView));
    mcp::Call call(server);
    const model::Cache& cache = *call.synced();
    const roadmap::RoadmapFile& file = call.roadmap();
    for (auto _ : state) {
        const workdays::Date today = call.today();
        const team::TeamSettings settings = team::resolved(call.team(), cache, today);
        benchmark::DoNotOptimize(roadmap::view(file, cache, settings.sprint, today));
    }
}

// What the time builder calls before its own work: the files read, the week copied and presented.
void TimePresent(benchmark::State& state) {
    for (auto _ : state) {
        const offline::Offline offline = offline::Offline::peek(files().data());
        std::optional<offline::Saved> saved = offline.copy(std::chrono::year{2024} / 6 / 10);
        if (!saved) state.SkipWithError("no saved week");
        benchmark::DoNotOptimize(offline.present(std::move(saved->sheet), false, saved->saved_at));
    }
}

// Prints the runs as usual and keeps each one's time for the ratios.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                times_[run.run_name.function_name] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void print() const {
        const auto time = [&](const char* name) {
            const auto found = times_.find(name);
            return found == times_.end() ? -1.0 : found->second;
        };
        const double floor = time("Floor");
        if (floor <= 0) return;
        const auto ratio = [&](const char* what, double value, const char* goal) {
            if (value >= 0) std::printf("%s / F = %.4f%s\n", what, value / floor, goal);
        };
        ratio("warm Roadmap call (noPeople)", time("WarmRoadmap"), " (goal <= 0.5)");
        ratio("warm My time call", time("WarmTime"), " (goal <= 0.5)");
        ratio("roadmap builder", time("RoadmapBuilder"), "");
        ratio("  of it sprint + roadmap::view", time("RoadmapView"), "");
        if (time("RoadmapBuilder") >= 0 && time("RoadmapView") >= 0) {
            ratio("  of it the screen's own work", time("RoadmapBuilder") - time("RoadmapView"), "");
        }
        ratio("time builder", time("TimeBuilder"), "");
        ratio("  of it Offline peek + copy + present", time("TimePresent"), "");
        if (time("TimeBuilder") >= 0 && time("TimePresent") >= 0) {
            ratio("  of it the screen's own work", time("TimeBuilder") - time("TimePresent"), "");
        }
    }

private:
    std::map<std::string, double> times_;  // seconds per iteration
};

}  // namespace

BENCHMARK(Floor)->Unit(benchmark::kMillisecond)->MinTime(3);
BENCHMARK(WarmRoadmap)->Unit(benchmark::kMillisecond);
BENCHMARK(WarmTime)->Unit(benchmark::kMillisecond);
BENCHMARK(RoadmapBuilder)->Unit(benchmark::kMillisecond);
BENCHMARK(RoadmapView)->Unit(benchmark::kMillisecond);
BENCHMARK(TimeBuilder)->Unit(benchmark::kMillisecond);
BENCHMARK(TimePresent)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    calendar::set(calendar::Calendar{});
    files();  // written and settled before anything is timed
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print();
    benchmark::Shutdown();
    return 0;
}
