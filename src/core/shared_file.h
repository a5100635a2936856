// How the server reads the shared files and changes the few files it writes while Velmora and
// other server processes use them at the same moment. A change runs under an exclusive lock on
// "<stem>.lock", reads the data file afresh, and replaces it by renaming a fully written temporary
// file over it, so readers (who never lock) see either the whole old or the whole new file.
// (Interim version with the protocol's public shape: load and edit.)
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/json/decode.h"
#include "core/result.h"

namespace shared {

struct IoError {
    enum class Kind { NotFound, InvalidData, UnexpectedEof, WouldDeadlock, Other };
    Kind kind = Kind::Other;
    std::string message;
};

// The counter of temporary names, shared by every edit of the process.
extern std::atomic<std::uint64_t> WRITES;

// An open lock file on which this process holds an exclusive lock; destroying it releases the lock.
class Lock {
public:
    explicit Lock(int descriptor) : descriptor_(descriptor) {}
    Lock(Lock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Lock& operator=(Lock&&) = delete;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

private:
    int descriptor_ = -1;
};

std::filesystem::path data_file(const std::filesystem::path& dir, std::string_view stem);
core::Result<Lock, IoError> locked(const std::filesystem::path& dir, std::string_view stem);
std::filesystem::path tmp(const std::filesystem::path& dir, std::string_view stem);
core::Status<IoError> replace(const std::filesystem::path& temporary, const std::filesystem::path& data_file,
                              std::string_view bytes);
core::Result<std::string, IoError> read_file(const std::filesystem::path& path);
IoError rejected(json::ReadError error);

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

// Under the lock: reads with load (a rejected file is an error, the change does not run and the
// file is left as it was), runs change(T&), writes the value back even when unchanged.
template <class T, class Change>
core::Result<T, IoError> edit(const std::filesystem::path& dir, std::string_view stem, Change&& change) {
    const Lock lock = TRY(locked(dir, stem));
    T value = TRY(load<T>(dir, stem));
    std::invoke(std::forward<Change>(change), value);
    const std::filesystem::path temporary = tmp(dir, stem);
    TRY(replace(temporary, data_file(dir, stem), json::to_file_text(value)));
    return value;
}

}  // namespace shared
