// What masking free text costs beside the secret scanner's rule set alone (RE2::Set over the same
// texts, one call per text, measured in the same run), and how it scales with the people a Mask
// knows and with texts made to be hard.
// Goals ("ratio" counters):
// - every subject, description and note of the generated 20 000-ticket cache with 300 users and 30
//   teammates: ≤ 10× the floor at noPeople, ≤ 2× at full (also MB/s and the ratio to Cache::load);
// - with 3 000 users and 100 teammates: ≤ 1.5× the time with 300 users (MaskTextScale);
// - one 1 MB comment at noPeople: ≤ 10× the floor; each hard 1 MB text ≤ 3× that comment;
// - words or names run together without blanks: within a few times the same words with blanks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>

#include "hand_timing.h"
#include "cache_generator.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/secrets/found.h"
#include "team/secrets/scanner.h"
#include "team/store.h"
#include "team/team.h"

namespace {

// A generated cache and team in a data directory of their own, loaded, with a Mask at each level.
struct Loaded {
    std::filesystem::path dir;
    model::Cache cache;
    double load_seconds = 0;
    std::vector<std::string> texts;  // subjects, descriptions, notes
    std::size_t bytes = 0;
    mask::Mask no_people;
    mask::Mask full;

    Loaded(std::size_t users, std::size_t teammates) {
        bench_data::Shape shape;
        shape.users = users;
        shape.teammates = teammates;
        dir = std::filesystem::temp_directory_path() /
              ("vx-mask-text-bench-" + std::to_string(::getpid()) + "-" + std::to_string(users));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "cache.json", std::ios::binary) << bench_data::generate_cache(shape);
        std::ofstream(dir / "team.json", std::ios::binary) << bench_data::generate_team(shape);
        std::vector<double> loads;
        for (int i = 0; i < 3; ++i) {
            const double start = hand_timing::thread_seconds();
            cache = model::Cache::load(dir / "cache.json");
            loads.push_back(hand_timing::thread_seconds() - start);
        }
        load_seconds = hand_timing::median(loads);
        cache.lookups.logins = bench_data::logins();
        for (const auto& [id, ticket] : cache.issues) {
            texts.emplace_back(ticket.subject);
            if (ticket.description) texts.emplace_back(*ticket.description);
            for (const auto& journal : ticket.journals) {
                if (journal.notes) texts.emplace_back(*journal.notes);
            }
        }
        for (const std::string& text : texts) bytes += text.size();
        const auto team = store::load<team::TeamSettings>(dir / "team.json");
        no_people = std::move(*mask::Mask::make(mask::Level::NoPeople, dir, team, cache));
        full = std::move(*mask::Mask::make(mask::Level::Full, dir, team, cache));
    }
    ~Loaded() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

// The rule set over each text: the floor.
double floor_seconds(const std::vector<std::string>& texts) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    const double start = hand_timing::thread_seconds();
    for (const std::string& text : texts) benchmark::DoNotOptimize(scanner.set_indexes(text));
    return hand_timing::thread_seconds() - start;
}

// Each text through the secret scanner alone: what every level pays before people are looked for.
double scanner_seconds(const std::vector<std::string>& texts) {
    const secrets::Vault vault;
    const double start = hand_timing::thread_seconds();
    for (const std::string& text : texts) benchmark::DoNotOptimize(secrets::mask_beside(text, vault, {}));
    return hand_timing::thread_seconds() - start;
}

// Each text through the Mask, with a vault of the run's own, as one process would.
double mask_seconds(const mask::Mask& mask, const std::vector<std::string>& texts) {
    const secrets::Vault vault;
    const double start = hand_timing::thread_seconds();
    for (const std::string& text : texts) benchmark::DoNotOptimize(mask.text_with(text, vault));
    return hand_timing::thread_seconds() - start;
}

void MaskTextCache(benchmark::State& state) {
    const Loaded data(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
    std::vector<double> floors;
    std::vector<double> masked;
    std::vector<double> full;
    std::vector<double> scanner;
    for (auto _ : state) {
        floors.push_back(floor_seconds(data.texts));
        scanner.push_back(scanner_seconds(data.texts));
        masked.push_back(mask_seconds(data.no_people, data.texts));
        full.push_back(mask_seconds(data.full, data.texts));
    }
    const double floor = hand_timing::median(floors);
    state.counters["floor_ms"] = floor * 1e3;
    state.counters["noPeople_ms"] = hand_timing::median(masked) * 1e3;
    state.counters["full_ms"] = hand_timing::median(full) * 1e3;
    state.counters["ratio_scanner_alone"] = hand_timing::median(scanner) / floor;
    state.counters["ratio_noPeople"] = hand_timing::median(masked) / floor;
    state.counters["ratio_full"] = hand_timing::median(full) / floor;
    state.counters["noPeople_MBps"] = static_cast<double>(data.bytes) / 1e6 / hand_timing::median(masked);
    state.counters["noPeople_per_load"] = hand_timing::median(masked) / data.load_seconds;
}

// 3 000 users and 100 teammates against 300 and 30, on the same kind of texts.
void MaskTextScale(benchmark::State& state) {
    const Loaded small(300, 30);
    const Loaded large(3000, 100);
    std::vector<double> ratios;
    for (auto _ : state) {
        const double a = mask_seconds(small.no_people, small.texts) / static_cast<double>(small.bytes);
        const double b = mask_seconds(large.no_people, large.texts) / static_cast<double>(large.bytes);
        ratios.push_back(b / a);
    }
    state.counters["ratio"] = hand_timing::median(ratios);
}

constexpr std::size_t kMegabyte = 1 << 20;

std::string repeated(std::size_t size, const std::function<std::string(std::size_t)>& piece) {
    std::string out;
    for (std::size_t n = 0; out.size() < size; ++n) out += piece(n);
    return out;
}

// A long comment as people write them: names of the cache's people, numbers, links, code.
std::string comment(const model::Cache& cache) {
    std::vector<std::string> names;
    for (const auto& [id, name] : cache.lookups.users) names.emplace_back(name);
    return repeated(kMegabyte, [&](std::size_t n) {
        return fmt::format(
            "{} asked {} about the login page (see https://tracker.test/issues/{}?tab=history and user_id={}), "
            "the build failed again on step {}; call +48 601 {:03} {:03} if it blocks the release.\n",
            names[n % names.size()], names[(n * 7 + 3) % names.size()], 1000 + n, n % 300, n % 17, n % 1000,
            (n * 13) % 1000);
    });
}

// Ordinary words as a pasted identifier list writes them: capitalised, without blanks.
std::vector<std::string> camel_words() {
    return {"Zamowienie", "Faktura", "Raport", "Klient", "Magazyn", "Platnosc", "Dostawa", "Umowa",
            "Order", "Invoice", "Report", "Customer", "Handler", "Factory", "Service", "Manager"};
}

// The cache's people by name, first names and surnames, every third surname declined.
std::vector<std::string> name_words(const model::Cache& cache) {
    std::vector<std::string> out;
    std::size_t n = 0;
    for (const auto& [id, name] : cache.lookups.users) {
        const std::size_t space = name.find(' ');
        out.push_back(name.substr(0, space));
        if (space != std::string::npos) out.push_back(name.substr(space + 1) + (++n % 3 == 0 ? "owi" : ""));
    }
    return out;
}

// A megabyte of the words in turn, with a blank between them or run together.
enum class Blank { None, Space };
std::string run_together(const std::vector<std::string>& words, Blank blank) {
    return repeated(kMegabyte, [&](std::size_t n) { return words[n % words.size()] + (blank == Blank::Space ? " " : ""); });
}

std::vector<std::pair<std::string, std::string>> hard_texts() {
    std::mt19937 random(7);
    const auto letter = [&](char first) { return static_cast<char>(first + random() % 26); };
    std::vector<std::pair<std::string, std::string>> out;
    out.emplace_back("token_blob", "token: " + repeated(kMegabyte, [&](std::size_t) {
                                        static constexpr char kBase64[] =
                                            "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
                                        return std::string(1, kBase64[random() % 64]);
                                    }));
    out.emplace_back("password_stars", repeated(kMegabyte, [](std::size_t) { return "password " + std::string(100000, '*') + "\n"; }));
    out.emplace_back("phones", repeated(kMegabyte, [](std::size_t n) {
                         return fmt::format("+48 {:03} {:03} {:03}, ", 500 + n / 1000000, n / 1000 % 1000, n % 1000);
                     }));
    out.emplace_back("placeholders", repeated(kMegabyte, [](std::size_t n) { return fmt::format("[phone {}] {} ", n, n * 7); }));
    out.emplace_back("escaped_link", "https://tracker.test/" + repeated(kMegabyte, [](std::size_t n) {
                                         return n % 2 ? std::string("%C5%9B") : std::string("%2F");
                                     }));
    out.emplace_back("capitalised", repeated(kMegabyte, [&](std::size_t) {
                         std::string word(1, letter('A'));
                         for (int k = 0; k < 5; ++k) word += letter('a');
                         return word + " ";
                     }));
    out.emplace_back("at_login", "@" + std::string(kMegabyte, 'a'));
    // Encoded words, every other one never closed, and SSH remotes that read as addresses up to
    // their colon.
    out.emplace_back("encoded_words", repeated(kMegabyte, [](std::size_t n) {
                         return n % 2 ? std::string("=?utf-8?q?Zam=C3=B3wienie_nr_12?= ")
                                      : "=?utf-8?q?" + std::string(300, 'a') + " ";
                     }));
    out.emplace_back("repo_remotes", repeated(kMegabyte, [](std::size_t n) {
                         return fmt::format("git@gitlab{}.example.pl:portal/web-{}.git ", n % 7, n);
                     }));
    out.emplace_back("camel_words", run_together(camel_words(), Blank::None));
    out.emplace_back("camel_words_spaced", run_together(camel_words(), Blank::Space));
    // HTML as editors save it: one line, a link in every cell, a keyword at its start.
    out.emplace_back("links_one_line", "token " + repeated(kMegabyte, [](std::size_t n) {
                                           return fmt::format("<td><a href=\"https://tracker.test/issues/{}\">#{}</a></td>", n, n);
                                       }));
    return out;
}

void MaskTextLong(benchmark::State& state) {
    const Loaded data(300, 30);
    const std::vector<std::string> long_comment{comment(data.cache)};
    auto hard = hard_texts();
    hard.emplace_back("names_joined", run_together(name_words(data.cache), Blank::None));
    hard.emplace_back("names_spaced", run_together(name_words(data.cache), Blank::Space));
    // Every name word beside a day and a time, as a month of a log line would stand.
    hard.emplace_back("names_dated", repeated(kMegabyte, [&, words = name_words(data.cache)](std::size_t n) {
                          return words[n % words.size()] + (n % 2 ? "  7 10:42:01 " : " 2026 Times New ");
                      }));
    std::vector<double> floors;
    std::vector<double> comments;
    std::vector<std::vector<double>> each(hard.size());
    for (auto _ : state) {
        floors.push_back(floor_seconds(long_comment));
        comments.push_back(mask_seconds(data.no_people, long_comment));
        for (std::size_t n = 0; n < hard.size(); ++n) each[n].push_back(mask_seconds(data.no_people, {hard[n].second}));
    }
    const double comment_time = hand_timing::median(comments);
    state.counters["comment_ms"] = comment_time * 1e3;
    state.counters["ratio_comment"] = comment_time / hand_timing::median(floors);
    for (std::size_t n = 0; n < hard.size(); ++n) state.counters["ratio_" + hard[n].first] = hand_timing::median(each[n]) / comment_time;
    // Words run together cost what the same words with blanks cost, within a few times.
    const auto time_of = [&](std::string_view name) {
        for (std::size_t n = 0; n < hard.size(); ++n) {
            if (hard[n].first == name) return hand_timing::median(each[n]);
        }
        return 0.0;
    };
    state.counters["joined_vs_spaced_camel_words"] = time_of("camel_words") / time_of("camel_words_spaced");
    state.counters["joined_vs_spaced_names"] = time_of("names_joined") / time_of("names_spaced");
}

}  // namespace

BENCHMARK(MaskTextCache)->Args({300, 30})->Args({3000, 100})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MaskTextScale)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(MaskTextLong)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
