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
// "<dir>/<stem>.lock". The lock file is opened without blocking and without following a link: a
// link, a pipe or anything else that is not a regular file there is refused. Asking again for a lock that this thread already holds would wait for
// ever, so that is refused with the kind WouldDeadlock.
core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem);
// The lock of a data file: its directory ("." when none) and its name without the last extension.
core::Result<Lock, IoError> lock_file(const std::filesystem::path& data_file);

// "<file>.<pid>-<n>.tmp" beside the file, with the next value n of WRITES; nothing is created.
std::filesystem::path temporary_for(const std::filesystem::path& file);
// The temporary name of a stem's data file: "<dir>/<stem>.json.<pid>-<n>.tmp".
std::filesystem::path tmp(const std::filesystem::path& dir, std::string_view stem);

// Writes the bytes to a new temporary file (never an existing one: a name already taken makes it
// draw the next name of the data file, a few times), with the permissions of the data file
// it replaces (0600 when there is none), syncs it and renames it over the data file, then syncs the directory so the rename itself survives a power loss. On a failure before the
// rename the temporary file is removed and the data file is as it was; a failing directory sync is
// reported although the new file is in place, since it is not known to be durable.
// First it removes the data file's temporary files ("<file>.<pid>-<n>.tmp") whose process no
// longer runs: one killed between its write and its rename leaves its file behind for good. A
// temporary file of a process that still runs is never touched.
core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes);

// Whether a replace also sets the damaged data file aside as "<stem>.json.bad": only once the new
// bytes are written and synced, so a write that fails (a full disk) leaves the damaged file in its
// place, where what it holds still counts.
enum class Damaged { No, SetAside };
core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes, Damaged damaged);

// Puts a directory's entries (a rename just made in it) on disk.
core::Status<IoError> sync_directory_now(const std::filesystem::path& directory);

namespace detail {
// The directory sync that replace runs after its rename. Process-wide on purpose and changed only
// by tests, which put a failing one here: no file system at hand makes a directory sync fail.
extern core::Status<IoError> (*sync_directory)(const std::filesystem::path& directory);
// The write of a temporary file's bytes. Process-wide for the same reason: tests put a failing one
// here where no small file system can be mounted to fill.
extern core::Status<IoError> (*write_bytes)(int descriptor, std::string_view bytes);
}  // namespace detail

// Deletes "<dir>/<stem>.json" under its lock; a missing file counts as done.
core::Status<IoError> remove(const std::filesystem::path& dir, std::string_view stem);

// Whether a read follows a link at the path. A changed file is read with Links::Refuse: what the
// server writes back must be the file at that name, never one elsewhere that a link points to.
enum class Links { Follow, Refuse };

// The text of the refusal of a file that is not a regular file (a link read with Links::Refuse).
inline constexpr std::string_view kNotRegular = "not a regular file";

// The whole file, without any lock. A missing file or directory is the kind NotFound; anything
// but a regular file (a directory, a pipe, a device) is refused, since reading one could hang or
// never end.
core::Result<std::string, IoError> read_file(const std::filesystem::path& path, Links links = Links::Follow);

// The rejected content of a file as an error: UnexpectedEof when the text stops short.
IoError rejected(json::ReadError error);

// Moves a rejected data file aside to the same name with the extension "json.bad".
core::Status<IoError> set_aside(const std::filesystem::path& data_file);
// "<stem>.json.bad": where set_aside puts the data file.
std::filesystem::path set_aside_name(const std::filesystem::path& data_file);

// ---- the three strictnesses of reading ------------------------------------------------------

// A missing file gives the default; rejected content and other read failures are errors.
template <class T>
core::Result<T, IoError> load(const std::filesystem::path& dir, std::string_view stem, Links links = Links::Follow) {
    auto bytes = read_file(data_file(dir, stem), links);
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

// What read_or_reset read: the value, and whether it is the default standing in for rejected
// content, which the next write sets aside.
template <class T>
struct Reset {
    T value;
    Damaged damaged = Damaged::No;
};

// As load (without following a link), except that rejected content gives the default, marked as
// standing in for a damaged file. Nothing is moved: the write that replaces the file sets it aside.
template <class T>
core::Result<Reset<T>, IoError> read_or_reset(const std::filesystem::path& data_file) {
    auto bytes = read_file(data_file, Links::Refuse);
    if (!bytes) {
        if (bytes.error().kind == IoError::Kind::NotFound) return Reset<T>{};
        return core::fail(std::move(bytes).error());
    }
    auto value = json::read<T>(*bytes);
    if (!value) return Reset<T>{T{}, Damaged::SetAside};
    return Reset<T>{std::move(value).value(), Damaged::No};
}

// ---- changes ---------------------------------------------------------------------------------

namespace detail {

// Draws a temporary name and replaces the data file of the stem with the value, pretty-printed.
template <class T>
core::Status<IoError> write(const std::filesystem::path& dir, std::string_view stem, const T& value,
                            Damaged damaged = Damaged::No) {
    const std::filesystem::path temporary = tmp(dir, stem);
    return replace(temporary, data_file(dir, stem), json::to_file_text(value), damaged);
}

}  // namespace detail

// Under the lock: reads with load (a rejected file is an error, the change does not run and the
// file is left as it was), runs change(T&), writes the value back even when unchanged.
template <class T, class Change>
core::Result<T, IoError> edit(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    T value = TRY(load<T>(dir, stem, Links::Refuse));
    std::invoke(std::forward<Change>(change), value);
    TRY(detail::write(dir, stem, value));
    return value;
}

// As edit, except that the change starts from the default on a rejected file, which the write
// then sets aside.
template <class T, class Change>
core::Result<T, IoError> edit_or_reset(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    Reset<T> read = TRY(read_or_reset<T>(data_file(dir, stem)));
    std::invoke(std::forward<Change>(change), read.value);
    TRY(detail::write(dir, stem, read.value, read.damaged));
    return std::move(read.value);
}

// As edit_or_reset, except that a change returning false writes nothing: the file, damaged or
// not, stays exactly as it was. Returns the value as the change left it.
template <class T, class Change>
core::Result<T, IoError> edit_unless_refused(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    Reset<T> read = TRY(read_or_reset<T>(data_file(dir, stem)));
    if (!std::invoke(std::forward<Change>(change), read.value)) return std::move(read.value);
    TRY(detail::write(dir, stem, read.value, read.damaged));
    return std::move(read.value);
}

// As edit_or_reset, except that nothing is written (and no temporary name drawn) when the change
// leaves the value equal to what was read from a file that was not damaged. Returns what change(T&) returned; a change returning
// nothing gives core::Ok.
template <class T, class Change>
auto update_or_reset(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    using Returned = std::invoke_result_t<Change&, T&>;
    using R = std::conditional_t<std::is_void_v<Returned>, core::Ok, Returned>;
    return [&]() -> core::Result<R, IoError> {
        const Lock lock = TRY(locked(dir, stem));
        Reset<T> read = TRY(read_or_reset<T>(data_file(dir, stem)));
        T& value = read.value;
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
        if (value == before && read.damaged == Damaged::No) return returned;
        TRY(detail::write(dir, stem, value, read.damaged));
        return returned;
    }();
}

}  // namespace shared
