// The identity test and the settled test of a kept read, and the stamped read itself.
#include "team/mcp/kept_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>


namespace mcp {

// Any failed stat counts as changed. Since stat follows symbolic links, a link is judged by its
// target.
bool unchanged(const std::filesystem::path& path, const FileStamp& stamp) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    return FileStamp::of(status) == stamp;
}

FileMark mark_now(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        const int error = errno;
        // Only these two errors prove that nothing is there. Others, such as a denied directory,
        // give Unkept, so an unreachable file is not taken for a missing one.
        return error == ENOENT || error == ENOTDIR ? FileMark{FileMark::Kind::Missing, {}} : FileMark{};
    }
    if (!S_ISREG(status.st_mode)) return {};
    return {FileMark::Kind::Stamped, FileStamp::of(status)};
}

bool settled(const FileStamp& stamp, std::chrono::system_clock::time_point began) {
    // The later time decides, so setting the modification time back does not make a file look
    // settled. Last touched at 10.0 s, it is settled for a read begun at 12.0 s but not at 11.9 s.
    const auto touched = std::max(stamp.modified, stamp.changed);
    return began >= touched + kSettled;
}

core::Result<std::optional<StampedBytes>, shared::IoError> read_stamped(const std::filesystem::path& path) {
    StampedBytes out;
    // Taken before the open: a later clock value would make the file look longer settled than it
    // was.
    out.began = std::chrono::system_clock::now();
    // Non-blocking, so that a pipe at the path cannot stall the open; no effect on regular files.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return std::optional<StampedBytes>();
        return core::fail(shared::IoError{shared::IoError::Kind::Other, std::generic_category().message(error)});
    }
    struct stat status {};
    // Asks the descriptor, not the path, so stamp and bytes belong to one file even when another
    // is renamed over the path meanwhile.
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    if (!regular) {
        ::close(descriptor);
        return core::fail(shared::IoError{shared::IoError::Kind::Other, S_ISDIR(status.st_mode)
                                                                            ? std::generic_category().message(EISDIR)
                                                                            : std::string("not a regular file")});
    }
    const bool read = out.bytes.read(descriptor, static_cast<std::size_t>(status.st_size));
    // Saved at once, because close may overwrite errno.
    const int error = errno;
    ::close(descriptor);
    if (!read) return core::fail(shared::IoError{shared::IoError::Kind::Other, std::generic_category().message(error)});
    // The stamp predates the reading, so a write that moves the file's times during it makes the
    // later comparison with the path fail.
    out.stamp = FileStamp::of(status);
    return std::optional<StampedBytes>(std::move(out));
}

}  // namespace mcp
