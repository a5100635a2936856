// Where a person token the agent wrote stands in a login's place ("ssh Person-1@idp01",
// "/home/Person-1/", "login Person-1", "mysql -uPerson-1", "--user=Person-1", "konto Person-1"):
// there the person is given back as the login they sign in with, never as a name, so a command or
// path copied into a ticket still works. Reads a few characters on each side of the token and
// never past them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

namespace mask {

// A person token that ends where the caller was asked about: where it starts, and whether it
// stands for the same person as the token being placed.
struct TokenBefore {
    std::size_t start = 0;
    bool same_person = false;
};

// Whether the token in [start, end) of the text stands where a login goes. `token_before` tells
// whether the text ending at an index is a person token (the token before an opening bracket, or
// before a list's comma).
bool login_place(std::u32string_view text, std::size_t start, std::size_t end,
                 const std::function<std::optional<TokenBefore>(std::size_t token_end)>& token_before);

// Whether a login may start at i glued to a command line's one-letter option ("mysql -ujsmith",
// "psql -Ujsmith", "ssh -ljsmith"): a hyphen that starts a word, one ASCII letter, then i. Asked of
// characters inside a word, so it answers from the three characters before i alone.
inline bool after_option_letter(std::u32string_view text, std::size_t i) {
    if (i < 2 || i >= text.size() || text[i - 2] != U'-') return false;
    const char32_t letter = text[i - 1];
    if (!((letter >= U'a' && letter <= U'z') || (letter >= U'A' && letter <= U'Z'))) return false;
    if (i == 2) return true;
    const char32_t before = text[i - 3];
    return before == U' ' || before == U'\t' || before == U'\n' || before == U'\r' || before == 0xA0 ||
           before == U'(' || before == U'[' || before == U'"' || before == U'\'' || before == U'`';
}

}  // namespace mask
