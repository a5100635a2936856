// The data directory is settled, migration and messages included, before the shared one starts.
#include "team/app_dirs.h"

#include <cstdlib>

#include <fmt/format.h>

#include "core/utf8.h"

namespace app_dirs {

namespace fs = std::filesystem;

std::optional<fs::path> linux_data_home(const char* xdg_data_home, const char* home) {
    if (xdg_data_home != nullptr) {
        fs::path given(xdg_data_home);
        // A relative value, the empty one included, is passed over and HOME decides: "data" with
        // HOME=/home/u gives /home/u/.local/share.
        if (given.is_absolute()) return given;
    }
    if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share";
    return std::nullopt;
}

std::optional<fs::path> application_data_dir() {
#ifdef __APPLE__
    const char* home = std::getenv("HOME");
    // An empty HOME would give the relative path "Library/Application Support", which depends on
    // the working directory, so it counts as unset.
    if (home == nullptr || *home == '\0') return std::nullopt;
    return fs::path(home) / "Library" / "Application Support";
#else
    return linux_data_home(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
#endif
}

namespace {

// Settles one directory: a given path wins and skips the migration; otherwise it is `identifier`
// under the application data, or none when that base is unknown.
std::optional<fs::path> settle(const std::optional<fs::path>& application_data, std::optional<fs::path> given,
                               std::string_view identifier, std::string_view previous_identifier,
                               legacy::Refresh refresh, const legacy::Warn& warn) {
    if (given) return given;
    if (!application_data) return std::nullopt;
    fs::path current = *application_data / identifier;
    auto kept = legacy::migrate(*application_data / previous_identifier, current, refresh, warn);
    // A failed copy is only reported; the current path is still returned, so the start goes on.
    if (!kept) {
        warn(fmt::format("vx-mcp: copying the data of the previous version failed: {}", kept.error().message));
    } else {
        for (const fs::path& path : *kept) {
            // File names on Linux are bytes that need not be UTF-8, hence the lossy conversion for
            // the message.
            warn(fmt::format("vx-mcp: kept {}; the previous version changed it too", utf8::lossy(path.native())));
        }
    }
    return current;
}

}  // namespace

core::Result<Dirs> default_dirs(const std::optional<fs::path>& application_data, std::optional<fs::path> data,
                                std::optional<fs::path> shared, const legacy::Warn& warn) {
    auto data_dir = settle(application_data, std::move(data), kData, kPreviousData, legacy::Refresh::No, warn);
    auto shared_dir =
        settle(application_data, std::move(shared), kShared, kPreviousShared, legacy::Refresh::Yes, warn);
    // A directory is missing only when `application_data` is, and then neither call above reached
    // the migration, so this failure leaves nothing half moved.
    if (!data_dir || !shared_dir) return core::fail(std::string(kUnknown));
    return Dirs{std::move(*data_dir), std::move(*shared_dir)};
}

}  // namespace app_dirs
