// Where the data and shared directories are when the command line does not name them: fixed
// identifiers under the user's application-data directory, the previous version's data brought
// over first. A directory named on the command line is used exactly as given.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "core/legacy.h"
#include "core/result.h"

namespace app_dirs {

// Path components under the application-data directory. Velmora uses the same ones.
inline constexpr std::string_view kData = "vx-mcp-data";
inline constexpr std::string_view kShared = "vx-mcp-shared";
// The previous version's directories, the sources of the migration.
inline constexpr std::string_view kPreviousData = "vx-mcp-data-v1";
inline constexpr std::string_view kPreviousShared = "vx-mcp-shared-v1";

inline constexpr std::string_view kUnknown =
    "the user data dir is unknown; pass both --data <dir> and --shared <dir>";

// The platform's application-data directory of the user, from the environment.
std::optional<std::filesystem::path> application_data_dir();
// The Linux rule on given values: XDG_DATA_HOME when absolute, else HOME/.local/share when HOME
// is set and not empty. Either may be null (unset).
std::optional<std::filesystem::path> linux_data_home(const char* xdg_data_home, const char* home);

struct Dirs {
    std::filesystem::path data;
    std::filesystem::path shared;
};

// Settles the data directory, then the shared one, migrating each that was not given; migration
// problems go to `warn` as "vx-mcp: ..." lines and never stop the start. Fails with kUnknown when
// a directory was not given and `application_data` is unknown.
core::Result<Dirs> default_dirs(const std::optional<std::filesystem::path>& application_data,
                                std::optional<std::filesystem::path> data,
                                std::optional<std::filesystem::path> shared, const legacy::Warn& warn);

}  // namespace app_dirs
