// A writer process for the concurrency tests of the shared-file protocol:
//   shared_edit DIR STEM FIRST COUNT
// waits until its standard input ends (so a test can start many at once by closing one pipe),
// then appends FIRST, FIRST+1, ... FIRST+COUNT-1 to the Entries record of STEM in DIR, one
// shared::edit per value. Exit code 1 and a line on standard error when an edit fails.
#include <cstdio>
#include <cstdint>
#include <string>

#include <unistd.h>

#include "core/shared_file.h"
#include "helpers/entries.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fputs("usage: shared_edit DIR STEM FIRST COUNT\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string stem = argv[2];
    const std::uint64_t first = std::stoull(argv[3]);
    const std::uint64_t count = std::stoull(argv[4]);

    char ignored[64];
    while (::read(STDIN_FILENO, ignored, sizeof ignored) > 0) {
    }

    for (std::uint64_t i = 0; i < count; ++i) {
        auto edited = shared::edit<testing_records::Entries>(
            dir, stem, [&](testing_records::Entries& entries) { entries.items.push_back(first + i); });
        if (!edited) {
            std::fprintf(stderr, "shared_edit: %s\n", edited.error().message.c_str());
            return 1;
        }
    }
    return 0;
}
