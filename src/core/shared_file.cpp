// The system calls behind the shared-file protocol: whole-file reads, the lock files, and the
// write-sync-rename of a temporary file. Every descriptor opened here is close-on-exec, and no
// path out of a function leaves a descriptor or a temporary file of its own behind.
#include "core/shared_file.h"

#include "core/json/describe.h"
#include "core/utf8.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace shared {

std::atomic<std::uint64_t> WRITES{0};

namespace {

// How many temporary names a write tries before it gives up: a name is taken only when an earlier
// process with the same id died between write and rename, or when someone planted a file there.
constexpr int kNameAttempts = 16;

IoError from_errno(int error) {
    const bool missing = error == ENOENT || error == ENOTDIR;
    return IoError{missing ? IoError::Kind::NotFound : IoError::Kind::Other, std::generic_category().message(error)};
}

IoError from_error_code(const std::error_code& error) {
    const bool missing = error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
    return IoError{missing ? IoError::Kind::NotFound : IoError::Kind::Other, error.message()};
}

// The locks this process holds, by the lock file's identity, with the thread holding each. Like
// WRITES this is process-wide state, and deliberately minimal: it exists only so that a change
// that asks again for a lock its own thread holds gets an error instead of waiting for itself
// for ever (flock locks of two descriptors exclude each other even within one process).
struct HeldLocks {
    std::mutex mutex;
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::thread::id> owners;
};

HeldLocks& held_locks() {
    static HeldLocks held;
    return held;
}

bool all_digits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id that a temporary name of the file carries ("<file_name>.<pid>-<n>.tmp"); none for
// any other name, so that no file but a temporary one of this very file is ever taken for one.
std::optional<pid_t> writer_of(std::string_view name, std::string_view file_name) {
    static constexpr std::string_view kSuffix = ".tmp";
    if (!name.starts_with(file_name)) return std::nullopt;
    name.remove_prefix(file_name.size());
    if (!name.starts_with('.') || !name.ends_with(kSuffix)) return std::nullopt;
    name = name.substr(1, name.size() - 1 - kSuffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const std::string_view pid = name.substr(0, dash);
    if (!all_digits(pid) || !all_digits(name.substr(dash + 1))) return std::nullopt;
    pid_t value = 0;
    const auto [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), value);
    if (error != std::errc{} || end != pid.data() + pid.size() || value <= 0) return std::nullopt;
    return value;
}

// Removes the temporary files of the data file whose process no longer runs. Only a process known
// gone counts (ESRCH): one of another user, or one we may not signal, still runs. The replace
// runs under the stem's lock, so a writer that is alive is not between its write and its rename
// anyway; the check keeps even a write without the lock safe. Best effort: a file that cannot be
// listed or removed stays, and the write goes on.
void remove_abandoned_temporaries(const std::filesystem::path& data_file) {
    const std::filesystem::path directory = data_file.parent_path().empty() ? "." : data_file.parent_path();
    const std::string file_name = data_file.filename().string();
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr) return;
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(listing)) {
        const std::optional<pid_t> writer = writer_of(entry->d_name, file_name);
        if (writer && ::kill(*writer, 0) == -1 && errno == ESRCH) abandoned.emplace_back(entry->d_name);
    }
    ::closedir(listing);
    for (const std::string& name : abandoned) (void)::unlink((directory / name).c_str());
}

// The permissions a replacing file gets: those of the regular file it replaces, so a file its
// owner made private stays private; 0600 for a new one, as proposals.json holds the real values
// behind the agent's placeholders.
mode_t mode_for(const std::filesystem::path& data_file) {
    struct stat info {};
    if (::lstat(data_file.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 07777;
    return 0600;
}

// Opens a fresh temporary file: never an existing file, never through a link. The mode is set
// after the open as well, since the creation mask could only narrow it further.
core::Result<int, IoError> create_temporary(std::filesystem::path& temporary, const std::filesystem::path& data_file) {
    const mode_t mode = mode_for(data_file);
    for (int attempt = 1;; ++attempt) {
        const int descriptor =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0) {
            if (::fchmod(descriptor, mode) == 0) return descriptor;
            const IoError error = from_errno(errno);
            ::close(descriptor);
            ::unlink(temporary.c_str());
            return core::fail(error);
        }
        const int error = errno;
        if (error == EINTR) continue;
        if (error != EEXIST || attempt >= kNameAttempts) return core::fail(from_errno(error));
        temporary = temporary_for(data_file);
    }
}

core::Status<IoError> write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return core::fail(from_errno(errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return core::Ok{};
}

// The bytes must be on disk before the rename makes them the data file, or a crash could leave a
// data file that is empty or cut short.
core::Status<IoError> sync(int descriptor) {
#ifdef __APPLE__
    // fsync on macOS stops at the drive's cache; F_FULLFSYNC goes through it where supported.
    if (::fcntl(descriptor, F_FULLFSYNC) == 0) return core::Ok{};
#endif
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR) return core::fail(from_errno(errno));
    }
    return core::Ok{};
}

core::Status<IoError> write_synced(int descriptor, std::string_view bytes) {
    TRY(detail::write_bytes(descriptor, bytes));
    TRY(sync(descriptor));
    return core::Ok{};
}

// An open descriptor with the status of what it names.
struct Opened {
    int descriptor = -1;
    struct stat info {};
};

IoError not_regular() { return IoError{IoError::Kind::Other, std::string(kNotRegular)}; }

// Opens `path` (again after a signal) and reads its status; nothing stays open on failure. With
// O_NOFOLLOW, a link at the path is refused as not a regular file.
core::Result<Opened, IoError> open_with_status(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    Opened opened;
    while ((opened.descriptor = ::open(path.c_str(), flags, mode)) < 0) {
        if (errno == EINTR) continue;
        if (errno == ELOOP && (flags & O_NOFOLLOW) != 0) return core::fail(not_regular());
        // A pipe nobody reads, opened for writing without blocking (or a device file without its
        // device).
        if (errno == ENXIO && (flags & O_NONBLOCK) != 0) return core::fail(not_regular());
        return core::fail(from_errno(errno));
    }
    if (::fstat(opened.descriptor, &opened.info) != 0) {
        const IoError error = from_errno(errno);
        ::close(opened.descriptor);
        return core::fail(error);
    }
    return opened;
}

// As open_with_status, except that anything but a regular file is closed again and refused.
core::Result<Opened, IoError> open_regular(const std::filesystem::path& path, int flags, mode_t mode = 0) {
    const Opened opened = TRY(open_with_status(path, flags, mode));
    if (S_ISREG(opened.info.st_mode)) return opened;
    ::close(opened.descriptor);
    if (S_ISDIR(opened.info.st_mode)) return core::fail(from_errno(EISDIR));
    return core::fail(not_regular());
}

}  // namespace

// ---- Lock ------------------------------------------------------------------------------------

Lock::Lock(int descriptor, std::uint64_t device, std::uint64_t inode, std::filesystem::path path)
    : descriptor_(descriptor), device_(device), inode_(inode), path_(std::move(path)) {}

Lock::Lock(Lock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      device_(other.device_),
      inode_(other.inode_),
      path_(std::move(other.path_)) {}

Lock& Lock::operator=(Lock&& other) noexcept {
    if (this != &other) {
        release();
        descriptor_ = std::exchange(other.descriptor_, -1);
        device_ = other.device_;
        inode_ = other.inode_;
        path_ = std::move(other.path_);
    }
    return *this;
}

Lock::~Lock() { release(); }

void Lock::release() {
    if (descriptor_ < 0) return;
    {
        // Forgotten before the close: once closed, another thread may take the lock and record it.
        HeldLocks& held = held_locks();
        const std::lock_guard guard(held.mutex);
        held.owners.erase({device_, inode_});
    }
    ::close(descriptor_);
    descriptor_ = -1;
}

// ---- names -----------------------------------------------------------------------------------

std::filesystem::path data_file(const std::filesystem::path& dir, std::string_view stem) {
    return dir / fmt::format("{}.json", stem);
}

std::filesystem::path temporary_for(const std::filesystem::path& file) {
    const std::uint64_t counter = WRITES.fetch_add(1);
    std::filesystem::path temporary = file;
    temporary += fmt::format(".{}-{}.tmp", ::getpid(), counter);
    return temporary;
}

std::filesystem::path tmp(const std::filesystem::path& dir, std::string_view stem) {
    return temporary_for(data_file(dir, stem));
}

// ---- locks -----------------------------------------------------------------------------------

core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem) {
    if (!dir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error) return core::fail(from_error_code(error));
    }
    std::filesystem::path path = dir / fmt::format("{}.lock", stem);
    // Without blocking, so that a pipe planted at the name is refused instead of waited on for ever;
    // without following a link, so that nothing is created where a link points.
    const auto [descriptor, info] =
        TRY(open_regular(path, O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0666));
    const std::pair<std::uint64_t, std::uint64_t> identity{info.st_dev, info.st_ino};
    {
        HeldLocks& held = held_locks();
        const std::lock_guard guard(held.mutex);
        const auto found = held.owners.find(identity);
        if (found != held.owners.end() && found->second == std::this_thread::get_id()) {
            ::close(descriptor);
            return core::fail(IoError{IoError::Kind::WouldDeadlock,
                                      fmt::format("{}.json is already being changed by this process", stem)});
        }
    }
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        const IoError error = from_errno(errno);
        ::close(descriptor);
        return core::fail(error);
    }
    {
        HeldLocks& held = held_locks();
        const std::lock_guard guard(held.mutex);
        held.owners[identity] = std::this_thread::get_id();
    }
    return Lock(descriptor, identity.first, identity.second, std::move(path));
}

core::Result<Lock, IoError> lock_file(const std::filesystem::path& data_file) {
    std::filesystem::path dir = data_file.parent_path();
    if (dir.empty()) dir = ".";
    return locked(dir, utf8::lossy(data_file.filename().stem().native()));
}

// ---- reading ---------------------------------------------------------------------------------

core::Result<std::string, IoError> read_file(const std::filesystem::path& path, Links links) {
    // Non-blocking, so that a pipe at the path cannot stall the open; no effect on regular files.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const auto [descriptor, info] = TRY(open_regular(path, flags));
    std::string bytes;
    // One byte more than the size, so that a file read whole ends in a read of 0 without growing.
    bytes.resize(static_cast<std::size_t>(info.st_size) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);  // the file grew meanwhile
        const ssize_t got = ::read(descriptor, bytes.data() + used, bytes.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            const IoError error = from_errno(errno);
            ::close(descriptor);
            return core::fail(error);
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(descriptor);
    bytes.resize(used);
    return bytes;
}

IoError rejected(json::ReadError error) {
    // The message goes on to tools' errors: it names what was wrong and where, never the content.
    return IoError{error.eof ? IoError::Kind::UnexpectedEof : IoError::Kind::InvalidData, json::without_values(error.message)};
}

std::filesystem::path set_aside_name(const std::filesystem::path& data_file) {
    std::filesystem::path bad = data_file;
    bad.replace_extension("json.bad");
    return bad;
}

core::Status<IoError> set_aside(const std::filesystem::path& data_file) {
    if (::rename(data_file.c_str(), set_aside_name(data_file).c_str()) != 0) return core::fail(from_errno(errno));
    return core::Ok{};
}

// ---- writing ---------------------------------------------------------------------------------

core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes) {
    return replace(temporary, data_file, bytes, Damaged::No);
}

core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes, Damaged damaged) {
    remove_abandoned_temporaries(data_file);
    std::filesystem::path created = temporary;
    const int descriptor = TRY(create_temporary(created, data_file));
    auto written = write_synced(descriptor, bytes);
    // close can report a failed delayed write (NFS and the like): that too must stop the rename.
    const int close_error = ::close(descriptor) == 0 ? 0 : errno;
    if (written.ok() && close_error != 0 && close_error != EINTR) written = core::fail(from_errno(close_error));
    if (!written.ok()) {
        ::unlink(created.c_str());
        return written;
    }
    if (damaged == Damaged::SetAside) {
        if (auto aside = set_aside(data_file); !aside) {
            ::unlink(created.c_str());
            return aside;
        }
    }
    if (::rename(created.c_str(), data_file.c_str()) != 0) {
        const IoError error = from_errno(errno);
        ::unlink(created.c_str());
        // The damaged file goes back to its name, where its content still counts.
        if (damaged == Damaged::SetAside) (void)::rename(set_aside_name(data_file).c_str(), data_file.c_str());
        return core::fail(error);
    }
    // The new name lives in the directory: until the directory is on disk too, a power loss can
    // bring back the old file after the write was acknowledged.
    const std::filesystem::path directory = data_file.parent_path().empty() ? "." : data_file.parent_path();
    return detail::sync_directory(directory);
}

core::Status<IoError> sync_directory_now(const std::filesystem::path& directory) {
    int descriptor = -1;
    while ((descriptor = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
        if (errno != EINTR) return core::fail(from_errno(errno));
    }
    auto synced = sync(descriptor);
    ::close(descriptor);
    return synced;
}

namespace detail {
core::Status<IoError> (*sync_directory)(const std::filesystem::path& directory) = sync_directory_now;
core::Status<IoError> (*write_bytes)(int descriptor, std::string_view bytes) = write_all;
}  // namespace detail

core::Status<IoError> remove(const std::filesystem::path& dir, std::string_view stem) {
    const Lock lock = TRY(locked(dir, stem));
    if (::unlink(data_file(dir, stem).c_str()) != 0 && errno != ENOENT) return core::fail(from_errno(errno));
    return core::Ok{};
}

}  // namespace shared
