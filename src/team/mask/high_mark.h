// pseudonyms.high (data directory): the highest pseudonym number ever given out in the directory.
// pseudonyms.json alone cannot keep that: deleted or damaged, it takes its numbers with it, and a
// process started afterwards (a restart, or the executable replaced under a running client) would
// number people from 1 again while the agent still holds tokens shown before. The mark lives in a
// file of its own rather than in pseudonyms.lock: the lock file must never be renamed over (a
// waiter on the old one would let two writers in), so it could only be written in place, where a
// torn write loses the mark; this file is replaced whole, by rename, under the same lock.
//
// It only rises. It is read by its largest run of digits, so a damaged mark still keeps whatever
// numbers it shows out of use; a run too long for 64 bits reads as the largest value, never as
// none. A mark that shows no digit at all (empty, or nothing but other bytes) cannot be read, as
// one that is a directory cannot: reading it as no mark would let a process number people from 1
// again while the agent holds tokens shown before. Numbering is then refused until the user
// deletes the file. A mark at the largest value refuses every new number (none is left above it)
// while the numbers pseudonyms.json still gives stand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"
#include "core/shared_file.h"
#include "team/mask/given.h"
#include "team/mask/pseudonyms.h"

namespace mask {

inline constexpr std::string_view kHighMarkName = "pseudonyms.high";
inline constexpr std::string_view kPseudonymsLockName = "pseudonyms.lock";
// Why a mark that exists cannot be read although the file itself can.
inline constexpr std::string_view kNoNumber = "shows no number";
// What the user can do about a mark that refuses numbering: only deleting it lets numbering go on,
// and that is safe only while the numbers the agent holds cannot be given to somebody else.
inline constexpr std::string_view kDeleteMark =
    "Ask the user to delete pseudonyms.high: at once while pseudonyms.json is sound, otherwise only once no "
    "conversation with the agent holds Person-<n> tokens, for example after starting a new one.";

std::filesystem::path high_mark_file(const std::filesystem::path& data_dir);

// The mark the bytes of the file show; none when they show no digit.
std::optional<std::uint64_t> mark_of(std::string_view bytes);

// The mark as written; 0 when there is no file. Any other failure to read it, and a file that
// shows no number, is an error naming the file ("pseudonyms.high: …") and saying what the user
// can do (kDeleteMark): a mark that cannot be read cannot be kept either.
core::Result<std::uint64_t, shared::IoError> read_high_mark(const std::filesystem::path& data_dir);

// With pseudonyms.lock held by the caller, the mark read as `mark`: raised to `number` when it
// stands lower. Returns the mark now in force; an error names the file.
core::Result<std::uint64_t, shared::IoError> keep_high_mark(const std::filesystem::path& data_dir, std::uint64_t mark,
                                                             std::uint64_t number);

// pseudonyms.lock taken; an error names the file.
core::Result<shared::Lock, shared::IoError> lock_pseudonyms(const std::filesystem::path& data_dir);

// Why no number is left, naming the file to mend: a mark at the largest value, with what the user
// can do about it, else pseudonyms.json, whose numbers took the last one.
std::string numbers_used_up(std::uint64_t mark);

// What an edit of pseudonyms.json under the mark does with the content it changed: writes it and
// raises the mark over its numbers, writes it alone, or writes nothing.
enum class MarkedEdit { Raise, Write, Refuse };

// pseudonyms.json edited under its lock with the mark read first, so that `change` numbers above
// it, and raised before the lock is let go, so that no number is shown before the mark covers it.
// `given` learns each mark read or raised. A mark that cannot be read or raised writes nothing;
// every failure comes as "Velmora could not save its pseudonyms: <file>: …", naming the file
// (pseudonyms.lock, pseudonyms.json or pseudonyms.high) that failed.
core::Result<Pseudonyms> edit_under_mark(const std::filesystem::path& data_dir, const Given& given,
                                         const std::function<MarkedEdit(Pseudonyms&, std::uint64_t mark)>& change);

}  // namespace mask
