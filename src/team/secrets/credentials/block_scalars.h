// A YAML block scalar: a key's value written on the lines after an indicator ("|", ">-", "|+2"),
// each more indented than the key. Under a credential's key every line of it is the credential, so
// the reading gives the whole block, never its first line alone.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "team/secrets/regex.h"

namespace secrets {

// Whether [start, end) is a block scalar's indicator ("|", "&gt;-" in HTML) after a key's ":"
// that ends its line.
// Reads the rest of the line only.
bool block_indicator(std::string_view text, std::size_t start, std::size_t end);

// The lines of the block scalar whose indicator stands at [start, end), from its first line's text
// to its last line's end, or nothing when the value there is no indicator ending its line, or no
// line after it is indented past the key's line. Looks back over the key's own line only (at most
// 200 bytes) and reads each line of the block once; a key inside the block is the block's text, so
// a caller that reads on from the block's end reads every line once.
std::optional<Span> block_scalar(std::string_view text, std::size_t start, std::size_t end);

// The words of a block scalar flattened into one line, as a subject carries it ("password: |
// Xk9 zz7 user: admin"): from the first word after the indicator at [start, end) to the last word
// before the next key of the line ("user:"), the line's end or a tag. Nothing when the indicator
// ends its line, no word follows it, or a word on the way holds a bar (a table's line).
//
// One reader serves one pass over one text, which asks it in increasing order: indicators flattened
// into the words of another's line ("password : > x : > x … a|b") find what the words after them are
// in the stretch already read, so every byte of a line is read once, however many indicators it holds.
// The text must outlive the reader.
class FlattenedBlocks {
public:
    explicit FlattenedBlocks(std::string_view text) : text_(text) {}
    std::optional<Span> at(std::size_t start, std::size_t end);

private:
    std::string_view text_;
    // The stretch the last reading went over: its words from `from_` up to `stop_`, where it stopped
    // (a key, the line's end, a tag, or after a word with a bar when `table_`); the last word's end.
    std::size_t from_ = 1;
    std::size_t stop_ = 0;
    std::size_t last_word_end_ = 0;
    bool table_ = false;
};

// The indicator that ends right before the blanks before `at` ("password: >- value"), no further
// back than `floor`: a value that a raw ">" or "|" stands before is a flattened block's first word.
std::optional<Span> indicator_before(std::string_view text, std::size_t at, std::size_t floor);

// A key that opens a block scalar: the key as group k, the indicator as group v, which ends its
// line or, flattened into one line, stands before the block's words. What the key holds is the
// caller's to judge.
const Regex& block_key_regex();

// The key and the indicator of the block key that block_key_regex matched at `match`, told from the
// matched text alone: the search then need not place the pattern's groups, whose wide counted
// repetition makes that pass cost many times the search. Reads the match only.
struct BlockKey {
    Span key;
    Span indicator;
};
BlockKey block_key(std::string_view text, Span match);

// The indicators a block opens with: the triggers the growth audit repeats after a key.
std::vector<std::string_view> block_indicator_triggers();

}  // namespace secrets
