// team.json as every tool and screen reads it: the one place that decides what the team is. A
// file that reads whole is the team as Velmora saved it. Where part of it cannot be used, that
// part alone is left out (a teammate without a user id) or read with what it has (a teammate
// without a name or roles, a threshold taken as its default), and the rest of the team stays; a
// teammate saved without a login takes the one logins.json holds for them. A file that cannot be
// read at all is read as a missing one: the default team. Either way the team's answers say so
// (`note`), since an empty or partial team read in silence would pass for a team with nothing
// stuck.
//
// A missing file is no fault: the team is simply not set up. The note never quotes the file's
// values (they may be names): it names keys, positions and what was expected.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "team/team.h"

namespace team {

struct TeamFile {
    TeamSettings settings;
    // Why the file could not be read at all (then `settings` is the default); none otherwise.
    std::optional<std::string> unreadable;
    // What of the file was left out or read as its default, in file order.
    std::vector<std::string> left_out;
    // Whether there was no file at all (no fault: the team is not set up).
    bool missing = false;

    // Whether the file was there and read in full.
    bool whole() const { return !missing && !unreadable && left_out.empty(); }

    // The sentence the team's answers carry: none when the file read whole or is missing.
    std::optional<std::string> note() const;
    bool operator==(const TeamFile&) const = default;
};

// team.json of the data directory; logins of the shared directory's logins.json and people.json
// fill a teammate's blank login.
TeamFile read_team(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir);

// The file's text read as above, logins as it gives them.
TeamFile team_from_text(std::string_view text);

// The team as the privacy filter takes it. A first name alone is masked only for the people on
// the team, so while team.json is missing or cannot be read in full, which is a settings-file
// accident as often as a choice, the first name alone of everybody the cache names is masked: an
// accident may hide more than it should, never show the team.
TeamSettings masking_team(const TeamFile& file);

}  // namespace team
