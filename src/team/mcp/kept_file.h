// A value read from one file and kept between tool calls under the rule the kept cache follows
// (kept_cache.h): it is served to a later call only while the file is still the one the value
// was read from (device, inode, size, modification and status-change times to the nanosecond, of
// the descriptor read), and only when that read began at least kSettled after the
// file's last modification and status change; a read of a file changed just before serves its own
// call only. The value is shared and const, so every call gets exactly what the read gave. A file
// that is missing, does not read or does not decode is never kept.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "core/json/buffer.h"
#include "core/json/entry.h"
#include "core/result.h"
#include "core/shared_file.h"
#include "team/mcp/cache_read.h"

namespace mcp {

// How long after its last modification and status change a file must have been when the read
// began, for the read to serve later calls.
inline constexpr std::chrono::seconds kSettled{2};

// True when the file at `path` is a regular file with exactly this stamp.
bool unchanged(const std::filesystem::path& path, const FileStamp& stamp);
// True when a read begun at `began` of a file with this stamp may serve later calls.
bool settled(const FileStamp& stamp, std::chrono::system_clock::time_point began);

// What a value read from a file stands for: the file with this stamp, the file missing, or a read
// that may serve its own call only (changed just before, or not a regular file).
struct FileMark {
    enum class Kind { Unkept, Missing, Stamped };
    Kind kind = Kind::Unkept;
    FileStamp stamp{};
    // Whether a value read under this mark may serve later calls.
    bool keeps() const { return kind != Kind::Unkept; }
    bool operator==(const FileMark&) const = default;
};
// The file at `path` as a stat sees it now: missing, a regular file with its stamp, else Unkept.
// A value kept under a mark serves while the file's mark now equals it.
FileMark mark_now(const std::filesystem::path& path);

// A whole regular file read from one descriptor, with that descriptor's stamp.
struct StampedBytes {
    json::Buffer bytes;
    FileStamp stamp;
    std::chrono::system_clock::time_point began;  // when the read began
};
// None when the file is missing; an error when it is there but not a regular file or unreadable.
core::Result<std::optional<StampedBytes>, shared::IoError> read_stamped(const std::filesystem::path& path);

template <class T>
class KeptFile {
public:
    using Served = std::shared_ptr<const T>;

    // The value of the file at `path`: the kept one while it may serve, else `decode` of the
    // file's bytes (a core::Result<T, json::ReadError>), kept when it may serve later calls. A
    // missing file is T{}; a file that does not read or decode is the error. `mark`, when given,
    // gets what the value stands for (Unkept for an error).
    template <class Decode>
    core::Result<Served, shared::IoError> serve(const std::filesystem::path& path, Decode&& decode, FileMark* mark = nullptr) {
        FileMark ignored;
        FileMark& out_mark = mark != nullptr ? *mark : ignored;
        out_mark = {};
        if (kept_) {
            if (unchanged(path, stamp_)) {
                out_mark = {FileMark::Kind::Stamped, stamp_};
                return kept_;
            }
            drop();
        }
        std::optional<StampedBytes> read = TRY(read_stamped(path));
        if (!read) {
            out_mark.kind = FileMark::Kind::Missing;
            return std::make_shared<const T>();
        }
        auto value = decode(read->bytes);
        if (!value) return core::fail(shared::rejected(std::move(value).error()));
        Served out = std::make_shared<const T>(std::move(value).value());
        if (settled(read->stamp, read->began)) {
            kept_ = out;
            stamp_ = read->stamp;
            out_mark = {FileMark::Kind::Stamped, stamp_};
        }
        return out;
    }

    bool holds() const { return kept_ != nullptr; }
    void drop() { kept_.reset(); }

private:
    Served kept_;
    FileStamp stamp_;
};

}  // namespace mcp
