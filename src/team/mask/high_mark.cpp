// Reading and raising the high-water mark of the pseudonym numbers.
#include "team/mask/high_mark.h"

#include <limits>
#include <optional>
#include <string>

#include <fmt/format.h>

namespace mask {

namespace {

// The error is taken by value and only its message changes, so its kind reaches the caller intact.
// Wrapped by refused_by_mark as well, a mark without digits reads "pseudonyms.high: shows no
// number. Ask the user to delete…".
shared::IoError in_file(std::string_view file, shared::IoError error) {
    error.message = fmt::format("{}: {}", file, error.message);
    return error;
}

// A refusal of the mark's, with what the user can do about it.
shared::IoError refused_by_mark(shared::IoError error) {
    error.message = fmt::format("{}. {}", error.message, kDeleteMark);
    return error;
}

}  // namespace

std::filesystem::path high_mark_file(const std::filesystem::path& data_dir) { return data_dir / kHighMarkName; }

std::optional<std::uint64_t> mark_of(std::string_view bytes) { return largest_digit_run(bytes, TooLong::Largest); }

core::Result<std::uint64_t, shared::IoError> read_high_mark(const std::filesystem::path& data_dir) {
    auto bytes = shared::read_file(high_mark_file(data_dir), shared::Links::Refuse);
    if (!bytes) {
        // The kind is tested before any wrapping: a missing file alone counts as mark 0, and every
        // other failure goes up as an error.
        if (bytes.error().kind == shared::IoError::Kind::NotFound) return std::uint64_t{0};
        return core::fail(refused_by_mark(in_file(kHighMarkName, std::move(bytes).error())));
    }
    const std::optional<std::uint64_t> mark = mark_of(*bytes);
    if (!mark) {
        return core::fail(
            refused_by_mark(in_file(kHighMarkName, {shared::IoError::Kind::InvalidData, std::string(kNoNumber)})));
    }
    return *mark;
}

core::Result<std::uint64_t, shared::IoError> keep_high_mark(const std::filesystem::path& data_dir, std::uint64_t mark,
                                                             std::uint64_t number) {
    // Nothing is written unless the number is higher, which keeps the mark from falling: with mark
    // 40, number 37 returns 40 and leaves the file alone, while 41 writes "41" and returns 41.
    // `mark` is not read again here, so it must come from a read under the same lock.
    if (number <= mark) return mark;
    const std::filesystem::path file = high_mark_file(data_dir);
    if (auto replaced = shared::replace(shared::temporary_for(file), file, std::to_string(number) + "\n"); !replaced) {
        return core::fail(in_file(kHighMarkName, std::move(replaced).error()));
    }
    return number;
}

core::Result<shared::Lock, shared::IoError> lock_pseudonyms(const std::filesystem::path& data_dir) {
    auto lock = shared::locked(data_dir, kPseudonymsStem);
    if (!lock) return core::fail(in_file(kPseudonymsLockName, std::move(lock).error()));
    return std::move(lock).value();
}

std::string numbers_used_up(std::uint64_t mark) {
    if (mark == std::numeric_limits<std::uint64_t>::max()) {
        return fmt::format("{}. {}", unsaved(kHighMarkName, kNumbersUsedUp), kDeleteMark);
    }
    // Below the mark, the numbers that leave none free are those pseudonyms.json gives.
    return unsaved(kPseudonymsName, kNumbersUsedUp);
}

// The steps of shared::edit_unless_refused, taken one by one so that each failure names its file.
core::Result<Pseudonyms> edit_under_mark(const std::filesystem::path& data_dir, const Given& given,
                                         const std::function<MarkedEdit(Pseudonyms&, std::uint64_t mark)>& change) {
    // Held in this local until the function returns, so both reads, the change and both writes
    // happen under one lock.
    auto lock = lock_pseudonyms(data_dir);
    if (!lock) return core::fail(unsaved(lock.error().message));
    const std::filesystem::path file = shared::data_file(data_dir, kPseudonymsStem);
    auto read = shared::read_or_reset<Pseudonyms>(file);
    if (!read) return core::fail(unsaved(kPseudonymsName, read.error().message));
    Pseudonyms& content = read->value;
    const auto mark = read_high_mark(data_dir);
    if (!mark) return core::fail(unsaved(mark.error().message));
    // Told before `change` runs, so a change that consults `given` already sees the doubt. If 12
    // was seen given and the mark file is gone, the mark reads 0 and doubt begins here.
    given.marked(*mark);
    const MarkedEdit edit = change(content, *mark);
    // A refusal still returns a success, holding the content as `change` left it but unwritten; a
    // caller that must tell the two apart has to note it inside `change`.
    if (edit == MarkedEdit::Refuse) return std::move(content);
    if (edit == MarkedEdit::Raise) {
        // Raised before the file is written, so that no number is shown before the mark covers it.
        const auto kept = keep_high_mark(data_dir, *mark, highest(content));
        if (!kept) return core::fail(unsaved(kept.error().message));
        given.marked(*kept);
    }
    // If this write fails, a raised mark stays raised: going from 10 to 12, numbers 11 and 12 are
    // skipped by later numbering above the mark, not given twice.
    if (auto written = shared::replace(shared::tmp(data_dir, kPseudonymsStem), file, json::to_file_text(content), read->damaged);
        !written) {
        return core::fail(unsaved(kPseudonymsName, written.error().message));
    }
    return std::move(content);
}

}  // namespace mask
