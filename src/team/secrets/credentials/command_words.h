// A command line split into words as the shell would, up to the command's end (a line feed, "|",
// ";", "&&", "<" or ">") and a limit, and the same words read once for every command on a line.
// A line that names a command every few bytes ("az az az …") must not be split again for each
// name: CommandWords hands each name the words that follow it from one reading, and must never
// answer otherwise than a reading of its own would.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// One word of a command line: as written, and without its quotes.
struct CommandWord {
    Span written;
    Span inner;
    bool operator==(const CommandWord&) const = default;
};

bool command_gap(char c);

// The words from `at` to the command's end, no further than `limit`.
std::vector<CommandWord> command_words(std::string_view text, std::size_t at, std::size_t limit);

// The words after each command of a text, read once: a reading that starts where an earlier one
// found a word goes on from that reading's words, and only what the earlier limit decided (a word
// it cut, a quote it did not see closed) is read again. `text` must outlive it.
class CommandWords {
public:
    explicit CommandWords(std::string_view text) : text_(text) {}

    // What command_words(text, at, limit) gives, valid until the next call. Limits that never
    // fall from call to call (as a left-to-right pass gives them) keep every reading.
    std::span<const CommandWord> after(std::size_t at, std::size_t limit);

private:
    // One line of words read from a start: the words whose reading no larger limit can change,
    // and after them, until the next call, the rest up to the last limit.
    struct Reading {
        std::vector<CommandWord> words;
        std::size_t settled = 0;  // how many of the words stay
        std::size_t resume = 0;   // where the reading goes on: past the last word that stays
        std::size_t limit = 0;
        bool ended = false;  // the command's end was found: no limit reads further
        bool live = false;
        std::uint64_t used = 0;
    };

    // The word of `reading` that starts at `at`, or where it would start next.
    bool aligned(const Reading& reading, std::size_t at, std::size_t& first) const;

    std::string_view text_;
    // A reading inside quotes and the one around them take turns on a line ("az 'x az 'x az …"):
    // each keeps its own reading, so neither starts over.
    std::array<Reading, 4> readings_{};
    std::uint64_t clock_ = 0;
};

}  // namespace secrets
