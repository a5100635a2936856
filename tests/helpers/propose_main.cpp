// Adds proposals to a shared directory's proposals.json from its own process, so tests can run
// many writers at once through the real file and lock.
// Usage: propose <shared dir> <first ticket id> <count>; prints each new id on its own line.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/proposals/store.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: propose <shared dir> <first ticket id> <count>\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::uint64_t first = std::strtoull(argv[2], nullptr, 10);
    const std::uint64_t count = std::strtoull(argv[3], nullptr, 10);
    for (std::uint64_t issue = first; issue < first + count; ++issue) {
        proposals::NewProposal proposal{.source = "helper",
                                        .issue_id = issue,
                                        .subject = "Ticket " + std::to_string(issue),
                                        .why = "Concurrent writers",
                                        .action = {proposals::Action::Comment{"ping"}}};
        const auto added = proposals::add(dir, proposal);
        if (!added) {
            std::fprintf(stderr, "propose: %s\n", added.error().message.c_str());
            return 1;
        }
        std::printf("%llu\n", static_cast<unsigned long long>(added->id));
    }
    return 0;
}
