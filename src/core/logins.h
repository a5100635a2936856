// The logins of the people who signed in to Velmora on this computer, from logins.json and
// people.json in the shared directory, merged into one map from user id to login. Both files
// are Velmora's and read afresh at every call; a broken one contributes nothing, silently.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "core/model/me.h"

namespace logins {

// logins.json: user ids in decimal as keys, logins as values; a later repeated id wins.
using Logins = std::map<std::uint64_t, std::string>;

inline constexpr std::string_view kLoginsStem = "logins";
inline constexpr std::string_view kPeopleStem = "people";

// Every login of both files by user id; people.json wins over logins.json, and a later person
// of people.json over an earlier one.
Logins everyone(const std::filesystem::path& shared_dir);

}  // namespace logins
