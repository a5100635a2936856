// Makes the secret scanner's rule database at build time (src/team/secrets/rule_database.h): the
// patterns come from the scanner itself, linked in, so the database can only be made from the
// tables the program was built from. Compiling takes seconds; a database already made from the
// same patterns is left as it is, untouched, so nothing that embeds it is built again.
//
// Usage: rule_set_database OUTPUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "team/secrets/rule_database.h"
#include "team/secrets/scanner.h"

// This program is what makes the database, so it has none of its own.
std::string_view secrets::built_rule_database() { return {}; }

namespace {

std::string read_all(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Written beside the output and renamed over it, so an interrupted build never leaves half a
// database for the next one to embed.
bool write_whole(const std::filesystem::path& path, const std::string& bytes) {
    const std::filesystem::path partial = path.string() + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    const std::filesystem::path output = argv[1];
    const std::vector<std::string> patterns = secrets::rule_set_patterns();
    if (secrets::made_from(read_all(output), patterns)) return 0;
    const core::Result<std::string> made = secrets::make_rule_database(patterns);
    if (!made) {
        std::fprintf(stderr, "%s: %s\n", argv[0], made.error().message.c_str());
        return 1;
    }
    if (!write_whole(output, *made)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], output.c_str());
        return 1;
    }
    return 0;
}
