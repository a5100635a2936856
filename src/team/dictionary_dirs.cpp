/*
 * Builds an ordered list of candidate directories and takes a language's affix and word files from
 * the first one that holds both, looking at the environment and the disk afresh on each call.
 */
#include "team/dictionary_dirs.h"

#include <cstdlib>
#include <string>

namespace team {

namespace fs = std::filesystem;

std::vector<fs::path> dictionary_dirs() {
    std::vector<fs::path> dirs;
    // An empty DICPATH counts as unset; an empty path would make the lookup relative to the
    // working directory.
    if (const char* given = std::getenv("DICPATH"); given != nullptr && *given != '\0') dirs.emplace_back(given);
#ifdef __APPLE__
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        dirs.push_back(fs::path(home) / "Library" / "Spelling");
    }
    dirs.emplace_back("/Library/Spelling");
    dirs.emplace_back("/opt/homebrew/share/hunspell");
#endif
    dirs.emplace_back("/usr/local/share/hunspell");
    dirs.emplace_back("/usr/share/hunspell");
    dirs.emplace_back("/usr/share/myspell/dicts");
    return dirs;
}

std::optional<std::pair<fs::path, fs::path>> dictionary_files(std::string_view language) {
    for (const fs::path& dir : dictionary_dirs()) {
        const fs::path affix = dir / (std::string(language) + ".aff");
        const fs::path words = dir / (std::string(language) + ".dic");
        std::error_code error;
        // The error_code overloads turn a missing or unreadable directory into a miss rather than
        // an exception, and the search moves on.
        if (fs::is_regular_file(affix, error) && fs::is_regular_file(words, error)) return std::pair{affix, words};
    }
    return std::nullopt;
}

}  // namespace team
