// Brings the previous version's data and shared directories over into the current ones, at start,
// before anything reads them. It must never lose a file the current version changed: a file both
// versions changed since the last copy stays as the current version has it and is reported.
// Nothing here ends the process; failures are returned or, for the clean-up, told through `warn`.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/result.h"

namespace legacy {

// Whether a marked directory takes the previous version's later changes again (the shared one).
enum class Refresh { No, Yes };

// Paths inside the current directory that both versions changed since the last copy.
using Kept = std::vector<std::filesystem::path>;

// Receives one line for standard error, without its line end.
using Warn = std::function<void(std::string_view line)>;

// Written into the current directory; its modification time is the time of the last copy.
inline constexpr std::string_view kMarker = ".migrated";

// A temporary copy this much older than now, or more, is taken for abandoned.
inline constexpr std::chrono::seconds kStaleAfter{600};

// Numbers the temporary names of this process; each name takes the value and adds one.
extern std::atomic<std::uint64_t> COPIES;

// Copies `previous` into `current`: all of it the first time, through a temporary copy moved into
// place; afterwards, with `refresh`, each file the previous version changed since the marker.
core::Result<Kept> migrate(const std::filesystem::path& previous, const std::filesystem::path& current,
                           Refresh refresh, const Warn& warn);

// True when the directory holds an entry; false when it is empty or does not exist.
core::Result<bool> has_entries(const std::filesystem::path& directory);

// Copies what `target` lacks from `source`, recursively; never overwrites, skips "*.lock" files,
// links and special files.
core::Status<> fill(const std::filesystem::path& source, const std::filesystem::path& target);

// Writes the marker with the current time as content; `mark_at` then sets its modification time.
core::Status<> mark(const std::filesystem::path& directory);
core::Status<> mark_at(const std::filesystem::path& directory, std::filesystem::file_time_type time);

// Replaces `target` by a copy of `source` that keeps the source's modification time, through a
// temporary file beside the target and a rename.
core::Status<> place(const std::filesystem::path& source, const std::filesystem::path& target);

// Copies each file of `previous` changed after `mark_time` into `current`, under the file's lock,
// unless the current file changed after it too: that one is kept and listed in `kept`.
core::Status<> refresh(const std::filesystem::path& previous, const std::filesystem::path& current,
                       std::filesystem::file_time_type mark_time, Kept& kept);

// Moves the temporary copy into place by a rename, retried; when every try fails it copies with
// `fallback` instead. Another process's finished copy wins over ours.
core::Status<> settle_with(const std::filesystem::path& temporary, const std::filesystem::path& current,
                           const std::function<core::Status<>()>& fallback, const Warn& warn,
                           std::chrono::milliseconds pause = std::chrono::milliseconds(250));

// The marker's content: RFC 3339 in UTC with "+00:00" and as many fraction digits as needed.
std::string rfc3339_utc(std::chrono::system_clock::time_point time);

}  // namespace legacy
