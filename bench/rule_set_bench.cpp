// The rule set's one pass (which of the secret patterns a text holds) by each way it can read, on
// ordinary prose and on random text of the same length, each the first text a fresh scanner reads
// (as a ticket is in a fresh process): what chose the build's database over RE2.
//   database    the build's Hyperscan database, each pattern it names confirmed by the pattern
//   set 32 MB   one RE2 automaton of all the patterns, at the rule set's memory
//   set 512 MB  the same automaton with sixteen times the memory
//   each        every pattern asked on its own
// Goal: the database's time on random text grows with the length alone, at most 4.5 x from the last
// length but one to the last (four times as long), and stays within 20 x prose of the same length
// (random text keeps more of its patterns half-matched, and names more to confirm).
// RE2's automaton is built while it reads, one state per new combination of pattern positions:
// random text meets a new one at nearly every byte, and more memory only delays its reset.
//
// Usage: bench_rule_set [--sizes 50000,200000,800000] [--rounds 3]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_files.h"
#include "prose_text.h"
#include "random_text.h"
#include "team/secrets/scanner.h"

namespace {

using Clock = std::chrono::steady_clock;

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
    std::uint64_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        return state_;
    }

private:
    std::uint64_t state_;
};

std::string random_text(std::size_t length) {
    Random random(length);
    std::string out;
    for (;;) {
        const std::string stretch = bench_text::random_stretch(random);
        if (out.size() + stretch.size() > length) break;
        out += stretch;
    }
    return out;
}

struct Engine {
    std::string name;
    std::function<std::unique_ptr<secrets::Scanner>()> make;
};

std::vector<Engine> engines() {
    using secrets::Scanner;
    return {
        {"database", [] { return std::make_unique<Scanner>(Scanner::Budget{}); }},
        {"set 32 MB", [] { return std::make_unique<Scanner>(Scanner::Budget{}, ""); }},
        {"set 512 MB", [] { return std::make_unique<Scanner>(Scanner::Budget{.set = std::int64_t{512} << 20}, ""); }},
        {"each", [] { return std::make_unique<Scanner>(Scanner::Budget{.set = 1024}, ""); }},
    };
}

// Seconds for the rule set's answer on the text, the first long text the scanner reads.
double first_read(const Engine& engine, const std::string& text) {
    const std::unique_ptr<secrets::Scanner> scanner = engine.make();
    secrets::Searcher searcher;
    (void)scanner->indexes("Short ticket by Agnieszka Nowak. pw: zorblatek", searcher);
    const auto start = Clock::now();
    (void)scanner->indexes(text, searcher);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes = {50000, 200000, 800000};
    int rounds = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--rounds") rounds = std::atoi(argv[i + 1]);
        if (option == "--sizes") {
            sizes.clear();
            const std::string list = argv[i + 1];
            for (std::size_t at = 0; at <= list.size();) {
                const std::size_t comma = std::min(list.find(',', at), list.size());
                sizes.push_back(std::stoul(list.substr(at, comma - at)));
                at = comma + 1;
            }
        }
    }
    const std::vector<Engine> all = engines();
    std::printf("the rule set's answer for one text, the first long one a fresh scanner reads; median of %d rounds; "
                "x prose = random / prose of the same length and engine\n\n",
                rounds);
    std::printf("| engine |");
    for (const std::size_t size : sizes) std::printf(" %zu prose ms | random ms | x prose |", size);
    std::printf(" random growth |\n|---|");
    for (std::size_t s = 0; s < sizes.size(); ++s) std::printf("---|---|---|");
    std::printf("---|\n");
    for (const Engine& engine : all) {
        std::printf("| %s |", engine.name.c_str());
        std::map<std::size_t, double> random_times;
        for (const std::size_t size : sizes) {
            const std::string ordinary = bench_text::prose(size), random = random_text(size);
            std::vector<double> prose_times, times;
            for (int round = 0; round < rounds; ++round) {
                prose_times.push_back(first_read(engine, ordinary));
                times.push_back(first_read(engine, random));
            }
            const double p = bench_files::median(prose_times), r = bench_files::median(times);
            random_times[size] = r;
            std::printf(" %.1f | %.1f | %.1f |", p * 1e3, r * 1e3, r / p);
            std::fflush(stdout);
        }
        const std::size_t before = sizes.size() > 1 ? sizes[sizes.size() - 2] : sizes.back();
        std::printf(" %.2f |\n", random_times[sizes.back()] / random_times[before]);
    }
    return 0;
}
