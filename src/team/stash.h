// The user's stash in Velmora: tickets set aside for later, in stash.json of the data directory,
// in the order Velmora lists them. Velmora is its only writer; the server reads it whole, without a
// lock, and a file that does not read whole (one bad entry included) reads as an empty stash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/json/decode.h"

namespace stash {

// One ticket the user set aside, with what it was when set aside.
struct StashEntry {
    std::uint64_t issue_id = 0;
    std::string added_at;
    std::string subject;
    std::string project;
    std::string status;
    std::optional<std::string> assignee;  // none: nobody
    bool unavailable = false;             // Velmora can no longer show the ticket
    bool operator==(const StashEntry&) const = default;
};

using Stash = std::vector<StashEntry>;

inline constexpr std::string_view kStashFile = "stash.json";

Stash load(const std::filesystem::path& data_dir);

}  // namespace stash

// In the array form the assignee is there too, null for nobody.
template <>
constexpr auto json::fields<stash::StashEntry>() {
    using stash::StashEntry;
    return json::record("StashEntry",
        json::required("issueId", &StashEntry::issue_id),
        json::required("addedAt", &StashEntry::added_at),
        json::required("subject", &StashEntry::subject),
        json::required("project", &StashEntry::project),
        json::required("status", &StashEntry::status),
        json::optional("assignee", &StashEntry::assignee),
        json::required("unavailable", &StashEntry::unavailable));
}
