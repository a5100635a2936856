// The growth audit: what the guard costs on writings made from its readers' own triggers. Every
// trigger the tables and patterns of the readers hold (secrets::triggers(): the words that decide a
// value's kind, a block's indicators, the literals each pattern of the scanner looks for, each row
// of the command table written with its option as a user writes it) and every
// name of the team is written into texts that repeat it with nothing that closes it, nest it, give
// it a value and then repeat, end it with every indicator in a word, and interleave it with the
// other triggers. Each text is masked as a ticket's text is (Mask::text_with at noPeople, a Mask
// of its own per text as a call has), at 50 000 and 200 000 characters, against ordinary prose of
// the same length in the same run.
// The writings that grow most, or cost most beside prose, are read again at 50 000, 200 000 and
// 800 000 characters (median of three), and the summary gives the worst growth per fourfold length
// and the worst x prose. Goals: growth <= 4.5, time <= max(2 s, 5 x prose).
//
// Times are each thread's own processor time, so the threads that share the writings do not
// slow each other's figures much on a busy machine.
//
// Usage: bench_growth_audit [--sizes 50000,200000] [--worst-sizes 50000,200000,800000] [--threads N]
//                           [--only WORD] [--worst N] [--list yes]
//   --only   only the writings whose label holds WORD
//   --worst  how many of the worst by growth and by x prose are read again (12 each)
//   --list   print every writing's figures, not only the worst
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "cache_generator.h"
#include "hand_timing.h"
#include "prose_text.h"
#include "core/lang.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/secrets/triggers.h"
#include "team/secrets/vault.h"
#include "team/store.h"
#include "team/team.h"

namespace {

namespace fs = std::filesystem;
using hand_timing::median;
using hand_timing::numbers;
using hand_timing::thread_seconds;

// A writing: the n-th unit of the text, repeated to a length.
struct Writing {
    std::string label;
    std::function<std::string(std::size_t n)> unit;
    std::string tail = {};  // what the text ends with
};

std::string written(const Writing& writing, std::size_t length) {
    std::string out;
    for (std::size_t n = 0;; ++n) {
        const std::string unit = writing.unit(n);
        if (unit.empty() || out.size() + unit.size() + writing.tail.size() > length) break;
        out += unit;
    }
    return out + writing.tail;
}

// Where a nested trigger opens its next level: a call, an object, an attribute, an indented line.
constexpr std::string_view kNestings[] = {"(", "{\"", "<i title=\"", "[", "\n"};
// The values a trigger is given before it repeats: a number, digits keyed one by one, a token, a
// word, a quoted value never closed.
constexpr std::string_view kValues[] = {"601234567 ", "4 4 0 5 1 ", "aB3xYz9QwErTyUi0 ", "x ", "\"Xk9mPq2L ",
                                        "601 234 567, ", "PL61109010140000071219812874 "};

// The ways a trigger opens its reading: a word as a key and as a label, an indicator after a
// credential's key and after any key, a pattern's literal alone and before a blank.
std::vector<std::string> openers(const secrets::Trigger& trigger) {
    switch (trigger.kind) {
        case secrets::TriggerKind::Word: return {trigger.text + ": ", trigger.text + " "};
        case secrets::TriggerKind::Indicator:
            return {"password : " + trigger.text + " x ", "a : " + trigger.text + " x "};
        case secrets::TriggerKind::Format: return {trigger.text, trigger.text + " "};
        // A command of the table as a user writes it: with its option, then with a value too.
        case secrets::TriggerKind::Command: return {trigger.text + " ", trigger.text + " Xk9#mPq2 "};
    }
    return {};
}

std::vector<Writing> writings(const std::vector<secrets::Trigger>& triggers, const std::vector<std::string>& names) {
    // Each trigger's first opener, which the others interleave with; the writings share it.
    const auto first = std::make_shared<std::vector<std::string>>();
    std::vector<std::pair<std::string, std::vector<std::string>>> all;
    // A word holding each indicator, at the very end: what a reading that goes on to the end of
    // its line finds only there ("a|b" makes a flattened block's bar a table's).
    std::string ending;
    for (const secrets::Trigger& trigger : triggers)
        if (trigger.kind == secrets::TriggerKind::Indicator) ending += " a" + trigger.text + "b";
    for (const secrets::Trigger& trigger : triggers) {
        all.emplace_back(trigger.text, openers(trigger));
        first->push_back(all.back().second.front());
    }
    for (const std::string& name : names) {
        all.emplace_back(name, std::vector<std::string>{name + " ", name});
        first->push_back(name + " ");
    }
    std::vector<Writing> out;
    for (std::size_t t = 0; t < all.size(); ++t) {
        const auto& [text, opened] = all[t];
        for (const std::string& opener : opened)
            out.push_back({fmt::format("repeated '{}'", opener), [opener](std::size_t) { return opener; }});
        const std::string opener = opened.front();
        out.push_back({fmt::format("ended '{}'", opener), [opener](std::size_t) { return opener; }, ending});
        out.push_back({fmt::format("nested '{}'", opener), [opener](std::size_t n) {
                           return std::string(n % 24, ' ') + opener + std::string(kNestings[n % std::size(kNestings)]);
                       }});
        out.push_back({fmt::format("valued '{}'", opener),
                       [opener](std::size_t n) { return opener + std::string(kValues[n % std::size(kValues)]); }});
        out.push_back({fmt::format("interleaved '{}'", opener), [opener, first, t](std::size_t n) {
                           return opener + (*first)[(t + 1 + n * 7) % first->size()];
                       }});
    }
    return out;
}

// A team, a small cache and the tables a Mask reads, in a directory of their own.
struct Setting {
    fs::path dir;
    std::shared_ptr<const mask::Tables> tables;
    std::vector<std::string> names;

    Setting() : dir(fs::temp_directory_path() / fmt::format("vx-growth-audit-{}", ::getpid())) {
        bench_data::Shape shape;
        shape.tickets = 50;
        shape.users = 30;
        shape.teammates = 8;
        fs::create_directories(dir);
        std::ofstream(dir / "cache.json", std::ios::binary) << bench_data::generate_cache(shape);
        std::ofstream(dir / "team.json", std::ios::binary) << bench_data::generate_team(shape);
        const model::Cache cache = model::Cache::load(dir / "cache.json");
        const auto team = store::load<team::TeamSettings>(dir / "team.json");
        const mask::Mask made = std::move(*mask::Mask::make(mask::Level::NoPeople, dir, team, cache, lang::Lang::En));
        tables = made.tables_shared();
        std::set<std::string> seen;
        for (const auto& [id, name] : cache.lookups.users)
            if (seen.insert(name).second && names.size() < 8) names.push_back(name);
    }
    ~Setting() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    // One text masked as a call masks it, in seconds of the thread's own time.
    double mask_seconds(const std::string& text) const {
        const mask::Mask call = std::move(*mask::Mask::make(mask::Level::NoPeople, dir, tables, lang::Lang::En));
        const secrets::Vault vault;
        const double start = thread_seconds();
        const std::string shown = call.text_with(text, vault);
        const double took = thread_seconds() - start;
        if (shown.empty() && !text.empty()) std::fprintf(stderr, "nothing shown\n");
        return took;
    }

    // Short times are taken again and the least kept: a writing is judged by its cost, not the noise.
    double least_seconds(const std::string& text) const {
        double least = mask_seconds(text), spent = least;
        for (int n = 0; n < 4 && spent < 0.02; ++n) {
            const double took = mask_seconds(text);
            least = std::min(least, took);
            spent += took;
        }
        return least;
    }

    double median_seconds(const std::string& text, int rounds) const {
        std::vector<double> times;
        for (int n = 0; n < rounds; ++n) times.push_back(mask_seconds(text));
        return median(times);
    }
};

// Runs job(i) for every i below count on the threads, each taking the next i as it is free.
void shared_out(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& job) {
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> running;
    for (unsigned t = 0; t < threads; ++t)
        running.emplace_back([&] {
            for (std::size_t i = next++; i < count; i = next++) job(i);
        });
    for (std::thread& thread : running) thread.join();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {50000, 200000};
    std::vector<std::size_t> worst_sizes = {50000, 200000, 800000};
    unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency() / 2));
    std::size_t worst = 12;
    std::string only;
    bool list = false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--sizes") sizes = numbers(argv[i + 1]);
        if (option == "--worst-sizes") worst_sizes = numbers(argv[i + 1]);
        if (option == "--threads") threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
        if (option == "--worst") worst = std::stoul(argv[i + 1]);
        if (option == "--only") only = argv[i + 1];
        if (option == "--list") list = std::string_view(argv[i + 1]) == "yes";
    }
    const auto wall_start = std::chrono::steady_clock::now();
    const Setting setting;
    const std::vector<secrets::Trigger> triggers = secrets::triggers();
    std::vector<Writing> all = writings(triggers, setting.names);
    if (!only.empty()) std::erase_if(all, [&](const Writing& w) { return w.label.find(only) == std::string::npos; });
    std::map<std::size_t, std::string> prose;
    std::map<std::size_t, double> prose_seconds;
    std::set<std::size_t> every_size(sizes.begin(), sizes.end());
    every_size.insert(worst_sizes.begin(), worst_sizes.end());
    for (const std::size_t size : every_size) {
        prose[size] = bench_text::prose(size);
        setting.mask_seconds(prose[size]);
        prose_seconds[size] = setting.median_seconds(prose[size], 5);
    }
    std::printf("growth audit: %zu triggers (%zu words, %zu indicators, %zu pattern literals, %zu command rows) and %zu names, "
                "%zu writings, "
                "%u threads\n",
                triggers.size(),
                static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(),
                                                       [](const auto& t) { return t.kind == secrets::TriggerKind::Word; })),
                static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(),
                                                       [](const auto& t) { return t.kind == secrets::TriggerKind::Indicator; })),
                static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(),
                                                       [](const auto& t) { return t.kind == secrets::TriggerKind::Format; })),
                static_cast<std::size_t>(std::count_if(triggers.begin(), triggers.end(),
                                                       [](const auto& t) { return t.kind == secrets::TriggerKind::Command; })),
                setting.names.size(), all.size(), threads);

    // Every writing at every size.
    std::vector<std::vector<double>> times(all.size(), std::vector<double>(sizes.size()));
    std::mutex printing;
    std::atomic<std::size_t> done{0};
    shared_out(all.size(), threads, [&](std::size_t w) {
        for (std::size_t s = 0; s < sizes.size(); ++s) times[w][s] = setting.least_seconds(written(all[w], sizes[s]));
        const std::size_t finished = ++done;
        if (finished % 500 == 0) {
            const std::lock_guard lock(printing);
            std::fprintf(stderr, "%zu / %zu writings\n", finished, all.size());
        }
    });
    const std::size_t last = sizes.size() - 1;
    const auto growth_of = [&](std::size_t w) { return last == 0 ? 1.0 : times[w][last] / times[w][last - 1]; };
    const auto ratio_of = [&](std::size_t w) { return times[w][last] / prose_seconds[sizes[last]]; };
    if (list) {
        for (std::size_t w = 0; w < all.size(); ++w) {
            std::printf("| %s |", all[w].label.c_str());
            for (std::size_t s = 0; s < sizes.size(); ++s) std::printf(" %.2f ms |", times[w][s] * 1e3);
            std::printf(" %.2f | %.1f |\n", growth_of(w), ratio_of(w));
        }
    }
    // The worst by growth (among writings that cost more than a tenth of prose, where a time is
    // more than its noise) and by x prose, read again at every size of the worst.
    std::vector<std::size_t> order(all.size());
    for (std::size_t w = 0; w < all.size(); ++w) order[w] = w;
    std::set<std::size_t> picked;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return growth_of(a) > growth_of(b); });
    for (std::size_t k = 0, taken = 0; k < order.size() && taken < worst; ++k) {
        if (times[order[k]][last] < 0.1 * prose_seconds[sizes[last]]) continue;
        picked.insert(order[k]);
        ++taken;
    }
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return ratio_of(a) > ratio_of(b); });
    for (std::size_t k = 0; k < order.size() && k < worst; ++k) picked.insert(order[k]);
    const std::vector<std::size_t> again(picked.begin(), picked.end());
    std::vector<std::vector<double>> worst_times(again.size(), std::vector<double>(worst_sizes.size()));
    shared_out(again.size() * worst_sizes.size(), threads, [&](std::size_t job) {
        const std::size_t w = job / worst_sizes.size(), s = job % worst_sizes.size();
        worst_times[w][s] = setting.median_seconds(written(all[again[w]], worst_sizes[s]), 3);
    });

    std::printf("\nprose (median of 5):");
    for (const std::size_t size : every_size) std::printf(" %zu: %.2f ms", size, prose_seconds[size] * 1e3);
    std::printf("\n\nthe worst, read again (median of 3); growth = time at each size / at the one before (goal <= 4.5), "
                "x prose = time / prose of the same length (goal: time <= max(2 s, 5 x prose))\n\n| writing |");
    for (const std::size_t size : worst_sizes) std::printf(" %zu ms | x prose |", size);
    std::printf(" worst growth |\n|---|");
    for (std::size_t s = 0; s < worst_sizes.size(); ++s) std::printf("---|---|");
    std::printf("---|\n");
    double worst_growth = 0, worst_ratio = 0;
    std::string worst_growth_label, worst_ratio_label;
    bool past = false;
    for (std::size_t w = 0; w < again.size(); ++w) {
        std::printf("| %s |", all[again[w]].label.c_str());
        double growth = 0;
        for (std::size_t s = 0; s < worst_sizes.size(); ++s) {
            const double took = worst_times[w][s];
            const double ratio = took / prose_seconds[worst_sizes[s]];
            const bool over = took > std::max(2.0, 5 * prose_seconds[worst_sizes[s]]);
            past = past || over;
            std::printf(" %.1f | %.1f%s |", took * 1e3, ratio, over ? " !" : "");
            if (s > 0) growth = std::max(growth, took / worst_times[w][s - 1]);
            if (ratio > worst_ratio) {
                worst_ratio = ratio;
                worst_ratio_label = all[again[w]].label;
            }
        }
        past = past || growth > 4.5;
        std::printf(" %.2f%s |\n", growth, growth > 4.5 ? " !" : "");
        if (growth > worst_growth) {
            worst_growth = growth;
            worst_growth_label = all[again[w]].label;
        }
    }
    std::printf("\nsummary: %zu writings at %zu sizes; worst growth per fourfold length %.2f (%s); worst x prose %.1f (%s); "
                "%s; %.0f s on the wall\n",
                all.size(), sizes.size(), worst_growth, worst_growth_label.c_str(), worst_ratio, worst_ratio_label.c_str(),
                past ? "PAST a goal (!)" : "within the goals",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wall_start).count());
    return 0;
}
