// The system calls behind the locked edit: flock on the lock file, a temporary file written in
// full and synced, and a rename over the data file.
#include "core/shared_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace shared {

std::atomic<std::uint64_t> WRITES{0};

namespace {

IoError from_errno(int number, std::string_view what, const std::filesystem::path& path) {
    const IoError::Kind kind = number == ENOENT ? IoError::Kind::NotFound : IoError::Kind::Other;
    return IoError{kind, fmt::format("{} {}: {}", what, path.string(), std::strerror(number))};
}

bool write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

Lock::~Lock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::filesystem::path data_file(const std::filesystem::path& dir, std::string_view stem) {
    return dir / (std::string(stem) + ".json");
}

core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return core::fail(IoError{IoError::Kind::Other, fmt::format("can't create {}: {}", dir.string(), error.message())});
    const std::filesystem::path path = dir / (std::string(stem) + ".lock");
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return core::fail(from_errno(errno, "can't open", path));
    Lock lock(descriptor);
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno != EINTR) return core::fail(from_errno(errno, "can't lock", path));
    }
    return lock;
}

std::filesystem::path tmp(const std::filesystem::path& dir, std::string_view stem) {
    return dir / fmt::format("{}.json.{}-{}.tmp", stem, ::getpid(), WRITES.fetch_add(1));
}

core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes) {
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) return core::fail(from_errno(errno, "can't write", temporary));
    const bool written = write_all(descriptor, bytes) && ::fsync(descriptor) == 0;
    const int write_error = errno;
    ::close(descriptor);
    if (!written) {
        ::unlink(temporary.c_str());
        return core::fail(from_errno(write_error, "can't write", temporary));
    }
    if (::rename(temporary.c_str(), data_file.c_str()) != 0) {
        const int rename_error = errno;
        ::unlink(temporary.c_str());
        return core::fail(from_errno(rename_error, "can't replace", data_file));
    }
    return core::Ok{};
}

core::Result<std::string, IoError> read_file(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return core::fail(from_errno(errno, "can't read", path));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return core::fail(IoError{IoError::Kind::Other, fmt::format("can't read {}: not a regular file", path.string())});
    }
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int read_error = errno;
            ::close(descriptor);
            return core::fail(from_errno(read_error, "can't read", path));
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(descriptor);
    return bytes;
}

IoError rejected(json::ReadError error) {
    return IoError{error.eof ? IoError::Kind::UnexpectedEof : IoError::Kind::InvalidData, std::move(error.message)};
}

}  // namespace shared
