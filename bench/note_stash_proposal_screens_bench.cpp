// What the Notes, Stash and Proposals screens cost on a large cache: on_screen through the
// dispatcher, warm (the kept cache and its Mask tables serve every call after the first), beside
// 2 000 ticket notes and 500 free notes (about 300 KB of text), a stash of 1 000 entries with 300
// reminders, 50 pending proposals and 50 000 answers, at the level noPeople. Goal: each call
// <= 0.5 F, the floor F of the same run (cache.json read and parsed by simdjson's DOM, parser and
// buffer reused). Each screen's own work is printed apart: the call less the road alone (a Search
// screen of no ids: connection, sync, team, Mask::make, the view), and for Proposals the call less
// the proposals tool (which makes its own Mask).
//
// Usage: bench_note_stash_proposal_screens [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include <fmt/format.h>

#include "cache_generator.h"
#include "core/proposals/store.h"
#include "keeping_reporter.h"
#include "proposal_dirs.h"
#include "team/mcp/process.h"

namespace {

// signals() picks from this by i % 8, so position matters: the first two entries are the ones it
// gives a value, and the first also gets a day. Reordering the names would attach those fields to
// other kinds.
constexpr const char* kKinds[] = {"logTime", "estimate", "comment", "handOff", "nudge", "note", "quiet", "points"};

// Builds the JSON from i alone, so each run gets the same answers. Ticket ids repeat after 500
// steps, which gives each of the 500 tickets 100 answers. For i = 9 the entry is a dismissed
// "estimate" from "picker" on ticket 10360, at 2024-04-10T10:09, with value 6.
std::string signals() {
    std::string out = R"({"version":1,"entries":[)";
    for (std::uint64_t i = 0; i < 50000; ++i) {
        const std::uint64_t ticket = 10000 + (i * 40) % 20000;
        // Stays empty for six of the eight kinds. When filled it starts with its own comma, so it
        // can stand straight before the closing brace and the entry is valid JSON either way.
        std::string extra;
        if (i % 8 == 0) extra = fmt::format(R"(,"value":{},"on":"2024-06-0{}")", 1 + i % 4, 3 + i % 2);
        if (i % 8 == 1) extra = fmt::format(R"(,"value":{})", 2 + i % 5);
        fmt::format_to(std::back_inserter(out),
                       R"({}{{"feature":"{}","kind":"{}","outcome":"{}","issueId":{},"at":"2024-{:02}-{:02}T10:{:02}:00+02:00"{}}})",
                       i ? "," : "", i % 10 == 9 ? "picker" : "proposal", kKinds[i % 8], i % 3 == 0 ? "dismissed" : "accepted",
                       ticket, 4 + i % 3, 1 + i % 28, i % 60, extra);
    }
    return out + "]}";
}

// About 120 bytes of note text, with now and then a teammate's name and the searched word.
std::string note_text(bench_data::Random& random, std::uint64_t i) {
    // The text goes between JSON quotes without escaping, so whatever is added here must hold no
    // quote, backslash or line break.
    std::string text = random.pick(bench_data::kSentences);
    // Every seventh note carries the word NotesQuery searches for: at least 286 of the 2 000
    // ticket notes and 72 of the 500 free ones.
    text += i % 7 == 0 ? " Zapytać Agnieszkę o login." : " Check again tomorrow.";
    return text;
}

// Days stop at 28, so every month accepts them. i = 100 gives 2024-05-17T04:40. The times do not
// rise with i: 5 falls in June and 6 in January, so the files are not in time order.
std::string timestamp(std::uint64_t i) {
    return fmt::format("2024-{:02}-{:02}T{:02}:{:02}:00+02:00", 1 + i % 6, 1 + i % 28, i % 24, i % 60);
}

// The base constructor has already made the folder with its cache and team when this body runs,
// and the base destructor removes the whole folder, these files included.
struct Files : bench_data::ProposalDirs {
    Files() : ProposalDirs("vx-bench-screens") {
        // One generator feeds the notes, the stash and the reminders in turn, so the order of the
        // blocks below decides which texts each of them gets.
        bench_data::Random random(39);
        std::string notes = "{";
        for (std::uint64_t i = 0; i < 2000; ++i) {
            fmt::format_to(std::back_inserter(notes), R"({}"{}":{{"text":"{}","updatedAt":"{}"}})", i ? "," : "", 10000 + i * 9,
                           note_text(random, i), timestamp(i));
        }
        bench_data::write_file(data() / "notes.json", notes + "}");
        std::string free = "{";
        for (std::uint64_t i = 0; i < 500; ++i) {
            fmt::format_to(std::back_inserter(free), R"({}"note-{}":{{"text":"{}","createdAt":"{}","updatedAt":"{}"}})", i ? "," : "", i,
                           note_text(random, i), timestamp(i), timestamp(i + 3));
        }
        bench_data::write_file(data() / "free-notes.json", free + "}");

        std::string stash = "[";
        for (std::uint64_t i = 0; i < 1000; ++i) {
            // The assignee brings its own quotes, because null has to stand bare: i = 3 writes
            // null, i = 4 the quoted name of user 5.
            fmt::format_to(std::back_inserter(stash),
                           R"({}{{"issueId":{},"addedAt":"{}","subject":"{}","project":"Projekt {}","status":"Status 2",)"
                           R"("assignee":{},"unavailable":false}})",
                           i ? "," : "", 10000 + i * 3, timestamp(i), random.pick(bench_data::kSubjects), i % 8,
                           i % 3 ? fmt::format(R"("{}")", bench_data::user_name(1 + i % 20)) : std::string("null"));
        }
        bench_data::write_file(data() / "stash.json", stash + "]");
        std::string reminders = R"({"version":1,"reminders":[)";
        for (std::uint64_t i = 0; i < 300; ++i) {
            // Reminders step by 5 and stash entries by 3 from the same first id, so every third
            // reminder is on a stashed ticket, such as 10015.
            fmt::format_to(std::back_inserter(reminders),
                           R"({}{{"issueId":{},"at":"{}","setAt":"2024-06-01T09:00:00Z","setIn":"ticket","subject":"{}","project":"Projekt {}"}})",
                           i ? "," : "", 10000 + i * 5, timestamp(i), random.pick(bench_data::kSubjects), i % 8);
        }
        bench_data::write_file(shared() / "reminders.json", reminders + "]}");

        bench_data::write_file(shared() / "signals.json", signals());
        for (std::uint64_t i = 0; i < 50; ++i) {
            proposals::NewProposal proposal{.source = "agent",
                                            .issue_id = 10000 + i * 7,
                                            .subject = "Ticket " + std::to_string(i),
                                            .why = "The user asked to follow up with Anna Kowalska",
                                            .action = {proposals::Action::Comment{"Could you check the login fix? Ping me."}},
                                            .masked = json::object({{"why", "The user asked to follow up with Person-1"}})};
            // Even i swap the comment for logged time, which leaves 25 proposals of each action.
            if (i % 2 == 0) proposal.action = {proposals::Action::LogTime{1.5, {2024, 6, 3}, "Fixed the login"}};
            // A failed add does not stop the setup, but it leaves fewer than 50 proposals, and
            // ProposalsTool then reports an error instead of a time.
            if (!proposals::add(shared(), proposal)) std::fputs("bench: a proposal was not stored\n", stderr);
        }
    }
};

// Built on the first call, which main makes, and destroyed at normal exit, when the folder goes
// too.
Files& files() {
    static Files once;
    return once;
}

void Floor(benchmark::State& state) { bench_data::simdjson_floor(state, files().data()); }

// The parse result is dereferenced unchecked, so pass only literals known to be valid JSON.
json::Value view(std::string_view text) { return json::object({{"view", *json::parse(text)}}); }

// One warm call after another; `good` checks each answer.
template <class Good>
void warm(benchmark::State& state, std::string_view tool, const json::Value& arguments, Good&& good) {
    mcp::Process server;
    server.data_dir = files().data();
    server.shared_dir = files().shared();
    // A fixed time keeps the fixture's 2024 dates equally old on every run, whatever the day.
    server.clock = [] { return std::chrono::sys_days{std::chrono::year{2024} / 6 / 20} + std::chrono::hours(10); };
    const auto answered = [&] {
        const mcp::ToolOutcome outcome = server.run(tool, arguments);
        const auto* answer = std::get_if<json::Value>(&outcome);
        return answer != nullptr && good(*answer);
    };
    // This untimed call fills the kept cache. If the cache is not held afterwards, the loop would
    // time cold reads, so the benchmark ends with an error instead. The library may enter this
    // function several times, each with a new server to warm.
    if (!answered() || !server.kept.holds()) {
        state.SkipWithError("the call did not answer from a kept cache");
        return;
    }
    for (auto _ : state) {
        if (!answered()) {
            state.SkipWithError("the call did not answer as expected");
            break;
        }
    }
}

// A missing key or a value that is not an array counts as 0, so the callers' checks fail instead
// of crashing.
std::size_t listed(const json::Value& answer, std::string_view key) {
    const json::Value* list = answer.find(key);
    return list != nullptr && list->is_array() ? list->as_array().size() : 0;
}

// The check returns the found pointer, which warm takes as true when the key is there, even with
// an empty list.
void Road(benchmark::State& state) {
    warm(state, "on_screen", view(R"({"kind":"search","ids":[]})"), [](const json::Value& answer) { return answer.find("tickets"); });
}

// A positive notesMore shows that more notes matched than were listed, so the query really had a
// long result to cut.
void NotesQuery(benchmark::State& state) {
    warm(state, "on_screen", view(R"({"kind":"notes","who":"all","query":"login"})"),
         [](const json::Value& answer) { return listed(answer, "notes") > 0 && answer.find("notesMore")->as_u64() > 0; });
}

void Stash(benchmark::State& state) {
    warm(state, "on_screen", view(R"({"kind":"stash","query":"login"})"),
         [](const json::Value& answer) { return listed(answer, "reminders") > 0 && answer.find("savedMore")->as_u64() > 0; });
}

void ProposalsScreen(benchmark::State& state) {
    warm(state, "on_screen", view(R"({"kind":"proposals","viewing":3})"),
         [](const json::Value& answer) { return listed(answer, "proposals") > 0 && answer.find("hoursRatio"); });
}

// The 50 must match the number of proposals Files adds.
void ProposalsTool(benchmark::State& state) {
    warm(state, "proposals", json::Value::object(), [](const json::Value& answer) { return listed(answer, "proposals") == 50; });
}

}  // namespace

// main looks results up by these function names as strings, so a rename here has to be made there
// too.
BENCHMARK(Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Road)->Unit(benchmark::kMillisecond);
BENCHMARK(NotesQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(Stash)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposalsTool)->Unit(benchmark::kMillisecond);
BENCHMARK(ProposalsScreen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Comes before files(), so a mistyped flag ends the program without writing the fixture.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    files();  // written before the first measurement, not inside it
    // Must follow files(): a cache.json written too recently may not be kept, and warm would then
    // give up.
    bench_data::settle();
    bench_data::Keeping reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.ratio("notes with a query, warm call / F", "NotesQuery", "Floor", " (goal <= 0.5)");
    reporter.ratio("stash, warm call / F", "Stash", "Floor", " (goal <= 0.5)");
    reporter.ratio("proposals screen, warm call / F", "ProposalsScreen", "Floor", " (goal <= 0.5)");
    reporter.ratio("the road alone (Mask::make and the view) / F", "Road", "Floor");
    reporter.ratio("the proposals tool / F", "ProposalsTool", "Floor");
    // Prints nothing when one of the three results is absent, as when a filter left it out. With a
    // call of 12 ms, a base of 8 and a floor of 10 it prints 0.400 F.
    const auto own = [&](const char* label, const char* call, const char* base) {
        const auto top = reporter.times.find(call);
        const auto bottom = reporter.times.find(base);
        const auto floor = reporter.times.find("Floor");
        if (top == reporter.times.end() || bottom == reporter.times.end() || floor == reporter.times.end()) return;
        std::printf("%s = %.3f F\n", label, (top->second - bottom->second) / floor->second);
    };
    own("notes screen's own work (call less the road)", "NotesQuery", "Road");
    own("stash screen's own work (call less the road)", "Stash", "Road");
    own("proposals screen's own work (call less the proposals tool)", "ProposalsScreen", "ProposalsTool");
    benchmark::Shutdown();
    return 0;
}
