// Where the system's hunspell dictionaries are looked for: the Polish stemmer of the ticket search
// and the plain-word test of the secret scanner read the same installed files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace team {

// The directories in order: $DICPATH when set, then the system's places.
std::vector<std::filesystem::path> dictionary_dirs();

// The affix and word files of a language ("pl_PL") from the first directory holding both.
std::optional<std::pair<std::filesystem::path, std::filesystem::path>> dictionary_files(std::string_view language);

}  // namespace team
