// The team board's side files, read for one call beside its cache: the cache is shared between
// calls and never changed, so what Velmora writes next to it for the board travels with it
// instead of being copied into it. Each counts as empty when its file does not read.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace team {

struct SideFiles {
    std::map<std::uint64_t, bool> standing;  // standing.json: ticket -> the user's standing verdict
    std::map<std::uint64_t, std::vector<std::chrono::year_month_day>> absences;  // absence.json: person -> days away
    std::map<std::uint64_t, std::string> not_delayed;  // not-delayed.json: ticket -> its updated_on when marked
    bool operator==(const SideFiles&) const = default;
};

// absence.json and not-delayed.json of the data directory, standing.json of the shared one.
SideFiles read_side_files(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir);

}  // namespace team
