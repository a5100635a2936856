// How the server reads the shared files and changes the few files it writes, while Velmora and any
// number of other server processes use the same files at the same moment. A change always runs
// under an exclusive lock on "<stem>.lock", reads the data file afresh, and replaces it by renaming
// a fully written and synced temporary file over it, so readers (who never lock) see either the
// whole old or the whole new file. Nothing here may write a data file in place, follow a link
// planted at a temporary name, or delete a lock file (a waiter on a deleted lock would let two
// writers in at once).
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "core/json/decode.h"
#include "core/result.h"

namespace shared {

struct IoError {
    enum class Kind { NotFound, InvalidData, UnexpectedEof, WouldDeadlock, Other };
    Kind kind = Kind::Other;
    std::string message;  // for rejected content: the JSON reader's message naming line and column
};

// The counter of temporary names: every name drawn in this process carries a value never drawn
// before (the first is 0), and the process id keeps apart the names of concurrent processes.
extern std::atomic<std::uint64_t> WRITES;

// An open lock file on which this process holds an exclusive flock; closing it releases the lock.
// The descriptor is close-on-exec, so a server that re-executes itself never carries a held lock
// into its new image.
class Lock {
public:
    Lock(Lock&& other) noexcept;
    Lock& operator=(Lock&& other) noexcept;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

    const std::filesystem::path& path() const { return path_; }

private:
    friend core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem);
    Lock(int descriptor, std::uint64_t device, std::uint64_t inode, std::filesystem::path path);
    void release();

    int descriptor_ = -1;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
    std::filesystem::path path_;
};

// "<dir>/<stem>.json": the data file of a stem (the stem may itself contain dots).
std::filesystem::path data_file(const std::filesystem::path& dir, std::string_view stem);

// Creates the directory when missing, then waits without limit for the exclusive lock on
// "<dir>/<stem>.lock". Asking again for a lock that this thread already holds would wait for
// ever, so that is refused with the kind WouldDeadlock.
core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem);
// The lock of a data file: its directory ("." when none) and its name without the last extension.
core::Result<Lock, IoError> lock_file(const std::filesystem::path& data_file);

// "<dir>/<stem>.json.<pid>-<n>.tmp" with the next value n of WRITES; nothing is created.
std::filesystem::path tmp(const std::filesystem::path& dir, std::string_view stem);

// Writes the bytes to a new temporary file (never an existing one: a name already taken makes it
// draw the next name of the data file's stem, a few times), syncs it and renames it over the data
// file, then syncs the directory so the rename itself survives a power loss. On a failure before the
// rename the temporary file is removed and the data file is as it was; a failing directory sync is
// reported although the new file is in place, since it is not known to be durable.
core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes);

// Puts a directory's entries (a rename just made in it) on disk.
core::Status<IoError> sync_directory_now(const std::filesystem::path& directory);

namespace detail {
// The directory sync that replace runs after its rename. Process-wide on purpose and changed only
// by tests, which put a failing one here: no file system at hand makes a directory sync fail.
extern core::Status<IoError> (*sync_directory)(const std::filesystem::path& directory);
}  // namespace detail

// Deletes "<dir>/<stem>.json" under its lock; a missing file counts as done.
core::Status<IoError> remove(const std::filesystem::path& dir, std::string_view stem);

// The whole file, without any lock. A missing file or directory is the kind NotFound; anything
// but a regular file (a directory, a pipe, a device) is refused, since reading one could hang or
// never end.
core::Result<std::string, IoError> read_file(const std::filesystem::path& path);

// The rejected content of a file as an error: UnexpectedEof when the text stops short.
IoError rejected(json::ReadError error);

// Moves a rejected data file aside to the same name with the extension "json.bad".
core::Status<IoError> set_aside(const std::filesystem::path& data_file);

// ---- the three strictnesses of reading ------------------------------------------------------

// A missing file gives the default; rejected content and other read failures are errors.
template <class T>
core::Result<T, IoError> load(const std::filesystem::path& dir, std::string_view stem) {
    auto bytes = read_file(data_file(dir, stem));
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return T{};
        return core::fail(std::move(bytes).error());
    }
    auto value = json::read<T>(*bytes);
    if (!value) return core::fail(rejected(std::move(value).error()));
    return std::move(value).value();
}

// As load, except that rejected content gives the default too.
template <class T>
core::Result<T, IoError> load_or_default(const std::filesystem::path& dir, std::string_view stem) {
    auto bytes = read_file(data_file(dir, stem));
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return T{};
        return core::fail(std::move(bytes).error());
    }
    auto value = json::read<T>(*bytes);
    if (!value) return T{};
    return std::move(value).value();
}

// As load, except that rejected content is set aside as "<stem>.json.bad" and gives the default.
template <class T>
core::Result<T, IoError> read_or_reset(const std::filesystem::path& data_file) {
    auto bytes = read_file(data_file);
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return T{};
        return core::fail(std::move(bytes).error());
    }
    auto value = json::read<T>(*bytes);
    if (!value) {
        TRY(set_aside(data_file));
        return T{};
    }
    return std::move(value).value();
}

// ---- changes ---------------------------------------------------------------------------------

namespace detail {

// Draws a temporary name and replaces the data file of the stem with the value, pretty-printed.
template <class T>
core::Status<IoError> write(const std::filesystem::path& dir, std::string_view stem, const T& value) {
    const std::filesystem::path temporary = tmp(dir, stem);
    return replace(temporary, data_file(dir, stem), json::to_file_text(value));
}

}  // namespace detail

// Under the lock: reads with load (a rejected file is an error, the change does not run and the
// file is left as it was), runs change(T&), writes the value back even when unchanged.
template <class T, class Change>
core::Result<T, IoError> edit(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    T value = TRY(load<T>(dir, stem));
    std::invoke(std::forward<Change>(change), value);
    TRY(detail::write(dir, stem, value));
    return value;
}

// As edit, except that a rejected file is set aside and the change starts from the default.
template <class T, class Change>
core::Result<T, IoError> edit_or_reset(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    T value = TRY(read_or_reset<T>(data_file(dir, stem)));
    std::invoke(std::forward<Change>(change), value);
    TRY(detail::write(dir, stem, value));
    return value;
}

// As edit_or_reset, except that nothing is written (and no temporary name drawn) when the change
// leaves the value equal to what was read. Returns what change(T&) returned; a change returning
// nothing gives core::Ok.
template <class T, class Change>
auto update_or_reset(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    using Returned = std::invoke_result_t<Change&, T&>;
    using R = std::conditional_t<std::is_void_v<Returned>, core::Ok, Returned>;
    return [&]() -> core::Result<R, IoError> {
        const Lock lock = TRY(locked(dir, stem));
        T value = TRY(read_or_reset<T>(data_file(dir, stem)));
        const T before = value;
        auto run = [&]() -> R {
            if constexpr (std::is_void_v<Returned>) {
                std::invoke(change, value);
                return core::Ok{};
            } else {
                return std::invoke(change, value);
            }
        };
        R returned = run();
        if (value == before) return returned;
        TRY(detail::write(dir, stem, value));
        return returned;
    }();
}

}  // namespace shared
