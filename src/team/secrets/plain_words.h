// Whether a word is a plain word of Polish or English, so that a word written after a password
// label is read as part of a sentence ("Hasło: nie działa") and not as the password. The system's
// hunspell dictionaries (pl_PL, en_US) are loaded at the first word asked about and kept for the
// life of the process; only the few words that stand after a label are ever asked.
// Never fails: without a dictionary no word is known, so the guard stays as strict as it was.
// A text may hand in thousands of new words, each of which costs lookups: the work of one text is
// bounded, and a word asked once it is spent is taken for no plain word, which keeps it masked.
#pragma once

#include <cstddef>
#include <string_view>

namespace secrets {

// A word of letters (UTF-8) as written, in lower case, or (all ASCII) with its Polish marks left
// out ("dziala" for "działa").
bool plain_word(std::string_view word);

// Whether a word of ASCII letters in lower case is an English word: a surname that is one ("brown")
// may name a colour or a tool rather than a person.
bool english_word(std::string_view word);

// Whether any dictionary was found (loads them on first use).
bool has_word_list();

// While one lives, the dictionary lookups of this thread are drawn from one budget; one made while
// another lives shares the outer one's. Words already remembered cost nothing.
class WordBudget {
public:
    static constexpr std::size_t kLookups = 1024;

    WordBudget();
    ~WordBudget();
    WordBudget(const WordBudget&) = delete;
    WordBudget& operator=(const WordBudget&) = delete;

private:
    bool outer_;
};

// The dictionary lookups this thread has made, for a test to count work by.
std::size_t lookups_made();

}  // namespace secrets
