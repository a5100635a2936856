// The words a ticket search compares: a text cut into words of at least four letters, folded
// (lower case, Polish marks off), a few filler words left out, each paired with its folded Polish
// stem, so that a word also finds its inflected forms. Reads and writes no file; the stemmer's
// dictionary is loaded at the first word that needs it.
#pragma once

#include <compare>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace meetings {

// A folded word and its folded stem; for a word of exactly four letters both are the word.
struct Word {
    std::string word;
    std::string stem;
    auto operator<=>(const Word&) const = default;
};

using Words = std::set<Word>;

// The text lowered, cut at every character that is neither a letter nor a digit (of any script),
// pieces of fewer than four letters and the stop words ("oraz", "team", "with", "from", "przez",
// "zespol", "zespolu", "zespole", compared folded) left out.
Words words(std::string_view text);

// Both texts of every pair, pair by pair in the set's order.
std::vector<std::string> stems(const Words& words);

}  // namespace meetings
