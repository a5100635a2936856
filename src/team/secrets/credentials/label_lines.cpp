#include "team/secrets/credentials/label_lines.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"
#include "team/secrets/credentials/credential_shape.h"

namespace secrets {
namespace label_line_reading {

// A label is a few words: a longer line is a sentence.
constexpr std::size_t kLabelWords = 8;
// A note in brackets beside it may say more.
constexpr std::size_t kNoteWords = 12;
// No value is shorter, nor longer.
constexpr std::size_t kShortestValue = 6;
constexpr std::size_t kLongestValue = 256;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word of letters alone: "Hasło", "tymczasowe", "API".
bool letters(std::string_view word) {
    const utf8::Chars chars = utf8::decode(word);
    if (chars.empty()) return false;
    for (const char32_t c : chars)
        if (!utf8::alphabetic(c) && c != U'-' && c != U'_') return false;
    return utf8::alphabetic(chars.front());
}

// A word of a note in brackets: of letters, or of letters and digits ("base64", "ed25519"), and
// the comma of a list ("(ed25519, base64)").
bool note_word(std::string_view word) {
    if (word.size() > 1 && word.back() == ',') word.remove_suffix(1);
    return letters(word) || (!word.empty() && utf8::ascii_letter(word.front()) &&
                             std::all_of(word.begin(), word.end(), [](char c) {
                                 return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '-';
                             }));
}

// What a label names: the family of the credential its words name, none when its line is no label.
std::optional<Holds> label(std::string_view line) {
    line = utf8::trimmed(line);
    // A heading of Markdown, emphasis around the label.
    while (!line.empty() && (line.front() == '#' || line.front() == '*' || line.front() == '_')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '*' || line.back() == '_')) line.remove_suffix(1);
    line = utf8::trimmed(line);
    // A label is closed by a colon or written as a heading, capitalised: "the token" opens a sentence.
    const bool colon = !line.empty() && line.back() == ':';
    if (colon) line.remove_suffix(1);
    if (line.empty()) return std::nullopt;
    if (!colon && line.front() >= 'a' && line.front() <= 'z') return std::nullopt;
    std::vector<std::string_view> words;
    bool in_note = false;  // inside "(produkcja)", whose words are the note's
    std::size_t own_words = 0, note_words = 0;
    for (std::size_t p = 0; p < line.size();) {
        while (p < line.size() && blank(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && !blank(line[p])) ++p;
        if (p == start) break;
        std::string_view word = line.substr(start, p - start);
        const bool opens = word.front() == '(';
        // A label's own words are few; a note beside them may say more ("(dwie części, bo tak
        // przyszło w mailu)").
        const bool note = opens || in_note;
        if (++(note ? note_words : own_words) > (note ? kNoteWords : kLabelWords)) return std::nullopt;
        if (opens) {
            if (in_note) return std::nullopt;
            in_note = true;
            word.remove_prefix(1);
        }
        const bool closes = !word.empty() && word.back() == ')';
        if (closes) {
            if (!in_note) return std::nullopt;
            word.remove_suffix(1);
        }
        // A note says how the value is written ("(base64)", "(ed25519, PEM)"): its words may hold digits.
        if (!(in_note ? note_word(word) : letters(word))) return std::nullopt;
        words.push_back(in_note ? std::string_view() : word);
        if (closes) in_note = false;
    }
    if (in_note) return std::nullopt;
    // The word that names the credential, alone or with the word before it ("API key").
    std::optional<Holds> named;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        Holds holds = key_holds(words[i]);
        if (holds == Holds::Key && i > 0 && !words[i - 1].empty()) {
            const Holds pair = key_holds(std::string(words[i - 1]) + "_" + std::string(words[i]));
            if (pair != Holds::Nothing) holds = pair;
        }
        if (holds != Holds::Nothing && !named) named = holds;
    }
    return named;
}

// A label over a password names one by a word the key-word table reads as a password's, written
// out ("Hasło do wifi", "Password", "Passwort"): a short form ("pass", "pwd") is a word of its own
// too ("Boarding Pass"). Nor may it say what is done with the password or where it is ("Reset
// hasła", "Password policy", "Hasło w załączniku"), which would make it about the password, not
// over it.
bool over_a_password(std::string_view line) {
    constexpr std::size_t kWrittenOut = 5;
    bool spelt = false;
    for (std::size_t p = 0; p < line.size();) {
        while (p < line.size() && (blank(line[p]) || line[p] == '(' || line[p] == ')' || line[p] == ':' || line[p] == '#' ||
                                   line[p] == '*'))
            ++p;
        const std::size_t start = p;
        while (p < line.size() && !blank(line[p]) && line[p] != ')' && line[p] != ':' && line[p] != '*') ++p;
        if (p == start) continue;
        const std::string_view word = line.substr(start, p - start);
        if (about_word(word) || place_word(word)) return false;
        for (const std::string& part : key_words(word))
            spelt = spelt || (utf8::characters(part) >= kWrittenOut && key_holds(part) == Holds::Password);
    }
    return spelt;
}

// Under a label that names a password, the line's one word is the password whatever its letters
// ("jesiennylistopad", "quietriverstone"), unless it tells the password's state ("zmienione") or
// answers; a sentence is more than one word or ends with its mark, and fails `letters`.
bool password_in_its_place(std::string_view label_line, std::string_view value) {
    return letters(value) && value_in_its_place(value) && !about_word(value) && !reply_word(value) &&
           over_a_password(label_line);
}

}  // namespace label_line_reading

std::vector<SlotValue> values_under_labels(std::string_view text, const std::vector<Span>& lines) {
    using namespace label_line_reading;
    std::vector<SlotValue> out;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Span next = lines[i + 1];
        // A blank line between parts the label from what follows.
        if (std::count(text.begin() + static_cast<std::ptrdiff_t>(lines[i].end),
                       text.begin() + static_cast<std::ptrdiff_t>(next.start), '\n') > 1)
            continue;
        // The value's line: one word, indented or not.
        std::size_t start = next.start, end = next.end;
        while (start < end && blank(text[start])) ++start;
        while (end > start && blank(text[end - 1])) --end;
        if (end - start < kShortestValue || end - start > kLongestValue) continue;
        const std::string_view value = text.substr(start, end - start);
        if (value.find_first_of(" \t") != std::string_view::npos) continue;
        // A key of its own, a label over more lines, an address: no value.
        if (value.back() == ':' || value.find("://") != std::string_view::npos) continue;
        // The label before the value's shape: a shape may ask the dictionaries, a label never does.
        const Span line = lines[i];
        const std::optional<Holds> holds = label(text.substr(line.start, line.end - line.start));
        if (!holds) continue;
        const std::string_view label_text = text.substr(line.start, line.end - line.start);
        if (!credential(value, Family::Password, Place::Beside, true) &&
            !(*holds == Holds::Password && password_in_its_place(label_text, value)))
            continue;
        if (*holds == Holds::Key && !credential(value, Family::Key, Place::Beside, true)) continue;
        if (stands_for_none(value, label_text, false)) continue;
        out.push_back(SlotValue{Span{start, end}, *holds == Holds::Password});
    }
    return out;
}

}  // namespace secrets
