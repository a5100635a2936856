// The secret scanner beside its floor, the rule set's one pass (Scanner::set_indexes: the build's
// database, each pattern it names confirmed; one call per text), over the same texts in the same
// run:
//   - every subject, description and note of the generated 20 000-ticket cache;
//   - 1 MB texts that stress one pass each, against a 1 MB comment of ordinary sentences.
// Printed at the end: each scan's time as a ratio to its floor, and each 1 MB text's scan as a
// ratio to the comment's.
//
// Usage: bench_secret_scan [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "cache_generator.h"
#include "core/model/cache.h"
#include "team/secrets/found.h"
#include "team/secrets/scanner.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

std::vector<std::string> cache_texts() {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("secret-scan-bench-" + std::to_string(getpid()) + ".json");
    std::ofstream(path, std::ios::binary) << bench_data::generate_cache();
    const model::Cache cache = model::Cache::load(path);
    std::filesystem::remove(path);
    std::vector<std::string> texts;
    for (const auto& [id, issue] : cache.issues) {
        texts.emplace_back(issue.subject);
        if (issue.description && !issue.description->empty()) texts.emplace_back(*issue.description);
        for (const auto& journal : issue.journals)
            if (journal.notes && !journal.notes->empty()) texts.emplace_back(*journal.notes);
    }
    return texts;
}

std::string repeated_to_megabyte(const std::function<void(std::string&, std::size_t)>& piece) {
    std::string out;
    for (std::size_t i = 0; out.size() < kMegabyte; ++i) piece(out, i);
    return out;
}

std::string phone(std::size_t i) {
    const std::size_t n = 600000000 + i * 7;
    return fmt::format("{} {:03} {:03}", n / 1000000, n / 1000 % 1000, n % 1000);
}

std::map<std::string, std::string> megabyte_texts() {
    std::map<std::string, std::string> texts;
    texts["comment"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += bench_data::kSentences[i % std::size(bench_data::kSentences)];
        out += i % 5 == 4 ? "\n" : " ";
    });
    texts["base64 on a token line"] = "token " + repeated_to_megabyte([](std::string& out, std::size_t i) {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        out += kAlphabet[(i * 37 + i / 64) % 64];
    });
    texts["password and stars"] = repeated_to_megabyte([](std::string& out, std::size_t) {
        out += "password";
        out.append(100000, '*');
    });
    texts["distinct phone numbers"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += phone(i);
        out += ", ";
    });
    // Bare mobile numbers are read for the words, keys, columns and SQL columns around them.
    texts["bare mobiles in rows"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("{},{}{}", 601000000 + i * 7, i % 3 == 0 ? "Kasia" : "", i % 8 == 7 ? "\n" : ";");
    });
    texts["bare mobiles in SQL tuples"] = "INSERT INTO t VALUES " + repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("({},'{}'),", 601000000 + i * 7, i % 2 == 0 ? "a, b" : "c");
    });
    texts["placeholders and numbers"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("[phone {}] {} ", i + 1, phone(i));
    });
    texts["link of percent-escapes"] =
        "https://example.com/search?q=" + repeated_to_megabyte([](std::string& out, std::size_t i) {
            out += fmt::format("%{:02X}", 0x20 + i % 90);
        });
    texts["capitalised six-letter words"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += static_cast<char>('A' + i % 26);
        for (std::size_t k = 1; k < 6; ++k) out += static_cast<char>('a' + (i * 7 + k * 3) % 26);
        out += ' ';
    });
    texts["at and a 1 MB login"] = "@" + repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += static_cast<char>('a' + i % 26);
    });
    // Slots that open again and again: a heading's list, an export's rows, escaped keys, a plan.
    texts["account headings and their lists"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("<p>Konta testowe:</p><ul><li>user{} / tylko odczyt</li><li>qa{}/Qa{}x2024</li></ul>\n", i, i, i);
    });
    texts["export with a password column"] = "id,login,password\n" + repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("{},user{},Pw{}x2024\n", i, i, i);
    });
    texts["json inside json strings"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("\"body\":\"{{\\\"user\\\":\\\"u{}\\\",\\\"status\\\":\\\"ok\\\"}}\" ", i);
    });
    texts["plan changes and hashes"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        out += fmt::format("  ~ size_{} = \"a{}\" -> \"b{}\"\nuser{}:$1$ab$short\n", i, i, i, i);
    });
    // Every token judged by its shape: a prefix and a random tail, then one made of words.
    texts["prefixed random tails"] = repeated_to_megabyte([](std::string& out, std::size_t i) {
        static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        out += i % 2 == 0 ? "abc_" : "key-value-store-for-sessions-";
        for (std::size_t k = 0; k < 32; ++k) out += kAlphabet[(i * 31 + k * 17 + k / 5) % 62];
        out += ' ';
    });
    // A key's start marker, then lines of a body behind time stamps that never reach an end marker.
    texts["time-stamped key lines"] = "2024-05-01T10:42:01Z -----BEGIN PRIVATE KEY-----\n" +
                                      repeated_to_megabyte([](std::string& out, std::size_t i) {
                                          out += fmt::format("2024-05-01T10:42:{:02}.{:03}Z ", i % 60, i % 1000);
                                          out += "MIIEvQIBADANBgkqhkiG9w0BAQEFAASCBKcwggSjAgEAAoIBAQC7\n";
                                      });
    // Base64 of a private key's start, wrapped on and on.
    texts["wrapped base64 of a key"] = "LS0tLS1CRUdJTiBQUklWQVRFIEtFWS0tLS0t" +
                                       repeated_to_megabyte([](std::string& out, std::size_t) {
                                           out += "Ck1JSUV2UUlCQURBTkJna3Foa2lHOXcwQkFRRUZBQVNDQktjd2dn\n";
                                       });
    return texts;
}

const std::vector<std::string>& cache() {
    static const std::vector<std::string> texts = cache_texts();
    return texts;
}

const std::map<std::string, std::string>& megabytes() {
    static const std::map<std::string, std::string> texts = megabyte_texts();
    return texts;
}

void set_match(benchmark::State& state, const std::vector<const std::string*>& texts) {
    const secrets::Scanner& scanner = secrets::Scanner::get();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string* text : texts) benchmark::DoNotOptimize(scanner.set_indexes(*text));
    }
    for (const std::string* text : texts) bytes += text->size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same pass by RE2's automaton of all the patterns, which the program falls back on without a
// database: on the many short texts of a cache it is what the database must not lose to.
void set_automaton(benchmark::State& state, const std::vector<const std::string*>& texts) {
    static const secrets::Scanner automaton(secrets::Scanner::Budget{}, "");
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string* text : texts) benchmark::DoNotOptimize(automaton.set_indexes(*text));
    }
    for (const std::string* text : texts) bytes += text->size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void scan(benchmark::State& state, const std::vector<const std::string*>& texts) {
    const secrets::Vault vault;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string* text : texts)
            benchmark::DoNotOptimize(secrets::find_beside(*text, vault, secrets::Source::Text, {}));
    }
    for (const std::string* text : texts) bytes += text->size();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

std::vector<const std::string*> pointers(const std::vector<std::string>& texts) {
    std::vector<const std::string*> out;
    for (const std::string& text : texts) out.push_back(&text);
    return out;
}

// Keeps each run's time per iteration, to print the ratios after the table.
class Ratios : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::vector<const std::string*> all_cache = pointers(cache());
    benchmark::RegisterBenchmark("floor/cache texts", set_match, all_cache)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("scan/cache texts", scan, all_cache)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("automaton/cache texts", set_automaton, all_cache)->Unit(benchmark::kMillisecond);
    for (const auto& [name, text] : megabytes()) {
        const std::vector<const std::string*> one = {&text};
        benchmark::RegisterBenchmark(("floor/" + name).c_str(), set_match, one)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("scan/" + name).c_str(), scan, one)->Unit(benchmark::kMillisecond);
    }
    Ratios reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::size_t bytes = 0;
    for (const std::string& text : cache()) bytes += text.size();
    std::printf("\n%zu cache texts, %.1f MB\n", cache().size(), bytes / 1e6);
    std::printf("%-32s %12s %14s\n", "texts", "scan / floor", "scan / comment");
    const auto ratio = [&](const std::string& a, const std::string& b) {
        const auto x = reporter.times.find(a), y = reporter.times.find(b);
        return x == reporter.times.end() || y == reporter.times.end() ? 0.0 : x->second / y->second;
    };
    std::printf("%-32s %12.2f\n", "cache texts", ratio("scan/cache texts", "floor/cache texts"));
    std::printf("%-32s %12.2f\n", "cache texts, automaton / floor", ratio("automaton/cache texts", "floor/cache texts"));
    for (const auto& [name, text] : megabytes())
        std::printf("%-32s %12.2f %14.2f\n", name.c_str(), ratio("scan/" + name, "floor/" + name),
                    ratio("scan/" + name, "scan/comment"));
    benchmark::Shutdown();
    return 0;
}
