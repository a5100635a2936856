// What my_tickets and search_tickets cost a client, as ratios to the floor F measured in the same
// run (the generated cache.json read and parsed by simdjson's DOM, parser and buffer reused). Each
// call is a whole tools/call through the request handler, on the generated 20 000-ticket cache with
// a team of 300 users (30 of them teammates) at the level noPeople. Goals, for a warm call (the
// loaded cache and what is derived from it kept from the calls before: the Mask's tables, the
// waiting rule over every open ticket, the open tickets by assignee, the search index):
//   my_tickets (the call's Mask over kept tables, the noted marks, the rows)   <= 0.1 F
//   search_tickets, the dictionary loaded (the query stemmed, the kept index scanned)   <= 0.25 F
// On a team of ten teammates, the process's clock in a week of the generated data (about 1 400
// journals in it), also warm:
//   moved_this_week {}   <= 0.5 F   (view::moved_view alone shown apart)
//   team_load {} with loads.json of 250 days x 100 people and history.json of 5 000 rows   <= 0.5 F
//   team_load {} without loads.json, 100 people in history.json   <= 0.5 F, and <= 1.5 x the same
//     with 10 people (each held ticket and row counted once per day, not once per person)
// On a cache of its own (20 000 tickets of 36 people, so that each writes about 2 000 notes), a
// team of ten teammates with roles, blockers, due dates and absences as the stuck benchmark has
// them, loads.json and history.json as for team_load, the clock in the generated weeks, warm, each
// as a ratio to the floor of that cache (F'):
//   person for a teammate   <= 0.5 F'   (parts apart: the person's Stuck rows, the walks over the
//     person's tickets and notes, the moved view, the load)
//   person for someone off the team who wrote about 2 000 notes   <= 0.5 F'
// The on_screen tool, warm, on the same cache and team at the level noPeople:
//   the Team screen, team.json of 50 projects   <= 0.5 F
//   the Search screen of 20 cached ids          <= 0.5 F
//   the frame beyond Mask::make (the view unmasked and read, the builder, the cap's dump,
//     Mask::done), on the Team screen, shown apart   <= 0.02 F
//   screen::project_name of 1 000 projects, above the same of 10 (one walk of the cache each)   <= 0.05 F
// The board screens, warm, on the same cache with the ten teammates of bench_stuck (roles, the
// last project the backlog), a few absences, the noted marks, history.json for the backfill and
// the clock of the moved tools:
//   the Stuck screen, no filter                        <= 0.5 F
//   the Daily screen of a teammate                     <= 0.5 F
//   the Moved screen, "thisWeek"                       <= 0.5 F
//   each screen's own work beyond stuck_rows, view::moved_view, the load file and Mask::make
//     (its build on a call that has read its files, less those parts measured alone)   <= 0.05 F
// Shown beside them, as parts: Mask::make building its tables (what a warm call no longer pays)
// and over kept tables (the pseudonyms.json read and check a warm call does pay); a cold call (no
// kept cache: the load and every derived value come first); and the first search of a process,
// which loads the Polish dictionary and builds the index, measured in fresh processes (this
// program re-run with --first-search).
//
// Times are the thread's processor time, so that other work on the machine enters them as little
// as it can; the measurements take turns, and each figure is the median of its rounds.
//
// The day plan's parts beside them (the Plan* benchmarks, ratios to PlanFloor, the same floor on
// the plan's own cache): the user holds the open tickets of about one in twenty, writes about 5 %
// of the journal entries (a tenth of those notes promise something), has 50 reminders, hours on a
// hundred tickets this week and a habits.json of 20 000 entries over 2 000 tickets; the default
// priority is set. Goals:
//   the habit log served kept (a stat) <= 0.01 F; read anew with its index <= 0.1 F
//   carry, last_journal_by and promised over every open ticket <= 0.15 F
//   the plan warm (candidates with the needs-you results kept, the standing set, the plan, the
//   rule fill, the day counts) <= 0.3 F, of which the plan, the fill and the day counts <= 0.05 F
// With a learned store of 59 days x 50 examples (180 feature keys, about 0.8 MB; the last three
// days not labelled yet, day records of the last two weeks, three of them comparison days):
//   the store served kept <= 0.01 F; read anew (Memory::load) <= 0.1 F
//   learn::fill on the user's pool with that store, its working copy included, <= 0.1 F
// The My plan screen on the same files (team.json, agents.json at noPeople, the 50 reminders in
// reminders.json), warm (the cache, the habit log and the needs-you results kept):
//   the whole on_screen call <= 0.5 F; shown apart: Mask::make over kept tables as the call makes it
//   the screen's own work around the day plan (left off, the week review on a Friday afternoon,
//   the tickets in progress, the rows masked and cut) <= 0.05 F
//
// The History screen's parts beside them (HistoryTools, ratios to the floor on a cache of its own:
// the same 20 000 tickets with two-week sprints on them, ten teammates, history.json of 5 000 rows
// of those ten), on the same clock, warm (the cache kept, each open ticket's last move, each
// ticket's sprints and the teammates' open questions kept with it):
//   team_history {}   <= 0.5 F
//   team_history::view, no filter   <= 0.4 F (the idle and sprint blocks shown apart), so that the
//     History screen's call, history.json read, keeps to <= 0.5 F
//   the view with 50 000 history rows   <= 12 x the view with 5 000
//
// Usage: bench_read_tools [Google Benchmark flags] (--benchmark_filter=Plan for the plan alone)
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

#include "bench_files.h"
#include "cache_generator.h"
#include "core/briefing/plan.h"
#include "core/changes.h"
#include "core/classify.h"
#include "core/dates.h"
#include "core/habits.h"
#include "core/json/entry.h"
#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/learn/fill.h"
#include "core/learn/store.h"
#include "core/local_zone.h"
#include "core/mention.h"
#include "core/norms.h"
#include "core/promises.h"
#include "floor.h"
#include "keeping_reporter.h"
#include "team/loads/usual.h"
#include "team/mask/mask.h"
#include "team/mask/tables.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/kept_cache.h"
#include "team/mcp/kept_habits.h"
#include "team/mcp/kept_learned.h"
#include "team/mcp/note_excerpt.h"
#include "team/mcp/process.h"
#include "team/idle.h"
#include "team/mcp/derived.h"
#include "team/mcp/stuck_rows.h"
#include "team/mcp/screen/answer_cap.h"
#include "team/mcp/screen/budget.h"
#include "team/mcp/screen/dispatch.h"
#include "team/mcp/screen/plan_rows.h"
#include "team/mcp/screen/rows.h"
#include "team/mcp/screen/screen.h"
#include "team/mcp/screen/unmask_view.h"
#include "team/mcp/stuck_rows.h"
#include "team/plan/own_plan.h"
#include "team/sprint_report.h"
#include "team/standing.h"
#include "team/team_history/flow.h"
#include "team/team_history/view.h"
#include "team/view/moved.h"
#include "team/writings.h"

namespace {

using bench_files::write;
using bench_files::median;

namespace fs = std::filesystem;

constexpr std::string_view kMyTickets =
    R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"my_tickets","arguments":{}}})";
// A Polish word that none of the subjects holds as it is: every open subject is stemmed.
constexpr std::string_view kSearch =
    R"({"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"search_tickets","arguments":{"query":"faktury"}}})";

bench_data::Shape shape() {
    bench_data::Shape shape;
    shape.users = 300;
    shape.teammates = 30;
    shape.user_percent = 2;  // the user holds 2 % of the tickets
    return shape;
}

// The team tools' trees beside the first: the same cache.json (a hard link), a team of ten, and
// per tree its loads.json and history.json (people 1..`covered`, rows closed in the 56 days before
// the clock).
constexpr std::string_view kMoved =
    R"({"jsonrpc":"2.0","id":3,"method":"tools/call","params":{"name":"moved_this_week","arguments":{}}})";
constexpr std::string_view kLoad =
    R"({"jsonrpc":"2.0","id":4,"method":"tools/call","params":{"name":"team_load","arguments":{}}})";
std::string person_line(std::string_view person) {
    return fmt::format(R"({{"jsonrpc":"2.0","id":5,"method":"tools/call","params":{{"name":"person","arguments":{{"personId":{}}}}}}})",
                       person);
}

std::string read_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Wednesday 10 January 2024, noon UTC: a week in the middle of the generated days.
const auto kClock = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} + std::chrono::hours{12};

std::string history_json(std::size_t covered, std::size_t rows) {
    bench_data::Random random(covered);
    std::string out = R"({"version":1,"fetched_on":null,"people":[)";
    for (std::size_t p = 1; p <= covered; ++p) fmt::format_to(std::back_inserter(out), "{}{}", p > 1 ? "," : "", p);
    out += R"(],"closed":[)";
    const auto day = [](std::uint64_t back) {
        const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} - std::chrono::days{back}};
        return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                           static_cast<unsigned>(date.day()));
    };
    for (std::size_t r = 0; r < rows; ++r) {
        const std::uint64_t closed = random.between(1, 55);
        fmt::format_to(std::back_inserter(out), R"({}{{"id":{},"assignee":{},"project":{},"created":"{}","closed":"{}","estimate":4}})",
                       r ? "," : "", 100000 + r, random.between(1, covered), random.between(1, 3), day(closed + random.between(0, 30)), day(closed));
    }
    return out + "]}";
}

std::string loads_json(std::size_t days, std::size_t people) {
    bench_data::Random random(days);
    std::string out = R"({"version":1,"days":{)";
    std::chrono::sys_days date = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10};
    for (std::size_t d = 0; d < days;) {
        date -= std::chrono::days{1};
        if (std::chrono::weekday{date}.iso_encoding() > 5) continue;
        const std::chrono::year_month_day ymd{date};
        fmt::format_to(std::back_inserter(out), R"({}"{:04}-{:02}-{:02}":{{)", d ? "," : "", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
        for (std::size_t p = 1; p <= people; ++p) fmt::format_to(std::back_inserter(out), R"({}"{}":{})", p > 1 ? "," : "", p, random.between(0, 20));
        out += '}';
        ++d;
    }
    return out + "}}";
}

void team_tree(const fs::path& from, const fs::path& dir, std::optional<std::string> loads, std::string history) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shared");
    fs::create_hard_link(from / "data" / "cache.json", dir / "data" / "cache.json");
    bench_data::Shape team = shape();
    team.teammates = 10;
    write(dir / "data" / "team.json", bench_data::generate_team(team));
    for (const char* name : {"lang.json", "agents.json"}) fs::copy_file(from / "data" / name, dir / "data" / name);
    for (const char* name : {"logins.json", "instance.json"}) fs::copy_file(from / "shared" / name, dir / "shared" / name);
    if (loads) write(dir / "data" / "loads.json", *loads);
    write(dir / "data" / "history.json", history);
}

// The person tool's tree: its own cache (36 people on the tickets, about 2 000 notes each), the
// stuck benchmark's team of ten with roles, absences around the clock, loads and history as for
// team_load.
bench_data::Shape person_shape() {
    bench_data::Shape shape;
    shape.users = 36;
    return shape;
}

std::string person_team() {
    std::string out = R"({"projects":[1,2,3,4,5,6,7,8],"backlog":[8],"people":[)";
    for (std::uint64_t id = 1; id <= 10; ++id) {
        fmt::format_to(std::back_inserter(out), R"({}{{"id":{},"name":"{}","login":"{}","roles":[{{"projectId":{},"statusId":{}}}]}})",
                       id > 1 ? "," : "", id, bench_data::kPeople[id - 1], bench_data::kLogins[id - 1], id % 8 + 1, id % 6 + 1);
    }
    return out + "]}";
}

void person_tree(const fs::path& from, const fs::path& dir) {
    fs::create_directories(dir / "shared");
    write(dir / "data" / "cache.json", bench_data::generate_cache(person_shape()));
    write(dir / "data" / "team.json", person_team());
    write(dir / "data" / "absence.json",
          R"({"version":1,"people":{"2":["2024-01-10","2024-01-11"],"5":["2024-01-12"],"7":["2023-12-01"]}})");
    write(dir / "data" / "loads.json", loads_json(250, 100));
    write(dir / "data" / "history.json", history_json(100, 5000));
    for (const char* name : {"lang.json", "agents.json"}) fs::copy_file(from / "data" / name, dir / "data" / name);
    for (const char* name : {"logins.json", "instance.json"}) fs::copy_file(from / "shared" / name, dir / "shared" / name);
}

// The screens' tree beside the first: the same cache.json (a hard link) and team, team.json listing
// projects 1 to `projects` (the generated cache holds tickets of the first eight).
void screens_tree(const fs::path& from, const fs::path& dir, std::size_t projects) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shared");
    fs::create_hard_link(from / "data" / "cache.json", dir / "data" / "cache.json");
    std::string team = bench_data::generate_team(shape());
    std::string listed;
    for (std::size_t p = 1; p <= projects; ++p) fmt::format_to(std::back_inserter(listed), "{}{}", p > 1 ? "," : "", p);
    const std::string_view generated = "[1,2,3]";
    team.replace(team.find(generated), generated.size(), "[" + listed + "]");
    write(dir / "data" / "team.json", team);
    for (const char* name : {"lang.json", "agents.json"}) fs::copy_file(from / "data" / name, dir / "data" / name);
    for (const char* name : {"logins.json", "instance.json"}) fs::copy_file(from / "shared" / name, dir / "shared" / name);
}

// The board screens' tree beside the first: the same cache.json (a hard link), the ten teammates of
// bench_stuck with their roles (projects 1 to 8, the last the backlog), two absences around the
// clock, the noted marks, and history.json of the ten for the backfill.
void board_tree(const fs::path& from, const fs::path& dir) {
    fs::create_directories(dir / "data");
    fs::create_directories(dir / "shared");
    fs::create_hard_link(from / "data" / "cache.json", dir / "data" / "cache.json");
    std::string people;
    for (std::uint64_t id = 1; id <= 10; ++id) {
        fmt::format_to(std::back_inserter(people), R"({}{{"id":{},"name":"{}","login":"{}","roles":[{{"projectId":{},"statusId":{}}}]}})",
                       id > 1 ? "," : "", id, bench_data::kPeople[id - 1], bench_data::kLogins[id - 1], id % 8 + 1, id % 6 + 1);
    }
    write(dir / "data" / "team.json", R"({"projects":[1,2,3,4,5,6,7,8],"backlog":[8],"people":[)" + people + "]}");
    write(dir / "data" / "absence.json", R"({"version":1,"people":{"2":["2024-01-10","2024-01-11"],"5":["2024-01-12"]}})");
    write(dir / "data" / "history.json", history_json(10, 5000));
    for (const char* name : {"lang.json", "agents.json"}) fs::copy_file(from / "data" / name, dir / "data" / name);
    for (const char* name : {"logins.json", "instance.json", "accepted.json"}) fs::copy_file(from / "shared" / name, dir / "shared" / name);
}

constexpr std::string_view kStuckScreen =
    R"({"jsonrpc":"2.0","id":7,"method":"tools/call","params":{"name":"on_screen","arguments":{"view":{"kind":"stuck"}}}})";
constexpr std::string_view kStandupScreen =
    R"({"jsonrpc":"2.0","id":8,"method":"tools/call","params":{"name":"on_screen","arguments":{"view":{"kind":"standup","personId":1}}}})";
constexpr std::string_view kMovedScreen =
    R"({"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"on_screen","arguments":{"view":{"kind":"moved","range":"thisWeek"}}}})";

constexpr std::string_view kTeamScreen =
    R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"on_screen","arguments":{"view":{"kind":"team","section":"people"}}}})";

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
        team_tree(dir, dir / "moved", std::nullopt, history_json(10, 5000));
        team_tree(dir, dir / "recorded", loads_json(250, 100), history_json(100, 5000));
        team_tree(dir, dir / "hundred", std::nullopt, history_json(100, 5000));
        team_tree(dir, dir / "ten", std::nullopt, history_json(10, 5000));
        person_tree(dir, dir / "person");
        screens_tree(dir, dir / "screens", 50);
        board_tree(dir, dir / "board");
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
    std::size_t floor = 0;  // the measurement the figure is a ratio to
};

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
    // The team tools, each on its tree with the clock in the generated weeks.
    mcp::Process moving, recorded, hundred, ten;
    point_at(moving, files.dir / "moved");
    point_at(recorded, files.dir / "recorded");
    point_at(hundred, files.dir / "hundred");
    point_at(ten, files.dir / "ten");
    for (mcp::Process* server : {&moving, &recorded, &hundred, &ten}) server->clock = [] { return kClock; };
    std::size_t my_bytes = 0, search_bytes = 0, cold_bytes = 0, moved_bytes = 0, load_bytes = 0;
    const bool ready = make() && call(mine, kMyTickets, my_bytes) && call(searching, kSearch, search_bytes) &&
                       call(cold, kMyTickets, cold_bytes) && call(moving, kMoved, moved_bytes) &&
                       call(recorded, kLoad, load_bytes) && call(hundred, kLoad, load_bytes) && call(ten, kLoad, load_bytes) &&
                       mine.kept.holds() && searching.kept.holds() && moving.kept.holds() && hundred.kept.holds();
    // view::moved_view alone, on the call's own parts.
    mcp::Call moved_parts(moving);
    const model::Cache& moved_cache = moved_parts.cache();
    const team::TeamSettings& moved_team = moved_parts.team();
    const auto moved_now = std::chrono::time_point_cast<std::chrono::microseconds>(kClock);
    std::uint64_t moved_count = 0;
    const auto view = [&] {
        const auto activity = moved_parts.derived().activity();
        moved_count = view::moved_view(moved_team, moved_cache, moved::Range::ThisWeek, 0, {}, moved_now, activity.get()).count;
        return moved_count > 0;
    };
    if (!ready) return state.SkipWithError("the tools did not answer from a kept cache");

    // The person tool on its tree: a teammate who is not the user, and the person off the team
    // who wrote the most notes, each by the pseudonym the first call gave them.
    const fs::path person_cache = files.dir / "person" / "data" / "cache.json";
    mcp::Process personal;
    point_at(personal, files.dir / "person");
    personal.clock = [] { return kClock; };
    std::size_t person_bytes = 0;
    if (!call(personal, person_line(R"("the user")"), person_bytes)) return state.SkipWithError("person did not answer");
    mcp::Call person_parts(personal);
    const model::Cache& person_loaded = person_parts.cache();
    const team::TeamSettings& person_team_settings = person_parts.team();
    std::map<std::uint64_t, std::size_t> notes_by;  // notes per writer off the team
    for (const auto& [id, ticket] : person_loaded.issues) {
        for (const model::Journal& journal : ticket.journals) {
            if (journal.user.id > 10 && changes::has_note(journal)) ++notes_by[journal.user.id];
        }
    }
    const auto writer = std::max_element(notes_by.begin(), notes_by.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto numbers = json::parse(read_text(files.dir / "person" / "data" / "pseudonyms.json"));
    const json::Value* ids = numbers ? numbers->find("ids") : nullptr;
    const auto token = [&](std::uint64_t id) {
        const json::Value* number = ids ? ids->find(std::to_string(id)) : nullptr;
        return number ? fmt::format(R"("Person-{}")", number->as_u64()) : std::string("null");
    };
    if (writer == notes_by.end()) return state.SkipWithError("no notes off the team");
    const std::string teammate_line = person_line(token(2));
    const std::string outsider_line = person_line(token(writer->first));
    std::size_t teammate_bytes = 0, outsider_bytes = 0;
    if (!call(personal, teammate_line, teammate_bytes) || !call(personal, outsider_line, outsider_bytes) || !personal.kept.holds()) {
        return state.SkipWithError("person did not answer from a kept cache");
    }

    // Its parts, on the call's own parts, what is kept with the cache kept.
    const auto person_now = std::chrono::time_point_cast<std::chrono::microseconds>(kClock);
    const std::shared_ptr<const stuck::Asked> person_asked = person_parts.derived().stuck_asks(person_team_settings.people);
    const std::shared_ptr<const mcp::OpenByAssignee> person_open = person_parts.derived().open_by_assignee();
    const std::vector<const model::Issue*> teammate_open = person_open->contains(2) ? person_open->at(2) : std::vector<const model::Issue*>{};
    const mask::Mask& person_mask = *person_parts.mask();
    const accepted::Map no_marks;
    std::size_t person_rows = 0;
    const auto person_stuck = [&] {
        const std::vector<const model::Issue*> concerned = mcp::concerned(person_loaded, *person_asked, teammate_open, 2);
        const auto lines = mcp::person_stuck_rows(person_team_settings, person_loaded, person_parts.sides(), "https://projekty.example.pl",
                                                  no_marks, person_now, 2, concerned, person_asked.get());
        json::Value rows = json::Value::array();
        for (const mcp::StuckLine& line : lines) rows.push(mcp::stuck_row(person_mask, person_team_settings, line, "https://projekty.example.pl", mcp::Because::Left));
        person_rows = lines.size();
        return true;
    };
    const auto whole_board = [&] {
        const auto lines = mcp::stuck_rows(person_team_settings, person_loaded, person_parts.sides(), "https://projekty.example.pl", no_marks,
                                           person_now, [](const mcp::StuckLine& line) { return line.person == 2 && line.kind != "unowned"; },
                                           person_asked.get());
        return !lines.empty();
    };
    // The walks: the teammate's open tickets with their stay in the status, and the writer's notes,
    // each tested and the shown ones cut to an excerpt.
    const std::shared_ptr<const writings::ByPerson> written = person_parts.written();
    const auto walks = [&] {
        std::size_t counted = 0;
        for (const model::Issue* ticket : teammate_open) counted += norms::status_since(*ticket).size();
        std::size_t excerpts = 0;
        for (const writings::Entry& entry : written->at(writer->first)) {
            if (entry.journal == nullptr || !entry.journal->notes) continue;
            mention::Note note(*entry.journal->notes);
            if (note.has_text() && excerpts < 30) {
                ++excerpts;
                counted += mcp::note_excerpt(person_mask, *entry.journal->notes).size();
            }
        }
        return counted > 0;
    };
    const auto person_view = [&] {
        const auto activity = person_parts.derived().activity();
        return !view::moved_view(person_team_settings, person_loaded, moved::Range::ThisWeek, 0, {}, person_now, activity.get(), 2)
                    .people.empty();
    };
    const auto person_load = [&] {
        mcp::Call fresh(personal);
        benchmark::DoNotOptimize(loads::usual(fresh.load_file(), 2));
        return fresh.handed_to().ok();
    };

    // The screens: a server kept warm by its first calls, and the frame's parts on a call of their own.
    mcp::Process screening;
    point_at(screening, files.dir / "screens");
    std::string found_ids;
    std::size_t found = 0;
    for (const auto& [id, ticket] : loaded.issues) {
        if (id % 1000 != 7) continue;
        found_ids += (found ? "," : "") + std::to_string(id);
        if (++found == 20) break;
    }
    const std::string search_screen = fmt::format(
        R"({{"jsonrpc":"2.0","id":6,"method":"tools/call","params":{{"name":"on_screen","arguments":{{"view":{{"kind":"search","query":"faktura","ids":[{}]}}}}}}}})",
        found_ids);
    std::size_t team_bytes = 0, search_screen_bytes = 0;
    mcp::Process framing;
    point_at(framing, files.dir / "screens");
    mcp::Call frame_call(framing);
    const auto frame_base = frame_call.base();
    const auto frame_cache = frame_call.synced();
    frame_call.team();
    const auto frame_mask = frame_call.mask();
    if (found != 20 || !call(screening, kTeamScreen, team_bytes) || !call(screening, search_screen, search_screen_bytes) ||
        !screening.kept.holds() || !frame_base || !frame_cache || !frame_mask) {
        return state.SkipWithError("the screens did not answer");
    }
    const json::Value team_view = json::object({{"kind", json::Value("team")}, {"section", json::Value("people")}});
    const auto frame = [&] {
        const mask::Mask& mask = frame_mask->get();
        auto view = mcp::screen::unmask_view(mask, team_view);
        if (!view) return false;
        mcp::screen::Budget budget;
        mcp::screen::Screen screen(frame_call, *frame_base, frame_cache->get(), mask);
        auto answer = mcp::screen::build(screen, *view, budget);
        if (!answer) return false;
        answer->set("screen", json::Value(ask::kind_name(*view)));
        answer->set("fetchedAt", json::Value(*frame_cache->get().fetched_at));
        mcp::screen::cap_answer(*answer);
        return mask.done(std::move(*answer)).ok();
    };
    const auto project_names = [&](std::uint64_t count) {
        return [&, count] {
            const mcp::screen::ProjectTickets walk(frame_cache->get());
            std::size_t named = 0;
            for (std::uint64_t id = 1; id <= count; ++id) named += mcp::screen::project_name(frame_mask->get(), walk, id).has_value();
            return named > 0;
        };
    };

    // The board screens: warm calls on a server of their own, and each build on a call that has
    // read its files, beside the parts it is measured without.
    mcp::Process boarding;
    point_at(boarding, files.dir / "board");
    boarding.clock = [] { return kClock; };
    std::size_t stuck_bytes = 0, standup_bytes = 0, moved_screen_bytes = 0;
    if (!call(boarding, kStuckScreen, stuck_bytes) || !call(boarding, kStandupScreen, standup_bytes) ||
        !call(boarding, kMovedScreen, moved_screen_bytes) || !boarding.kept.holds()) {
        return state.SkipWithError("the board screens did not answer");
    }
    mcp::Process board_parts;
    point_at(board_parts, files.dir / "board");
    board_parts.clock = [] { return kClock; };
    mcp::Call board_call(board_parts);
    const auto board_base = board_call.base();
    const auto board_cache = board_call.synced();
    const auto board_mask = board_call.mask();
    if (!board_base || !board_cache || !board_mask || !board_call.accepted()) return state.SkipWithError("the board's call did not read");
    const model::Cache& board_loaded = board_cache->get();
    const team::TeamSettings& board_team = board_call.team();
    const auto board_now = std::chrono::time_point_cast<std::chrono::microseconds>(kClock);
    const auto build = [&](std::string_view text) {
        return [&, view = *json::parse(text)] {
            const mask::Mask& mask = board_mask->get();
            auto read = mcp::screen::unmask_view(mask, view);
            if (!read) return false;
            mcp::screen::Budget budget;
            mcp::screen::Screen screen(board_call, *board_base, board_loaded, mask);
            return mcp::screen::build(screen, *read, budget).ok();
        };
    };
    // stuck_rows as the screens call it: texts for the first 30 rows a screen keeps.
    const auto board_rows = [&](std::function<bool(const mcp::StuckLine&)> keep) {
        return [&, keep] {
            std::size_t taken = 0;
            const auto asked = board_call.derived().stuck_asks(board_team.people);
            const auto lines = mcp::stuck_rows(board_team, board_loaded, board_call.sides(), *board_base, board_call.accepted()->get(),
                                               board_now, [&](const mcp::StuckLine& line) { return keep(line) && taken++ < 30; },
                                               asked.get());
            return !lines.empty();
        };
    };
    const auto board_moved = [&](moved::Range range) {
        return [&, range] {
            const auto activity = board_call.activity();
            return view::moved_view(board_team, board_loaded, range, 0, {}, board_now, activity.get()).count > 0;
        };
    };
    const auto stuck_build = build(R"({"kind":"stuck"})");
    const auto standup_build = build(R"({"kind":"standup","personId":1})");
    const auto moved_build = build(R"({"kind":"moved","range":"thisWeek"})");
    if (!stuck_build() || !standup_build() || !moved_build()) return state.SkipWithError("the board screens did not build");
    board_call.load_file();

    std::vector<Measured> measured;
    measured.push_back({"F: read + simdjson DOM parse of cache.json", "", [&] { return floor.run(cache); }, {}});
    measured.push_back({"my_tickets, warm call", "   (goal <= 0.1)", [&] { return call(mine, kMyTickets, my_bytes); }, {}});
    measured.push_back({"search_tickets, warm call, dictionary loaded", "   (goal <= 0.25)",
                        [&] { return call(searching, kSearch, search_bytes); }, {}});
    measured.push_back({"part: Mask::make building its tables", "", make, {}});
    measured.push_back({"part: Mask::make over kept tables", "", over_kept, {}});
    measured.push_back({"moved_this_week {}, warm call", "   (goal <= 0.5)", [&] { return call(moving, kMoved, moved_bytes); }, {}});
    measured.push_back({"view::moved_view alone (activity kept)", "", view, {}});
    measured.push_back({"team_load {}, loads 250 x 100, history 5 000", "   (goal <= 0.5)",
                        [&] { return call(recorded, kLoad, load_bytes); }, {}});
    measured.push_back({"team_load {}, no loads, 100 in history", "   (goal <= 0.5)", [&] { return call(hundred, kLoad, load_bytes); }, {}});
    measured.push_back({"team_load {}, no loads, 10 in history", "", [&] { return call(ten, kLoad, load_bytes); }, {}});
    measured.push_back({"on_screen team, 50 projects, warm call", "   (goal <= 0.5)",
                        [&] { return call(screening, kTeamScreen, team_bytes); }, {}});
    measured.push_back({"on_screen search, 20 ids, warm call", "   (goal <= 0.5)",
                        [&] { return call(screening, search_screen, search_screen_bytes); }, {}});
    measured.push_back({"part: on_screen's frame beyond Mask::make (team)", "   (goal <= 0.02)", frame, {}});
    measured.push_back({"part: screen::project_name of 1 000 projects", "", project_names(1000), {}});
    measured.push_back({"part: screen::project_name of 10 projects", "", project_names(10), {}});
    const std::size_t board_first = measured.size();
    measured.push_back({"on_screen stuck, warm call", "   (goal <= 0.5)", [&] { return call(boarding, kStuckScreen, stuck_bytes); }, {}});
    measured.push_back({"on_screen standup of a teammate, warm call", "   (goal <= 0.5)",
                        [&] { return call(boarding, kStandupScreen, standup_bytes); }, {}});
    measured.push_back({"on_screen moved thisWeek, warm call", "   (goal <= 0.5)",
                        [&] { return call(boarding, kMovedScreen, moved_screen_bytes); }, {}});
    measured.push_back({"part: the Stuck screen's build", "", stuck_build, {}});
    measured.push_back({"part: the Daily screen's build", "", standup_build, {}});
    measured.push_back({"part: the Moved screen's build", "", moved_build, {}});
    measured.push_back({"part: stuck_rows, 30 rows written", "", board_rows([](const mcp::StuckLine& line) { return !line.noted; }), {}});
    measured.push_back({"part: stuck_rows, a teammate's pressing rows", "",
                        board_rows([](const mcp::StuckLine& line) { return line.person == 1 && line.pressing; }), {}});
    measured.push_back({"part: view::moved_view thisWeek", "", board_moved(moved::Range::ThisWeek), {}});
    measured.push_back({"part: view::moved_view sinceLastWorkday", "", board_moved(moved::Range::SinceLastWorkday), {}});
    measured.push_back({"my_tickets, cold call (cache.json loaded first)", "", [&] {
                            cold.idle();
                            return call(cold, kMyTickets, cold_bytes);
                        }, {}});
    const std::size_t person_floor = measured.size();
    measured.push_back({"F': read + simdjson DOM parse of the person tree's cache.json", "", [&] { return floor.run(person_cache); }, {}, person_floor});
    measured.push_back({"person, a teammate, warm call", "   (goal <= 0.5 F')", [&] { return call(personal, teammate_line, teammate_bytes); }, {}, person_floor});
    measured.push_back({"person, off the team, ~2 000 notes, warm call", "   (goal <= 0.5 F')",
                        [&] { return call(personal, outsider_line, outsider_bytes); }, {}, person_floor});
    measured.push_back({"part: the teammate's Stuck rows (facts kept)", "", person_stuck, {}, person_floor});
    measured.push_back({"part: the whole board, the teammate's rows kept", "", whole_board, {}, person_floor});
    measured.push_back({"part: walks over the person's tickets and notes", "", walks, {}, person_floor});
    measured.push_back({"part: the teammate's entry of view::moved_view (activity kept)", "", person_view, {}, person_floor});
    measured.push_back({"part: the load (loads, history, hand-offs)", "", person_load, {}, person_floor});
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
    ok &= mine.kept.holds() && searching.kept.holds() && moving.kept.holds() && screening.kept.holds() && boarding.kept.holds();
    if (!ok) return state.SkipWithError("a call failed or a kept cache was dropped");

    const double f = median(measured[0].seconds);
    const auto open = std::count_if(loaded.issues.begin(), loaded.issues.end(),
                                    [&](const auto& entry) { return loaded.open_status_ids.contains(entry.second.status.id); });
    table = fmt::format("{} open tickets of {}, team.json of {} users ({} teammates), level noPeople; processor time, "
                        "median of {} rounds\n",
                        open, loaded.issues.size(), shape().users, shape().teammates, round);
    for (const Measured& one : measured) {
        const double m = median(one.seconds);
        const double floor_of = median(measured[one.floor].seconds);
        fmt::format_to(std::back_inserter(table), "  {:<52} {:8.2f} ms = {:.3f} {}{}\n", one.what, m * 1e3, m / floor_of,
                       one.floor == 0 ? "F" : "F'", one.goal);
    }
    fmt::format_to(std::back_inserter(table),
                   "  (person: {} open tickets and {} Stuck rows of the teammate, {} notes by the person off the team; answers "
                   "{} and {} bytes)\n",
                   teammate_open.size(), person_rows, writer->second, teammate_bytes, outsider_bytes);
    fmt::format_to(std::back_inserter(table), "  (answers: my_tickets {} bytes, search_tickets {} bytes, moved_this_week {} bytes, {} moved tickets)\n",
                   my_bytes, search_bytes, moved_bytes, moved_count);
    fmt::format_to(std::back_inserter(table), "  team_load: 100 people in history / 10 = {:.2f}   (goal <= 1.5)\n",
                   median(measured[8].seconds) / median(measured[9].seconds));
    fmt::format_to(std::back_inserter(table), "  screen::project_name, 1 000 projects above 10 = {:.4f} F   (goal <= 0.05)\n",
                   (median(measured[13].seconds) - median(measured[14].seconds)) / f);
    fmt::format_to(std::back_inserter(table), "  (answers: on_screen team {} bytes, on_screen search {} bytes)\n", team_bytes,
                   search_screen_bytes);
    const auto at = [&](std::size_t offset) { return median(measured[board_first + offset].seconds); };
    fmt::format_to(std::back_inserter(table), "  the Stuck screen's own work (build - stuck_rows) = {:.4f} F   (goal <= 0.05)\n",
                   (at(3) - at(6)) / f);
    fmt::format_to(std::back_inserter(table),
                   "  the Daily screen's own work (build - stuck_rows - moved_view) = {:.4f} F   (goal <= 0.05)\n",
                   (at(4) - at(7) - at(9)) / f);
    fmt::format_to(std::back_inserter(table), "  the Moved screen's own work (build - moved_view) = {:.4f} F   (goal <= 0.05)\n",
                   (at(5) - at(8)) / f);
    fmt::format_to(std::back_inserter(table), "  (answers: on_screen stuck {} bytes, standup {} bytes, moved {} bytes)\n", stuck_bytes,
                   standup_bytes, moved_screen_bytes);
    state.counters["my_tickets_F"] = median(measured[1].seconds) / f;
    state.counters["search_F"] = median(measured[2].seconds) / f;
    state.counters["mask_F"] = median(measured[3].seconds) / f;

    // The first search of a process, in fresh processes given these files.
    const std::vector<double> first = first_searches(program, files.dir, 5);
    if (first.empty()) return state.SkipWithError("the first search failed");
    fmt::format_to(std::back_inserter(table), "  {:<52} {:8.2f} ms = {:.3f} F   (median of {} fresh processes)\n",
                   "search_tickets, first of a process", median(first) * 1e3, median(first) / f, first.size());
}

// ---- the History screen ------------------------------------------------------------------------

constexpr std::string_view kHistory =
    R"({"jsonrpc":"2.0","id":5,"method":"tools/call","params":{"name":"team_history","arguments":{}}})";

// A cache with sprints on its tickets beside the first, a team of ten, and two trees: history.json
// of 5 000 rows and of 50 000.
struct HistoryFiles {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-history-" + std::to_string(::getpid()));

    HistoryFiles() {
        bench_data::Shape shape = ::shape();
        shape.teammates = 10;
        shape.sprints = true;
        write(dir / "data" / "cache.json", bench_data::generate_cache(shape));
        write(dir / "data" / "team.json", bench_data::generate_team(shape));
        write(dir / "data" / "lang.json", R"({"lang":"pl"})");
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "data" / "history.json", history_json(10, 5000));
        fs::create_directories(dir / "large" / "data");
        fs::create_directories(dir / "large" / "shared");
        for (const char* name : {"cache.json", "team.json", "lang.json", "agents.json"}) fs::create_hard_link(dir / "data" / name, dir / "large" / "data" / name);
        fs::create_hard_link(dir / "shared" / "instance.json", dir / "large" / "shared" / "instance.json");
        write(dir / "large" / "data" / "history.json", history_json(10, 50000));
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    HistoryFiles(const HistoryFiles&) = delete;
    HistoryFiles& operator=(const HistoryFiles&) = delete;
    ~HistoryFiles() { fs::remove_all(dir); }
};

void HistoryTools(benchmark::State& state) {
    const HistoryFiles files;
    bench_data::Floor floor;
    const fs::path cache_file = files.dir / "data" / "cache.json";
    mcp::Process tool, screen, large;
    point_at(tool, files.dir);
    point_at(screen, files.dir);
    point_at(large, files.dir / "large");
    for (mcp::Process* server : {&tool, &screen, &large}) server->clock = [] { return kClock; };
    std::size_t bytes = 0;
    if (!call(tool, kHistory, bytes) || !tool.kept.holds()) return state.SkipWithError("team_history did not answer from a kept cache");

    // The parts a warm History call has read and kept, for the view alone.
    mcp::Call parts(screen);
    mcp::Call large_parts(large);
    if (!parts.history_view({}) || !large_parts.history_view({}) || !screen.kept.holds()) return state.SkipWithError("no view");
    const model::Cache& cache = parts.cache();
    const team::TeamSettings& team = parts.team();
    const workdays::Timestamp now = parts.now();
    const workdays::Date today = parts.today();
    const auto quiet = parts.derived().quiet();
    const auto trails = parts.derived().trails();
    const auto asked = parts.derived().stuck_asks(team.people);
    const team_history::ViewKnown known{{quiet.get(), asked.get()}, trails.get()};
    const auto large_quiet = large_parts.derived().quiet();
    const auto large_trails = large_parts.derived().trails();
    const auto large_asked = large_parts.derived().stuck_asks(team.people);
    const team_history::ViewKnown large_known{{large_quiet.get(), large_asked.get()}, large_trails.get()};
    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) tickets.push_back(&ticket);

    team_history::HistoryView shown;
    std::vector<Measured> measured;
    measured.push_back({"F: read + simdjson DOM parse of cache.json", "", [&] { return floor.run(cache_file); }, {}});
    measured.push_back({"team_history {}, warm call", "   (goal <= 0.5)", [&] { return call(tool, kHistory, bytes); }, {}});
    measured.push_back({"History content, warm call (history.json read)", "   (goal <= 0.5)", [&] {
                            mcp::Call one(screen);
                            return static_cast<bool>(one.history_view({}));
                        }, {}});
    measured.push_back({"team_history::view alone, no filter", "   (goal <= 0.4)", [&] {
                            shown = team_history::view(parts.history(), cache, today, {}, team, now, known);
                            return !shown.weeks.empty();
                        }, {}});
    measured.push_back({"part: idle::block", "", [&] {
                            return idle::block(tickets, cache, team, today, now, known.idle).has_value();
                        }, {}});
    measured.push_back({"part: sprint_report::block", "", [&] {
                            return sprint_report::block(cache, team, now, trails.get()).has_value();
                        }, {}});
    measured.push_back({"part: rows and the rest (view without idle, sprints)", "", [&] {
                            team::TeamSettings bare = team;
                            bare.projects.clear();  // no idle block
                            bare.no_sprints = true;
                            return !team_history::view(parts.history(), cache, today, {}, bare, now, known).weeks.empty();
                        }, {}});
    measured.push_back({"team_history::view alone, 50 000 history rows", "", [&] {
                            return !team_history::view(large_parts.history(), large_parts.cache(), today, {}, team, now, large_known).weeks.empty();
                        }, {}});
    measured.push_back({"cold part: idle::quiet_since_of", "", [&] { return !idle::quiet_since_of(cache).empty(); }, {}});
    measured.push_back({"cold part: sprint_report::trails_of", "", [&] { return !sprint_report::trails_of(cache).empty(); }, {}});
    measured.push_back({"cold part: stuck::asked_of the ten", "", [&] { return !stuck::asked_of(cache, team.people).empty(); }, {}});
    for (Measured& one : measured) one.run();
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
    ok &= tool.kept.holds() && screen.kept.holds();
    if (!ok) return state.SkipWithError("a call failed or a kept cache was dropped");
    const double f = median(measured[0].seconds);
    std::size_t idle_tickets = 0;
    if (shown.idle) {
        for (const auto& reason : shown.idle->reasons) idle_tickets += reason.tickets.size();
    }
    fmt::format_to(std::back_inserter(table),
                   "History: {} closed dots, {} open dots, idle {} open / {} moving / {} idle, sprint {} ({} added, {} removed, {} open), "
                   "previous {}; median of {} rounds\n",
                   shown.closed.size(), shown.open.size(), shown.idle ? shown.idle->open : 0, shown.idle ? shown.idle->moving : 0, idle_tickets,
                   shown.sprint ? shown.sprint->name : "none", shown.sprint ? shown.sprint->added.size() : 0,
                   shown.sprint ? shown.sprint->removed.size() : 0, shown.sprint ? shown.sprint->open : 0,
                   shown.previous_sprint ? shown.previous_sprint->name : "none", round);
    for (const Measured& one : measured) {
        const double m = median(one.seconds);
        fmt::format_to(std::back_inserter(table), "  {:<52} {:8.2f} ms = {:.3f} F{}\n", one.what, m * 1e3, m / f, one.goal);
    }
    fmt::format_to(std::back_inserter(table), "  view: 50 000 rows / 5 000 = {:.2f}   (goal <= 12)\n",
                   median(measured[7].seconds) / median(measured[3].seconds));
    state.counters["history_F"] = median(measured[1].seconds) / f;
    state.counters["view_F"] = median(measured[3].seconds) / f;
}

// ---- the day plan ------------------------------------------------------------------------------

// The plan's files and what a warm call has kept: the cache, the habit log, the needs-you results.
struct PlanFiles {
    fs::path dir = fs::temp_directory_path() / ("vx-bench-plan-" + std::to_string(::getpid()));
    model::Cache cache;
    habits::Log log;
    std::vector<ticket_reminders::Reminder> reminders;
    accepted::Map accepted;
    std::map<std::uint64_t, classify::Reason> needing;  // as the kept derived data holds them
    std::vector<std::uint64_t> picks;
    workdays::Timestamp now;
    mcp::KeptHabits kept;
    mcp::KeptLearned learned;
    std::size_t open = 0, mine = 0, promising = 0;

    PlanFiles() {
        bench_data::Shape shape = ::shape();
        shape.my_notes = 5;
        std::string text = bench_data::generate_cache(shape);
        const std::string order = R"("priority_order":[1,2,3,4])";
        text.replace(text.find(order), order.size(), order + R"(,"default_priority_id":2)");
        const fs::path cache_file = dir / "data" / "cache.json";
        write(cache_file, text);
        model::Cache first = model::Cache::load(cache_file);
        // Hours this week on a hundred of the user's tickets.
        std::string days;
        std::vector<std::uint64_t> users;
        for (const auto& [id, ticket] : first.issues) {
            if (first.open_status_ids.contains(ticket.status.id) && ticket.assigned_to && ticket.assigned_to->id == 1) users.push_back(id);
        }
        for (std::size_t i = 0; i < users.size() && i < 100; ++i) {
            fmt::format_to(std::back_inserter(days), R"("{}":{{"2024-06-0{}":{},"2024-06-10":0}},)", users[i], 5 + i % 3, i % 4);
        }
        text.insert(text.find(R"("myDays":{)") + 10, days);
        write(cache_file, text);
        cache = model::Cache::load(cache_file);

        bench_data::Random random(7);
        std::vector<std::uint64_t> tickets(users.begin(), users.end());
        for (const auto& [id, ticket] : cache.issues) {
            if (tickets.size() >= 2000) break;
            if (id % 7 == 0) tickets.push_back(id);
        }
        static constexpr const char* kKinds[] = {"skipped", "picked", "opened", "opened", "acted", "reminderAt", "nudged"};
        std::string habits = R"({"version":1,"entries":[)";
        for (std::size_t i = 0; i < 20000; ++i) {
            std::string at;
            bench_data::timestamp(at, 495 + random.between(0, 30), random.between(420, 1080));
            const char* kind = random.pick(kKinds);
            fmt::format_to(std::back_inserter(habits), R"({}{{"kind":"{}","issueId":{},"at":"{}"{}}})", i ? "," : "", kind,
                           tickets[random.next() % tickets.size()], at, std::string_view(kind) == "reminderAt" ? R"(,"extra":"09:00")" : "");
        }
        write(dir / "shared" / "habits.json", habits + "]}");
        log = *habits::Log::load(dir / "shared");

        now = local_zone::at(workdays::parse("2024-06-10T10:00:00Z")->instant);
        for (std::size_t i = 0; i < 50; ++i) {
            ticket_reminders::Reminder reminder;
            reminder.issue_id = i % 2 == 0 && i < users.size() ? users[i] : 10000 + i * 97;
            reminder.at = local_zone::at(now.instant + std::chrono::hours(static_cast<long>(i) - 25));
            reminders.push_back(reminder);
        }
        for (std::size_t i = 0; i < users.size(); i += 40) accepted.emplace(users[i], 1);
        picks = {users.empty() ? 10000 : users.front(), 10007};
        const model::Me me = *cache.me;
        for (const auto& [id, ticket] : cache.issues) {
            if (!cache.open_status_ids.contains(ticket.status.id)) continue;
            ++open;
            if (ticket.assigned_to && ticket.assigned_to->id == me.id) ++mine;
            if (promises::promised(ticket, me.id)) ++promising;
            if (auto reason = classify::needs_you(ticket, me, {}, cache.lookups)) needing.emplace(id, std::move(*reason));
        }
        write(dir / "shared" / "plan_learn.team.json", learned_store(users, today()));
        // The screen's files beside them.
        write(dir / "shared" / "instance.json", R"({"url":"https://projekty.example.pl","kind":"easy8"})");
        write(dir / "data" / "team.json", bench_data::generate_team(::shape()));
        write(dir / "data" / "agents.json", R"({"level":"noPeople"})");
        ticket_reminders::ReminderFile file;
        file.reminders = reminders;
        write(dir / "shared" / "reminders.json", json::dump(json::encode(file)));
        std::this_thread::sleep_for(mcp::KeptCache::kSettled + std::chrono::milliseconds(200));
    }
    PlanFiles(const PlanFiles&) = delete;
    PlanFiles& operator=(const PlanFiles&) = delete;
    ~PlanFiles() { fs::remove_all(dir); }

    workdays::Date today() const { return workdays::local_date(now.instant); }

    briefing::Gathered gather() const {
        const briefing::Sources sources{cache,
                                        [this](const model::Issue& ticket) -> std::optional<classify::Reason> {
                                            const auto found = needing.find(ticket.id);
                                            if (found == needing.end()) return std::nullopt;
                                            return found->second;
                                        },
                                        reminders, accepted, log, picks};
        return briefing::gather(sources, now);
    }

    // 59 days before today of 50 examples each over 180 feature keys; the last three days not
    // labelled yet; a day record for each of the last 14 days, three of them comparisons (too few
    // items for the rules to win: the model orders).
    static std::string learned_store(const std::vector<std::uint64_t>& users, workdays::Date today) {
        static constexpr const char* kAges[] = {"0-2", "3-7", "8-30", "31+"};
        bench_data::Random random(11);
        std::string out = R"({"version":1,"bias":0.1,"weights":{},"examples":[)";
        bool first = true;
        const auto day_text = [](std::chrono::sys_days day) { return dates::format(workdays::Date{day}); };
        for (int back = 59; back >= 1; --back) {
            const std::chrono::sys_days day = std::chrono::sys_days{today} - std::chrono::days{back};
            for (std::size_t j = 0; j < 50; ++j) {
                const std::uint64_t project = random.between(1, 20);
                std::string x = fmt::format(R"({{"age:{}":1,"dow_project:{}:{}":1,"prio:{}":1,"project:{}":1,"status:{}":1,"tracker:{}":1)",
                                            random.pick(kAges), random.between(1, 7), project,
                                            random.between(0, 3) == 0 ? "above_default" : "default_or_below", project, random.between(1, 8),
                                            random.between(1, 5));
                if (random.between(0, 2) == 0) fmt::format_to(std::back_inserter(x), R"(,"recent_hours":{})", random.between(1, 4) * 0.25);
                x += '}';
                const bool shown = j < 5;
                std::string outcome = "null";
                if (back > 3 && (shown || random.between(0, 3) == 0)) {
                    outcome = fmt::format(R"({{"acted":{},"weight":{}}})", random.between(0, 2) == 0 ? "true" : "false", shown ? 3.0 : 1.0);
                }
                fmt::format_to(std::back_inserter(out), R"({}{{"on":"{}","issueId":{},"x":{},"unshown":{},"row":{},"rank":{},"outcome":{}}})",
                               first ? "" : ",", day_text(day), users.empty() ? 1 : users[(j * 7 + back) % users.size()], x,
                               shown ? "false" : "true", shown ? std::to_string(j) : "null", j, outcome);
                first = false;
            }
        }
        out += R"(],"days":[)";
        for (int back = 14; back >= 1; --back) {
            const std::chrono::sys_days day = std::chrono::sys_days{today} - std::chrono::days{back};
            std::string model, rules;
            for (std::size_t j = 0; j < 5; ++j) {
                const std::uint64_t id = users.empty() ? 1 : users[(j * 7 + back) % users.size()];
                fmt::format_to(std::back_inserter(j % 2 == 0 ? model : rules), "{}{}", (j % 2 == 0 ? model : rules).empty() ? "" : ",", id);
            }
            fmt::format_to(std::back_inserter(out), R"({}{{"on":"{}","mode":"model","order":[],"model":[{}],"rules":[{}],"checked":{}}})",
                           back == 14 ? "" : ",", day_text(day), model, rules, back % 2 == 0 && back <= 6 ? "true" : "false");
        }
        out += R"(],"names":{)";
        for (int p = 1; p <= 20; ++p) fmt::format_to(std::back_inserter(out), R"({}"project:{}":"Projekt {}")", p > 1 ? "," : "", p, p);
        for (int t = 1; t <= 5; ++t) fmt::format_to(std::back_inserter(out), R"(,"tracker:{}":"Tracker {}")", t, t);
        for (int st = 1; st <= 8; ++st) fmt::format_to(std::back_inserter(out), R"(,"status:{}":"Status {}")", st, st);
        return out + "}}";
    }

    // Steps 4 to 11 after the candidates and the standing set; the fill learned when a memory is given.
    briefing::Plan rest(const briefing::Gathered& gathered, const std::set<std::uint64_t>& standing, learn::Memory* memory = nullptr) const {
        briefing::Plan plan = briefing::plan(gathered.candidates, {}, gathered.picks, now, today(), 2);
        const briefing::RankContext context{briefing::fill_pool(cache, accepted), cache, log, cache.my_days, standing};
        briefing::fill_free_slots(plan, context, now, memory);
        briefing::count_days(plan, gathered.candidates, cache, now);
        return plan;
    }

    std::set<std::uint64_t> standing() const {
        std::set<std::uint64_t> out;
        for (const auto& [id, verdict] : standing::all(cache, {}, today())) out.insert(id);
        return out;
    }
};

PlanFiles& plan_files() {
    static PlanFiles files;
    return files;
}

void PlanFloor(benchmark::State& state) {
    bench_data::Floor floor;
    const fs::path cache = plan_files().dir / "data" / "cache.json";
    for (auto _ : state) benchmark::DoNotOptimize(floor.run(cache));
}

void PlanHabitsKept(benchmark::State& state) {
    PlanFiles& files = plan_files();
    if (!files.kept.serve(files.dir / "shared") || !files.kept.holds()) return state.SkipWithError("the log was not kept");
    for (auto _ : state) benchmark::DoNotOptimize(files.kept.serve(files.dir / "shared"));
}

void PlanHabitsRead(benchmark::State& state) {
    const fs::path shared = plan_files().dir / "shared";
    for (auto _ : state) benchmark::DoNotOptimize(habits::Log::load(shared));
}

void PlanHabitsStrict(benchmark::State& state) {
    const fs::path shared = plan_files().dir / "shared";
    for (auto _ : state) {
        const auto file = shared::load<habits::HabitFile>(shared, "habits");
        benchmark::DoNotOptimize(habits::Log(habits::split(file->entries).first));
    }
}

void PlanQuestions(benchmark::State& state) {
    const PlanFiles& files = plan_files();
    const std::uint64_t me = files.cache.me->id;
    std::size_t found = 0;
    for (auto _ : state) {
        for (const auto& [id, ticket] : files.cache.issues) {
            if (!files.cache.open_status_ids.contains(ticket.status.id)) continue;
            const habits::Carry carry = habits::carry(files.log, id, habits::last_journal_by(ticket, me), files.now);
            found += carry.days + (promises::promised(ticket, me) ? 1 : 0);
        }
    }
    benchmark::DoNotOptimize(found);
}

void PlanNeedsYou(benchmark::State& state) {
    const PlanFiles& files = plan_files();
    const model::Me me = *files.cache.me;
    for (auto _ : state) {
        std::size_t needing = 0;
        for (const auto& [id, ticket] : files.cache.issues) {
            if (files.cache.open_status_ids.contains(ticket.status.id) && classify::needs_you(ticket, me, {}, files.cache.lookups)) ++needing;
        }
        benchmark::DoNotOptimize(needing);
    }
}

void PlanStanding(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(plan_files().standing());
}

void PlanRest(benchmark::State& state) {
    const PlanFiles& files = plan_files();
    const briefing::Gathered gathered = files.gather();
    const std::set<std::uint64_t> standing = files.standing();
    for (auto _ : state) benchmark::DoNotOptimize(files.rest(gathered, standing));
}

// Steps 1 to 11 without a learned memory, the needs-you results kept.
void PlanWhole(benchmark::State& state) {
    const PlanFiles& files = plan_files();
    std::size_t entries = 0;
    for (auto _ : state) {
        const briefing::Gathered gathered = files.gather();
        const briefing::Plan plan = files.rest(gathered, files.standing());
        entries = plan.entries.size();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["open"] = static_cast<double>(files.open);
    state.counters["mine"] = static_cast<double>(files.mine);
    state.counters["needing"] = static_cast<double>(files.needing.size());
    state.counters["promising"] = static_cast<double>(files.promising);
}

void PlanLearnedKept(benchmark::State& state) {
    PlanFiles& files = plan_files();
    const fs::path shared = files.dir / "shared";
    if (files.learned.serve(shared, mcp::kLearnedKey)->examples.empty() || !files.learned.holds()) {
        return state.SkipWithError("the learned store was not kept");
    }
    for (auto _ : state) benchmark::DoNotOptimize(files.learned.serve(shared, mcp::kLearnedKey));
}

void PlanLearnedRead(benchmark::State& state) {
    const fs::path shared = plan_files().dir / "shared";
    std::size_t examples = 0;
    for (auto _ : state) {
        const learn::Memory memory = learn::Memory::load(shared, mcp::kLearnedKey);
        examples = memory.store.examples.size();
        benchmark::DoNotOptimize(examples);
    }
    state.counters["examples"] = static_cast<double>(examples);
}

void PlanLearnedStrict(benchmark::State& state) {
    const fs::path shared = plan_files().dir / "shared";
    for (auto _ : state) benchmark::DoNotOptimize(shared::load<learn::Store>(shared, learn::Memory::stem(mcp::kLearnedKey)));
}

// The working copy of the kept store and the learned fill of the plan of steps 4 to 9 cut to two
// entries, so that three slots are free: on the clock's day (a comparison day) and on the next (a
// model day on which the model may explore).
void PlanLearnedFill(benchmark::State& state) {
    PlanFiles& files = plan_files();
    const briefing::Gathered gathered = files.gather();
    const std::set<std::uint64_t> standing = files.standing();
    briefing::Plan planned = briefing::plan(gathered.candidates, {}, gathered.picks, files.now, files.today(), 2);
    if (planned.entries.size() > 2) planned.entries.resize(2);
    const workdays::Timestamp now = local_zone::at(files.now.instant + std::chrono::days{state.range(0)});
    const briefing::RankContext context{briefing::fill_pool(files.cache, files.accepted), files.cache, files.log, files.cache.my_days, standing};
    const std::shared_ptr<const learn::Store> kept = files.learned.serve(files.dir / "shared", mcp::kLearnedKey);
    std::size_t filled = 0, labelled = 0;
    learn::Mode mode = learn::Mode::Cold;
    for (auto _ : state) {
        learn::Memory memory{*kept};
        briefing::Plan plan = planned;
        learn::fill(plan, context, now, briefing::kPlanSize, memory);
        filled = plan.entries.size() - planned.entries.size();
        labelled = memory.store.labelled();
        mode = memory.store.days.back().mode;
        benchmark::DoNotOptimize(plan);
    }
    state.counters["pool"] = static_cast<double>(context.tickets.size());
    state.counters["free"] = static_cast<double>(briefing::kPlanSize - std::min(briefing::kPlanSize, planned.entries.size()));
    state.counters["filled"] = static_cast<double>(filled);
    state.counters["labelled"] = static_cast<double>(labelled);
    state.counters["mode"] = static_cast<double>(mode);
    state.counters["day"] = static_cast<double>(learn::day_number(workdays::local_date(now.instant)) % 4);
}

// Steps 1 to 11 with the learned store served kept and copied.
void PlanWholeLearned(benchmark::State& state) {
    PlanFiles& files = plan_files();
    for (auto _ : state) {
        learn::Memory memory = files.learned.working_copy(files.dir / "shared", mcp::kLearnedKey);
        const briefing::Gathered gathered = files.gather();
        benchmark::DoNotOptimize(files.rest(gathered, files.standing(), &memory));
    }
}

constexpr std::string_view kPlanScreen =
    R"({"jsonrpc":"2.0","id":6,"method":"tools/call","params":{"name":"on_screen","arguments":{"view":{"kind":"plan"}}}})";

// A server on the plan's files with its clock at the plan's now, warmed by one plan call.
struct PlanServer {
    mcp::Process server;
    bool ready = false;
    std::size_t bytes = 0;

    explicit PlanServer(const PlanFiles& files) {
        point_at(server, files.dir);
        server.clock = [at = files.now.instant] { return std::chrono::system_clock::time_point(at); };
        ready = call(server, kPlanScreen, bytes) && server.kept.holds() && server.habits.holds();
    }
};

void PlanScreenWarm(benchmark::State& state) {
    PlanServer warm(plan_files());
    if (!warm.ready) return state.SkipWithError("the plan screen did not answer warm");
    for (auto _ : state) {
        if (!call(warm.server, kPlanScreen, warm.bytes)) return state.SkipWithError("the plan screen failed");
    }
    state.counters["bytes"] = static_cast<double>(warm.bytes);
}

void PlanMaskMake(benchmark::State& state) {
    PlanServer warm(plan_files());
    if (!warm.ready) return state.SkipWithError("the plan screen did not answer warm");
    for (auto _ : state) {
        mcp::Call call(warm.server);
        if (!call.mask()) return state.SkipWithError("no mask");
    }
}

// Left off, the week review on a Friday afternoon, the tickets in progress, and the answer written
// from the plan: what the screen adds to the day plan's steps.
void PlanOwnWork(benchmark::State& state) {
    const PlanFiles& files = plan_files();
    PlanServer warm(files);
    if (!warm.ready) return state.SkipWithError("the plan screen did not answer warm");
    mcp::Call call(warm.server);
    const auto base = call.base();
    const auto synced = call.synced();
    const auto mask = call.mask();
    if (!base || !synced || !mask) return state.SkipWithError("no call");
    const model::Cache& cache = synced->get();
    mcp::screen::Screen screen(call, *base, cache, mask->get());
    const std::vector<std::uint64_t> no_picks;
    const plan::Inputs inputs{files.reminders, {}, no_picks, files.accepted, files.log,
                              [&files](const model::Issue& ticket) -> std::optional<classify::Reason> {
                                  const auto found = files.needing.find(ticket.id);
                                  if (found == files.needing.end()) return std::nullopt;
                                  return found->second;
                              }};
    const plan::TeamPlan plan = plan::own_plan(call.team(), cache, inputs, files.now, nullptr);
    const workdays::Timestamp friday = local_zone::at(workdays::parse("2024-06-14T15:00:00Z")->instant);
    const std::uint64_t me = cache.me->id;
    bool reviewed = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plan::left_off(files.log, cache, me, files.now));
        reviewed = plan::week_review(files.log, cache, me, friday).has_value();
        benchmark::DoNotOptimize(plan::in_progress(cache, plan.plan, files.now));
        mcp::screen::Budget budget;
        benchmark::DoNotOptimize(mcp::screen::plan_answer(screen, plan, false, budget));
    }
    state.counters["reviewed"] = reviewed ? 1 : 0;
    state.counters["in_progress"] = static_cast<double>(plan.in_progress.size());
}

}  // namespace

BENCHMARK(ReadTools)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(HistoryTools)->Iterations(15)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlanFloor)->MinTime(3.0)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanHabitsKept)->Unit(benchmark::kMillisecond);  // one unit for all: the ratios divide the figures
BENCHMARK(PlanHabitsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanHabitsStrict)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanQuestions)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanNeedsYou)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanStanding)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanRest)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanLearnedKept)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanLearnedRead)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanLearnedStrict)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanLearnedFill)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanWholeLearned)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanScreenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanMaskMake)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanOwnWork)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--first-search") return first_search(argv[2]);
    program = argv[0];
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::fputs(table.c_str(), stdout);
    reporter.ratio("habit log served kept", "PlanHabitsKept", "PlanFloor", "   (goal <= 0.01)");
    reporter.ratio("habit log read anew, one pass, with its index", "PlanHabitsRead", "PlanFloor", "   (goal <= 0.1)");
    reporter.ratio("habit log read by the strict reader and split", "PlanHabitsStrict", "PlanFloor");
    reporter.ratio("carry, last_journal_by, promised over every open ticket", "PlanQuestions", "PlanFloor", "   (goal <= 0.15)");
    reporter.ratio("needs_you over every open ticket (kept in a warm call)", "PlanNeedsYou", "PlanFloor");
    reporter.ratio("standing::all", "PlanStanding", "PlanFloor");
    reporter.ratio("plan, signals, ranked, held_back, day counts", "PlanRest", "PlanFloor", "   (goal <= 0.05)");
    reporter.ratio("steps 1 to 11, warm, no learned memory", "PlanWhole", "PlanFloor", "   (goal <= 0.3)");
    reporter.ratio("learned store served kept", "PlanLearnedKept", "PlanFloor", "   (goal <= 0.01)");
    reporter.ratio("learned store read anew, one pass (Memory::load)", "PlanLearnedRead", "PlanFloor", "   (goal <= 0.1)");
    reporter.ratio("learned store read by the strict reader", "PlanLearnedStrict", "PlanFloor");
    reporter.ratio("learn::fill with its working copy, a comparison day", "PlanLearnedFill/0", "PlanFloor", "   (goal <= 0.1)");
    reporter.ratio("learn::fill with its working copy, an exploring day", "PlanLearnedFill/1", "PlanFloor", "   (goal <= 0.1)");
    reporter.ratio("steps 1 to 11, warm, the learned memory kept and copied", "PlanWholeLearned", "PlanFloor");
    reporter.ratio("on_screen plan, warm", "PlanScreenWarm", "PlanFloor", "   (goal <= 0.5)");
    reporter.ratio("part: Mask::make as the plan call makes it", "PlanMaskMake", "PlanFloor");
    reporter.ratio("the screen's own work: left off, week, in progress, rows", "PlanOwnWork", "PlanFloor", "   (goal <= 0.05)");
    return table.empty() && reporter.times.empty() ? 1 : 0;
}
