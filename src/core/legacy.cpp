// The previous version's directories, brought over once (data) or at every start (shared).
// The first copy is built apart and takes the current name in one rename, so a reader or a second
// process never sees half a copy; later copies go file by file under each file's shared lock.
#include "core/legacy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <system_error>
#include <thread>

#include <fmt/format.h>

#include "core/shared_file.h"
#include "core/utf8.h"

namespace legacy {

// Brings a previous directory tree into a current one, with migrate choosing among three paths.
// When the current directory is absent or empty, fill builds a temporary sibling and settle_with
// renames it into place; when it has entries but no marker, fill adds what is absent; when the
// marker exists, refresh copies regular files changed since. The link between runs is the marker's
// modification time, which refresh compares with both sides' file times, so migrate marks a
// directory after the copying step. Failures travel up through TRY, while clean-up problems reach
// only warn.
std::atomic<std::uint64_t> COPIES{0};

namespace {

namespace fs = std::filesystem;

core::Unexpected<core::Error> failure(const std::error_code& code) { return core::fail(code.message()); }

// Must be called before anything else that can change errno, or the wrong failure is reported.
core::Unexpected<core::Error> failure_from_errno() {
    return failure(std::error_code(errno, std::system_category()));
}

bool is_not_found(const std::error_code& code) { return code == std::errc::no_such_file_or_directory; }

std::string name_of(const fs::path& path) { return utf8::lossy(path.filename().native()); }

// "{name}.{pid}-{n}.tmp" beside `path`, n drawn from COPIES.
fs::path temporary_beside(const fs::path& path) {
    // The counter separates threads of one process and the pid separates processes. With name
    // "data", pid 41 and a counter at 0, the result is "data.41-0.tmp".
    const std::uint64_t number = COPIES.fetch_add(1);
    return path.parent_path() / fmt::format("{}.{}-{}.tmp", name_of(path), ::getpid(), number);
}

// "{name}.{digits}-{digits}.tmp": the only names our own temporary copies of `current` take.
bool is_copy_name(std::string_view entry, std::string_view current) {
    // At least two characters must follow the name, so front() below never reads an empty view.
    if (entry.size() <= current.size() + 1 || entry.substr(0, current.size()) != current) return false;
    entry.remove_prefix(current.size());
    if (entry.front() != '.') return false;
    entry.remove_prefix(1);
    constexpr std::string_view suffix = ".tmp";
    if (entry.size() <= suffix.size() || entry.substr(entry.size() - suffix.size()) != suffix) return false;
    entry.remove_suffix(suffix.size());
    // For "data.12-3.tmp" the text left here is "12-3", which passes. "12-" and "-3" fail on an
    // empty side, and "1-2-3" fails because its second part, "2-3", still holds a dash.
    const std::size_t dash = entry.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == entry.size()) return false;
    const auto digits = [](std::string_view text) {
        return text.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return digits(entry.substr(0, dash)) && digits(entry.substr(dash + 1));
}

void remove_tree(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// Removes abandoned temporary copies of `current` left beside it by a process that died.
void clean_up(const fs::path& current, const Warn& warn) {
    const fs::path parent = current.parent_path();
    const std::string name = name_of(current);
    const auto report = [&](const std::error_code& code) {
        warn(fmt::format("cleaning up stale copies of {} failed: {}", name, code.message()));
    };
    if (parent.empty()) return;
    std::error_code code;
    fs::directory_iterator entries(parent, code);
    if (code) {
        // A missing parent directory means there is nothing to clean, so it is not reported.
        if (!is_not_found(code)) report(code);
        return;
    }
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator end; entries != end; entries.increment(code)) {
        if (code) return report(code);
        const fs::directory_entry& entry = *entries;
        if (!is_copy_name(entry.path().filename().native(), current.filename().native())) continue;
        // The entry's own time: a link is judged by itself, never by what it points to.
        struct stat info {};
        // The entry may have vanished since it was listed, so a failed lstat skips it and the walk
        // goes on.
        if (::lstat(entry.path().c_str(), &info) != 0) continue;
        const auto modified = fs::file_time_type::clock::from_sys(
            std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(info.st_mtim.tv_sec) + std::chrono::nanoseconds(info.st_mtim.tv_nsec))));
        // A recent copy may still be under construction in another process. One exactly
        // kStaleAfter old is kept, as is one dated in the future.
        if (modified > now || now - modified <= kStaleAfter) continue;
        remove_tree(entry.path());
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops without
    // reaching its own check and the error has to be picked up here.
    if (code) report(code);
}

core::Status<> write_file(const fs::path& path, std::string_view text) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) return failure_from_errno();
    // One write may take only part of the text, so the loop resumes from the bytes already written
    // and retries when a signal interrupts it. Empty text skips the loop and leaves an empty file.
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = ::write(descriptor, text.data() + written, text.size() - written);
        if (count < 0) {
            if (errno == EINTR) continue;
            // close may overwrite errno, so the write's error is saved first.
            const int saved = errno;
            ::close(descriptor);
            return failure(std::error_code(saved, std::system_category()));
        }
        written += static_cast<std::size_t>(count);
    }
    // close can still report a failed write, so its result counts as part of writing the file.
    if (::close(descriptor) != 0) return failure_from_errno();
    return core::Ok{};
}

// A rename is durable only once the directory holding the new name is on disk.
core::Status<> synced_directory(const fs::path& renamed) {
    const fs::path directory = renamed.parent_path().empty() ? fs::path(".") : renamed.parent_path();
    auto synced = shared::sync_directory_now(directory);
    if (!synced) return core::fail(std::move(synced.error().message));
    return core::Ok{};
}

bool is_lock_file(const fs::path& path) { return path.extension() == ".lock"; }

}  // namespace

std::string rfc3339_utc(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto since_epoch = time.time_since_epoch();
    // floor rounds towards the past, so the fraction is never negative: half a second before 1970
    // becomes second -1 plus 500,000,000 ns.
    auto seconds_part = floor<seconds>(since_epoch);
    const auto nanos = duration_cast<nanoseconds>(since_epoch - seconds_part).count();
    const std::time_t whole = static_cast<std::time_t>(seconds_part.count());
    std::tm parts{};
    ::gmtime_r(&whole, &parts);
    std::string fraction;
    // Takes the shortest of 3, 6 or 9 digits that loses nothing: 500,000,000 ns gives ".500",
    // 1,500,000 ns gives ".001500", and a whole second gets no fraction.
    if (nanos % 1'000'000 == 0 && nanos != 0) fraction = fmt::format(".{:03}", nanos / 1'000'000);
    else if (nanos % 1'000 == 0 && nanos != 0) fraction = fmt::format(".{:06}", nanos / 1'000);
    else if (nanos != 0) fraction = fmt::format(".{:09}", nanos);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}+00:00", parts.tm_year + 1900, parts.tm_mon + 1,
                       parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, fraction);
}

// A missing directory counts as empty; any other failure to open it is an error, not an answer.
core::Result<bool> has_entries(const fs::path& directory) {
    std::error_code code;
    fs::directory_iterator entries(directory, code);
    if (code) {
        if (is_not_found(code)) return false;
        return failure(code);
    }
    return entries != fs::directory_iterator();
}

// Calls `visit` with each entry of `directory` and its own status (a link is not followed); the
// first failure, of the walk or of a visit, ends it.
template <class Visit>
core::Status<> each_entry(const fs::path& directory, Visit&& visit) {
    std::error_code code;
    fs::directory_iterator entries(directory, code);
    if (code) return failure(code);
    for (fs::directory_iterator end; entries != end; entries.increment(code)) {
        if (code) return failure(code);
        const fs::directory_entry& entry = *entries;
        // A link is reported as a link, even one to a directory, so fill and refresh neither
        // descend into it nor copy it.
        const fs::file_status status = entry.symlink_status(code);
        if (code) return failure(code);
        TRY(visit(entry, status));
    }
    if (code) return failure(code);
    return core::Ok{};
}

// Adds only what the target lacks, descending into subdirectories, so it can run again over a
// partly filled target.
core::Status<> fill(const fs::path& source, const fs::path& target) {
    std::error_code code;
    fs::create_directories(target, code);
    if (code) return failure(code);
    return each_entry(source, [&](const fs::directory_entry& entry, fs::file_status status) -> core::Status<> {
        const fs::path destination = target / entry.path().filename();
        if (fs::is_directory(status)) return fill(entry.path(), destination);
        if (!fs::is_regular_file(status) || is_lock_file(entry.path())) return core::Ok{};
        // Whatever stands under the name already, even a dangling link, is never replaced.
        std::error_code absent;
        if (fs::exists(fs::symlink_status(destination, absent))) return core::Ok{};
        std::error_code copied;
        fs::copy_file(entry.path(), destination, fs::copy_options::none, copied);
        // Another process may create the file between the check above and the copy; that file
        // stays and counts as success.
        if (copied && copied != std::errc::file_exists) return failure(copied);
        return core::Ok{};
    });
}

core::Status<> mark(const fs::path& directory) {
    return write_file(directory / kMarker, rfc3339_utc(std::chrono::system_clock::now()));
}

// The text inside records the moment of writing, but the file's modification time is set to
// `time`, and that is what migrate reads back.
core::Status<> mark_at(const fs::path& directory, fs::file_time_type time) {
    TRY(mark(directory));
    std::error_code code;
    fs::last_write_time(directory / kMarker, time, code);
    if (code) return failure(code);
    return core::Ok{};
}

core::Status<> place(const fs::path& source, const fs::path& target) {
    const fs::path temporary = temporary_beside(target);
    std::error_code code;
    const auto step = [&]() -> bool {
        // The copy must carry the source's time. Say a refresh starts at 200 and copies at 201 a
        // file changed at 150: stamped 201, the copy would look newer than the new mark of 200,
        // and the next refresh would take it for a local change and keep it.
        const fs::file_time_type modified = fs::last_write_time(source, code);
        if (code) return false;
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, code);
        if (code) return false;
        fs::last_write_time(temporary, modified, code);
        if (code) return false;
        // The temporary file lies in the target's own directory, so the rename stays on one file
        // system and replaces the target in one step.
        fs::rename(temporary, target, code);
        return !code;
    };
    if (!step()) {
        // A separate code keeps the removal from overwriting the error that is returned.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return failure(code);
    }
    return synced_directory(target);
}

core::Status<> refresh(const fs::path& previous, const fs::path& current, fs::file_time_type mark_time, Kept& kept) {
    return each_entry(previous, [&](const fs::directory_entry& entry, fs::file_status status) -> core::Status<> {
        const fs::path target = current / entry.path().filename();
        std::error_code code;
        if (fs::is_directory(status)) {
            fs::create_directories(target, code);
            if (code) return failure(code);
            return refresh(entry.path(), target, mark_time, kept);
        }
        if (!fs::is_regular_file(status) || is_lock_file(entry.path())) return core::Ok{};
        const fs::file_time_type changed = entry.last_write_time(code);
        if (code) return failure(code);
        // A time equal to the mark counts as already brought over.
        if (changed <= mark_time) return core::Ok{};
        // Under the file's shared lock, so a refresh and a locked change of the file exclude each other.
        auto lock = shared::lock_file(target);
        if (!lock) return core::fail(std::move(lock.error().message));
        (void)fs::status(target, code);
        if (code && !is_not_found(code)) return failure(code);
        if (!code) {
            const fs::file_time_type ours = fs::last_write_time(target, code);
            if (code) return failure(code);
            // The current file was also changed after the mark, so it wins over the previous one
            // and its path is reported to the caller through `kept`.
            if (ours > mark_time) {
                kept.push_back(target);
                return core::Ok{};
            }
        }
        return place(entry.path(), target);
    });
}

core::Status<> settle_with(const fs::path& temporary, const fs::path& current,
                           const std::function<core::Status<>()>& fallback, const Warn& warn,
                           std::chrono::milliseconds pause) {
    constexpr int kAttempts = 20;
    for (int attempt = 1;; ++attempt) {
        std::error_code code;
        // Only a real, empty directory is cleared away, not a link to one. If an entry appears
        // after the check, remove fails on the non-empty directory and nothing is lost.
        if (fs::is_directory(fs::symlink_status(current, code)) && fs::is_empty(current, code)) {
            fs::remove(current, code);
        }
        std::error_code rename_error;
        fs::rename(temporary, current, rename_error);
        if (!rename_error) return synced_directory(current);
        // Entries here mean that another process settled its copy first, so ours is dropped and
        // the call succeeds.
        if (TRY(has_entries(current))) {
            remove_tree(temporary);
            return core::Ok{};
        }
        // The twentieth failed rename, after nineteen pauses, ends the retries. The fallback reads
        // from the temporary copy, so that is removed only afterwards, whatever the result.
        if (attempt == kAttempts) {
            warn(fmt::format("moving {} failed, copying it instead: {}", temporary.native(), rename_error.message()));
            auto copied = fallback();
            remove_tree(temporary);
            return copied;
        }
        std::this_thread::sleep_for(pause);
    }
}

core::Result<Kept> migrate(const fs::path& previous, const fs::path& current, Refresh refresh_flag,
                           const Warn& warn) {
    std::error_code code;
    if (!fs::is_directory(fs::status(previous, code))) return Kept{};
    clean_up(current, warn);

    if (!TRY(has_entries(current))) {
        const fs::path temporary = temporary_beside(current);
        const auto build = [&]() -> core::Status<> {
            // mkdir fails if the name is already taken, so the build never starts inside an
            // existing directory.
            if (::mkdir(temporary.c_str(), 0777) != 0) return failure_from_errno();
            TRY(fill(previous, temporary));
            // The marker goes in before the rename, so a directory moved into place already has
            // it.
            return mark(temporary);
        };
        if (auto built = build(); !built) {
            remove_tree(temporary);
            return core::fail(std::move(built).error());
        }
        TRY(settle_with(temporary, current, [&] { return fill(temporary, current); }, warn));
        return Kept{};
    }

    const fs::path marker = current / kMarker;
    (void)fs::status(marker, code);
    if (is_not_found(code)) {
        // Existing files stay as they are and only absent ones are added. If this fails no marker
        // is written, and the next start takes this branch again.
        TRY(fill(previous, current));
        TRY(mark(current));
        return Kept{};
    }
    if (code) return failure(code);
    const fs::file_time_type mark_time = fs::last_write_time(marker, code);
    if (code) return failure(code);
    if (refresh_flag == Refresh::No) return Kept{};
    // Taken before the walk, so a source file changed during it is newer than the new mark. With a
    // start at 200, a file changed at 205 after its visit is seen by the next refresh.
    const fs::file_time_type started = fs::file_time_type::clock::now();
    Kept kept;
    TRY(refresh(previous, current, mark_time, kept));
    // Reached only when the whole refresh succeeded; after a failure the old mark stays.
    TRY(mark_at(current, started));
    return kept;
}

}  // namespace legacy
