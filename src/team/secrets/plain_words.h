// Whether a word is a plain word of Polish or English, so that a word written after a password
// label is read as part of a sentence ("Hasło: nie działa") and not as the password. The system's
// hunspell dictionaries (pl_PL, en_US) are loaded at the first word asked about and kept for the
// life of the process; only the few words that stand after a label are ever asked.
// Never fails: without a dictionary no word is known, so the guard stays as strict as it was.
// A text may hand in thousands of new words, each of which costs lookups, and a call may read
// thousands of texts: the work of one call is bounded, and a word asked once its budget is spent is
// taken for no plain word, which keeps it masked.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace secrets {

// A word of letters (UTF-8) as written, in lower case, or (all ASCII) with its Polish marks left
// out ("dziala" for "działa").
bool plain_word(std::string_view word);

// Whether a word of ASCII letters in lower case is an English word: a surname that is one ("brown")
// may name a colour or a tool rather than a person.
bool english_word(std::string_view word);

// The stems the dictionaries give a word of letters (UTF-8), in lower case: "podać" for "podała", "zamówienie" and "zamówić" for "zamówienie". A word written without its
// marks ("podala") is stemmed as the first of its marked forms the Polish dictionary knows. None
// for a word no dictionary knows, and for any word once the call's budget is spent. Asked only of
// the word that governs a number, never of every word of a text.
std::vector<std::string> word_stems(std::string_view word);

// Whether any dictionary was found (loads them on first use).
bool has_word_list();

// The dictionary lookups one call may make. Every text the call reads draws on it, so a call that
// reads a thousand tickets costs what one text of their length would, however its words are spread
// over the texts. Words already remembered cost nothing. Never shared between threads.
class WordBudget {
public:
    // Far more than an ordinary call asks: every subject, description and note of a cache of
    // 20 000 tickets, read in one call, asks about 250. Few enough that a call which spends it all
    // waits a fraction of a second (a lookup takes some tens of microseconds).
    static constexpr std::size_t kLookups = 4096;

    explicit WordBudget(std::size_t lookups = kLookups) : left_(lookups) {}

    std::size_t left() const { return left_; }
    void spend(std::size_t lookups) { left_ -= std::min(lookups, left_); }

    // While one lives, the dictionary lookups of this thread are drawn from the budget it was given;
    // one made while another lives draws from the outer one's, so a text read within a call never
    // starts a budget of its own.
    class Spending {
    public:
        explicit Spending(WordBudget& budget);
        ~Spending();
        Spending(const Spending&) = delete;
        Spending& operator=(const Spending&) = delete;

    private:
        bool outer_;
    };

private:
    std::size_t left_;
};

// The dictionary lookups this thread has made, for a test to count work by.
std::size_t lookups_made();

}  // namespace secrets
