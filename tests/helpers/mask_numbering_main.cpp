// A server process numbering people for the concurrency tests of pseudonyms.json:
//   mask_numbering DATA FIRST COUNT
// waits until its standard input ends (so a test can start many at once by closing one pipe),
// then runs what a read tool does: builds a Mask from DATA's cache.json and team.json, numbers the
// ids FIRST .. FIRST+COUNT-1 and ends with Mask::done, running again on the pseudonym conflict at
// most three more times, as the request handler does. Prints "id number" per line for the numbers
// the successful run showed. Exit 0 on success, 3 when the conflict outlasted the re-runs, 1 on
// any other failure (with a line on standard error).
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/store.h"
#include "team/team.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: mask_numbering DATA FIRST COUNT\n", stderr);
        return 2;
    }
    const std::filesystem::path data = argv[1];
    const std::uint64_t first = std::stoull(argv[2]);
    const std::uint64_t count = std::stoull(argv[3]);

    char ignored[64];
    while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
    }

    constexpr int kRuns = 4;
    for (int run = 0; run < kRuns; ++run) {
        const model::Cache cache = model::Cache::load(data / "cache.json");
        const auto team = store::load<team::TeamSettings>(data / "team.json");
        auto mask = mask::Mask::make(mask::Level::NoPeople, data, team, cache);
        if (!mask) {
            std::fprintf(stderr, "mask_numbering: %s\n", mask.error().message.c_str());
            return 1;
        }
        std::vector<std::pair<std::uint64_t, std::uint64_t>> shown;
        for (std::uint64_t id = first; id < first + count; ++id) shown.emplace_back(id, mask->number(id));
        auto done = mask->done(json::Value());
        if (done) {
            for (const auto& [id, number] : shown) std::printf("%llu %llu\n", static_cast<unsigned long long>(id),
                                                               static_cast<unsigned long long>(number));
            return 0;
        }
        if (done.error().message != mask::kPseudonymsChanged) {
            std::fprintf(stderr, "mask_numbering: %s\n", done.error().message.c_str());
            return 1;
        }
    }
    return 3;
}
