// Finding people in a text, one position at a time. No regular expressions: the patterns that can
// start at a position come from a hash lookup on the word that starts there, longest first, and the
// first acceptable one wins; e-mails and user ids are read in one forward scan; typos are looked
// for only among names of the same first letter and a length within one.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include "team/mask/forms.h"
#include "team/mask/login_place.h"
#include "team/mask/mask.h"
#include "team/mask/places.h"
#include "team/mask/tables.h"
#include "team/secrets/plain_words.h"
#include "core/utf8.h"

namespace mask {

namespace {

using View = std::u32string_view;

// No name has a word longer than this (the tables take none): a run of letters is read no further,
// so that a text of words run together (an identifier list, a minified file) costs the same per
// character as prose, however long the run.
constexpr std::size_t kLongestWord = kLongestNameWord;

using utf8::ascii_digit;
// Asked of nearly every character of a word: ASCII answered here, without a call.
bool letter_or_digit(char32_t c) { return c < 0x80 ? utf8::ascii_letter(c) || ascii_digit(c) : utf8::alphanumeric(c); }
bool joiner(char32_t c) { return c == U'.' || c == U'_' || c == U'-'; }
bool lowercase_first(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= 0x80 && utf8::lowercase(c)); }
bool capital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= 0x80 && utf8::uppercase(c)); }
bool space_like(char32_t c) { return c == U' ' || c == 0xA0; }
// `key` of one character, ASCII answered here: asked of every word start and every character a
// pattern is compared with.
char32_t key_of(char32_t c) { return c < 0x80 ? (c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c) : key(c); }

// The end of the digits from `at` when they end the token ("ebrown2", "Wiśniewska2"); none when
// there are none or a letter follows them ("Nowak2go" is some other word).
std::optional<std::size_t> digits_ending(View text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && ascii_digit(text[end])) ++end;
    if (end == at || (end < text.size() && letter_or_digit(text[end]))) return std::nullopt;
    return end;
}

// The end of the letters from `at`, up to the next word of a CamelCase token; read at most one
// letter past the longest name word.
std::size_t letters_end(View text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && end - at <= kLongestWord && utf8::alphabetic(text[end]) &&
           (end == at || !camel_word_at(text, end))) {
        ++end;
    }
    return end;
}

// The end of the letters from `at`, none when there are more than any name word has.
std::optional<std::size_t> word_end(View text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && utf8::alphabetic(text[end])) {
        if (end - at == kLongestWord) return std::nullopt;
        ++end;
    }
    return end;
}

// Whether the characters before `end` are `word`.
bool ends_with_at(View text, std::size_t end, View word) {
    return end >= word.size() && text.substr(end - word.size(), word.size()) == word;
}

// Whether the characters at `at` spell `word`, ASCII letters in either case.
bool spelled_at(View text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        char32_t c = text[at + k];
        if (c >= U'A' && c <= U'Z') c = c - U'A' + U'a';
        if (c != static_cast<char32_t>(word[k])) return false;
    }
    return true;
}

// The length of an at sign written out at `at` ("(at)", "[at]", with or without a space to either
// side), or of " at " as a word (`word`); 0 for none.
std::size_t written_at(View text, std::size_t at, bool& word) {
    word = false;
    static constexpr std::array<std::string_view, 4> kForms = {"(at)", "[at]", " (at) ", " [at] "};
    for (const std::string_view form : kForms)
        if (spelled_at(text, at, form)) return form.size();
    if (spelled_at(text, at, " at ")) {
        word = true;
        return 4;
    }
    return 0;
}

// The length of a dot written out at `at` ("(dot)", "[dot]", " dot "), 0 for none.
std::size_t written_dot(View text, std::size_t at) {
    static constexpr std::array<std::string_view, 5> kForms = {"(dot)", "[dot]", " (dot) ", " [dot] ", " dot "};
    for (const std::string_view form : kForms)
        if (spelled_at(text, at, form)) return form.size();
    return 0;
}

// Whether a repository's path follows a host at `at` as an SSH remote writes it
// ("git@gitlab.example.pl:portal/web.git"): a colon, then a path with a "/" or ending in ".git".
// Read no further than a path is long.
bool repository_path_at(View text, std::size_t at) {
    constexpr std::size_t kLongestPath = 256;
    if (at >= text.size() || text[at] != U':') return false;
    std::size_t end = at + 1;
    bool slash = false;
    while (end < text.size() && end - at <= kLongestPath) {
        const char32_t c = text[end];
        if (!(c < 0x80 && (utf8::ascii_letter(c) || ascii_digit(c) || c == U'.' || c == U'_' || c == U'-' || c == U'~' ||
                           c == U'/'))) {
            break;
        }
        slash = slash || c == U'/';
        ++end;
    }
    if (end == at + 1 || (ascii_digit(text[at + 1]) && !slash)) return false;
    return slash || (end - at > 4 && text.substr(end - 4, 4) == U".git");
}

// An e-mail address, also with its at sign and dots written out as people do against harvesters
// ("jan.kowalski(at)firma.pl", "jan at firma dot pl"). An " at " word needs a dot written out too,
// or a sentence would read as an address.
std::optional<Hit> email_at(View text, std::size_t i) {
    const auto local = [](char32_t c) {
        return letter_or_digit(c) || c == U'.' || c == U'_' || c == U'%' || c == U'+' || c == U'-';
    };
    if (i > 0) {
        const char32_t before = text[i - 1];
        if (before == U'.' || before == U'_' || before == U'%' || before == U'+' || before == U'-') return std::nullopt;
    }
    std::size_t at = i;
    while (at < text.size() && local(text[at])) ++at;
    if (at == i || at >= text.size()) return std::nullopt;
    bool at_word = false;
    std::size_t sign = 0;
    if (text[at] == U'@') sign = 1;
    else if (text[at] == U'(' || text[at] == U'[' || text[at] == U' ') sign = written_at(text, at, at_word);
    if (sign == 0) return std::nullopt;
    const std::size_t domain = at + sign;
    std::size_t end = domain;
    std::vector<std::size_t> labels;  // where each label after a dot starts
    bool dot_written = false;
    for (;;) {
        while (end < text.size() && (letter_or_digit(text[end]) || text[end] == U'-' || text[end] == U'.')) {
            if (text[end] == U'.' && end > domain) labels.push_back(end + 1);
            ++end;
        }
        if (end == domain || end >= text.size()) break;
        const std::size_t dot = written_dot(text, end);
        if (dot == 0 || end + dot >= text.size() || !letter_or_digit(text[end + dot])) break;
        end += dot;
        labels.push_back(end);
        dot_written = true;
    }
    while (end > domain && text[end - 1] == U'.') --end;
    while (!labels.empty() && labels.back() >= end) labels.pop_back();
    if (labels.empty() || end - labels.back() < 2) return std::nullopt;
    if (at_word && !dot_written) return std::nullopt;
    if (sign == 1 && repository_path_at(text, end)) return std::nullopt;
    return Hit{Hit::Kind::Email, {}, end - i, false, {}};
}

// Whether a user id may stand at i: after a user page path, "user #" or a user field's "=".
bool id_context(View text, std::size_t i) {
    for (const View path : {View(U"users/"), View(U"people/"), View(U"user#"), View(U"user #")}) {
        if (ends_with_at(text, i, path)) return true;
    }
    if (i == 0 || text[i - 1] != U'=') return false;
    std::size_t end = i - 1;
    if (ends_with_at(text, end, U"[]")) end -= 2;
    if (end > 0 && text[end - 1] == U']') --end;
    for (const View field : {View(U"assigned_to_id"), View(U"user_id"), View(U"author_id"), View(U"watcher_id")}) {
        if (ends_with_at(text, end, field)) return true;
    }
    return false;
}

std::optional<Hit> links_at(View text, std::size_t i) {
    if (!ascii_digit(text[i]) || !id_context(text, i)) return std::nullopt;
    Hit hit{Hit::Kind::Links, {}, 0, false, {}};
    std::size_t at = i;
    while (true) {
        std::size_t end = at;
        std::uint64_t value = 0;
        bool fits = true;
        for (; end < text.size() && ascii_digit(text[end]); ++end) {
            const std::uint64_t digit = text[end] - U'0';
            if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) fits = false;
            value = value * 10 + digit;
        }
        if (!fits || (end < text.size() && (letter_or_digit(text[end]) || text[end] == U'-'))) break;
        hit.runs.push_back(Hit::Run{at - i, end - at, value});
        hit.length = end - i;
        if (end + 1 < text.size() && (text[end] == U'|' || text[end] == U',') && ascii_digit(text[end + 1])) {
            at = end + 1;
            continue;
        }
        break;
    }
    if (hit.runs.empty()) return std::nullopt;
    return hit;
}

// The characters a pattern shares with the text at `at`: exactly, or the text lowercased.
bool pattern_matches(const Pattern& pattern, View text, std::size_t at) {
    if (at + pattern.chars.size() > text.size()) return false;
    if (!pattern.lower) return text.substr(at, pattern.chars.size()) == View(pattern.chars);
    for (std::size_t k = 0; k < pattern.chars.size(); ++k) {
        if (pattern.chars[k] != key_of(text[at + k])) return false;
    }
    return true;
}

// Two lowercase letters side by side on the keyboard.
bool neighbours(char32_t a, char32_t b) {
    static constexpr std::array<std::u32string_view, 3> kRows = {U"qwertyuiop", U"asdfghjkl", U"zxcvbnm"};
    const auto place = [](char32_t c) -> std::optional<std::pair<int, int>> {
        for (int row = 0; row < 3; ++row) {
            const std::size_t column = kRows[row].find(c);
            if (column != std::u32string_view::npos) return std::pair{row, static_cast<int>(column)};
        }
        return std::nullopt;
    };
    const auto pa = place(a);
    const auto pb = place(b);
    if (!pa || !pb) return false;
    if (pa->first == pb->first) return std::abs(pa->second - pb->second) == 1;
    if (std::abs(pa->first - pb->first) != 1) return false;
    const auto& upper = pa->first < pb->first ? *pa : *pb;
    const auto& lower = pa->first < pb->first ? *pb : *pa;
    return upper.second == lower.second || upper.second == lower.second + 1;
}

bool substitution(char32_t t, char32_t c) {
    if (t != c && plain(c) == t) return true;
    const auto o = [](char32_t x) { return x == U'o' || x == U'ó'; };
    if ((c == U'u' && o(t)) || (t == U'u' && o(c))) return true;
    return plain(t) == t && plain(c) == c && neighbours(t, c);
}

// Whether the word w (lowercase) is the name n with one typing error of the kind its length tells.
bool one_typo(View w, View n) {
    const std::size_t length = w.size();
    std::size_t j = 0;
    while (j < w.size() && j < n.size() && w[j] == n[j]) ++j;
    if (n.size() == length) {
        if (j + 2 < length && w[j] == n[j + 1] && w[j + 1] == n[j] && w.substr(j + 2) == n.substr(j + 2)) return true;
        return j + 1 < length && w.substr(j + 1) == n.substr(j + 1) && substitution(w[j], n[j]);
    }
    if (n.size() + 1 == length) {
        if (j + 1 >= length || w.substr(j + 1) != n.substr(j)) return false;
        const char32_t x = w[j];
        const bool before = j > 0 && (w[j - 1] == x || neighbours(w[j - 1], x));
        const bool after = w[j + 1] == x || neighbours(w[j + 1], x);
        return before || after;
    }
    if (n.size() == length + 1) return j < length && w.substr(j) == n.substr(j + 1);
    return false;
}


// Whether the characters at `at` are an ordinary word of the language, which a pattern that yields
// gives way to; asked only once it has matched. A folded nickname is no ordinary word when only
// its own form is ("jaska" of "jaśka", a bean), the plain-word test putting the marks back.
bool ordinary_word_at(const Tables& tables, View text, std::size_t at, std::size_t length) {
    const View word = text.substr(at, length);
    if (!secrets::plain_word(utf8::encode(word))) return false;
    const auto unfolded = tables.unfolded.find(word);
    return unfolded == tables.unfolded.end() || !secrets::plain_word(utf8::encode(unfolded->second));
}

// Whether a word at `at` may be capitalised by its place alone: it starts the text, a line, a
// sentence, a list item or a table cell, or follows a label's colon. Read back over a few spaces,
// bullets and opening quotes, no further.
bool capital_by_place(View text, std::size_t at) {
    constexpr std::size_t kLookBack = 8;
    constexpr std::u32string_view kBefore = U" \t\u00A0-*\u2022\u2013#\"'([\u201E\u201C\u00AB";
    std::size_t p = at;
    while (p > 0 && at - p < kLookBack && kBefore.find(text[p - 1]) != std::u32string_view::npos) --p;
    if (p == 0) return true;
    if (at - p >= kLookBack) return false;
    const char32_t before = text[p - 1];
    if (std::u32string_view(U"\n\r.!?:|>\u2026").find(before) != std::u32string_view::npos) return true;
    // A numbered item: "1)", "a)".
    return before == U')' && p >= 2 && letter_or_digit(text[p - 2]) && (p == 2 || !letter_or_digit(text[p - 3]));
}


// The run of letters of a text at i, lowercase in `scratch`, and where the first further word of a
// CamelCase token starts inside it (`camel`, the run's end when none does). One pass, ASCII
// without a lookup: it is read at every word start of every text. A run longer than the scratch
// is read only one character past it (`cut`): no name word is that long.
struct Run {
    std::size_t end = 0;
    std::size_t camel = 0;
    View lower;        // empty when the run is longer than the scratch
    bool cut = false;  // the run goes on past `end`
};

Run letters_at(View text, std::size_t i, std::array<char32_t, kLongestWord>& scratch) {
    Run run{i, 0, {}};
    bool camel_found = false;
    bool small_before = false;
    for (; run.end < text.size(); ++run.end) {
        if (run.end - i > scratch.size()) {
            run.cut = true;
            break;
        }
        const char32_t c = text[run.end];
        bool small = false;
        bool big = false;
        char32_t lower = c;
        if (c < 0x80) {
            small = c >= U'a' && c <= U'z';
            big = c >= U'A' && c <= U'Z';
            if (!small && !big) break;
            if (big) lower = c + (U'a' - U'A');
        } else {
            if (!utf8::alphabetic(c)) break;
            small = utf8::lowercase(c);
            big = !small && utf8::uppercase(c);
            lower = key(c);
        }
        if (!camel_found && big && small_before && run.end - i >= 2) {
            camel_found = true;
            run.camel = run.end;
        }
        small_before = small;
        const std::size_t at = run.end - i;
        if (at < scratch.size()) scratch[at] = lower;
    }
    if (!camel_found) run.camel = run.end;
    if (run.end - i <= scratch.size()) run.lower = View(scratch.data(), run.end - i);
    return run;
}

// The characters lowercased, and with `PolishLetters` also without their diacritics, in `scratch`
// when they are few.
enum class Fold { Case, PolishLetters };
View lowered_into(View text, std::array<char32_t, kLongestWord>& scratch, Chars& spill, Fold fold = Fold::Case) {
    // No ASCII letter has a mark to lose.
    const auto map = [fold](char32_t c) {
        if (c < 0x80) return key_of(c);
        return fold == Fold::Case ? key(c) : plain(key(c));
    };
    char32_t* out = scratch.data();
    if (text.size() > scratch.size()) {
        spill.resize(text.size());
        out = spill.data();
    }
    for (std::size_t k = 0; k < text.size(); ++k) out[k] = map(text[k]);
    return View(out, text.size());
}

}  // namespace

std::optional<Hit> Mask::surname_at(View text, std::size_t a, const std::vector<Id>& candidates) const {
    const std::optional<std::size_t> word = word_end(text, a);
    if (!word || *word == a) return std::nullopt;
    const std::size_t end = *word;
    if (end < text.size()) {
        const char32_t after = text[end];
        if (ascii_digit(after) || utf8::numeric(after)) return std::nullopt;
        if (joiner(after) && end + 1 < text.size() && letter_or_digit(text[end + 1])) return std::nullopt;
    }
    const Chars lower = key(text.substr(a, end - a));
    Hit hit{Hit::Kind::Name, {}, end - a, false, {}};
    for (const Id id : candidates) {
        const auto set = tables_->surnames.find(id);
        if (set != tables_->surnames.end() && set->second.contains(lower)) add_id(hit.ids, id);
    }
    if (hit.ids.empty()) return std::nullopt;
    return hit;
}

std::optional<Hit> Mask::typo(View text, std::size_t i) const {
    if (i >= text.size()) return std::nullopt;
    const char32_t first = text[i];
    if (!((first >= U'A' && first <= U'Z') || (first >= 0xC0 && utf8::uppercase(first)))) return std::nullopt;
    const std::optional<std::size_t> word = word_end(text, i);
    if (!word) return std::nullopt;
    const std::size_t end = *word;
    const std::size_t length = end - i;
    if (length < 5) return std::nullopt;
    if (end < text.size() && (ascii_digit(text[end]) || utf8::numeric(text[end]))) return std::nullopt;
    const std::vector<Typo>* lists[3] = {};
    bool any = false;
    for (std::size_t k = 0; k < 3; ++k) {
        const auto entries = tables_->typos.find(PairKey(first, length - 1 + k));
        if (entries != tables_->typos.end()) lists[k] = &entries->second;
        any = any || lists[k] != nullptr;
    }
    if (!any) return std::nullopt;
    const Chars lower = key(text.substr(i, length));
    // An everyday word's form ("Marka", a brand's) is that word, not a name misspelt ("Maria").
    if (everyday_form(lower)) return std::nullopt;
    std::vector<Id> ids;
    for (const std::vector<Typo>* list : lists) {
        if (list == nullptr) continue;
        for (const Typo& entry : *list) {
            if (!one_typo(lower, entry.chars)) continue;
            for (const Id id : entry.ids) add_id(ids, id);
        }
    }
    if (ids.empty() || tables_->no_typo.contains(Chars(text.substr(i, length)))) return std::nullopt;
    return Hit{Hit::Kind::Name, std::move(ids), length, false, {}};
}

namespace {

// Whether a name pattern may stand inside a CamelCase token, at either end of one of its words:
// a name as written, of three characters or more, in small letters but perhaps the first.
bool camel_name(const Pattern& pattern) {
    return !pattern.lower && pattern.chars.size() >= 3 && lowercase_first(pattern.chars.back());
}

// Whether digits right after the pattern still leave it the person's (an account "ebrown2", a file
// "Wiśniewska2"): a login, or a name of four characters or more, or of three not in capitals. A
// short word in capitals joined to digits is as often a code ("JAN2024").
bool digits_may_follow(const Pattern& pattern) {
    if (!utf8::alphabetic(pattern.chars.back())) return false;
    return pattern.lower || pattern.chars.size() >= 4 || (pattern.chars.size() == 3 && lowercase_first(pattern.chars[1]));
}

// Whether the text's word at `start`, which the pattern matched, is an ordinary word capitalised
// by its place: a nickname's form folded to ASCII that is a plain word in small letters ("Kasie
// fiskalne", "Kaski ochronne: 12 sztuk") is that word at the start of a sentence or an item, as it
// is anywhere in small letters, unless a surname of the person follows it or it calls the person.
bool capitalised_by_place(const Mask& mask, const Pattern& pattern, View text, std::size_t start) {
    const View chars = pattern.chars;
    // In capitals ("KASKI BHP") the place tells nothing: the plain word is read wherever it stands.
    const bool capitals = chars.size() >= 4 && std::all_of(chars.begin(), chars.end(), capital);
    if (pattern.lower || pattern.mention || chars.size() < 2 || !capital(chars[0]) ||
        !(lowercase_first(chars[1]) || capitals)) {
        return false;
    }
    if (!capitals && !capital_by_place(text, start)) return false;
    const Chars lower = key(chars);
    // A form that is an everyday word ("Mają Państwo rację", "Marka: Bosch") is that word where its
    // place capitalises it; otherwise only a nickname's folded form has a form with Polish letters
    // to give way to.
    if (!everyday_form(lower)) {
        if (!mask.tables().unfolded.contains(lower)) return false;
        if (!ordinary_word_at(mask.tables(), lower, 0, lower.size())) return false;
    }
    std::size_t next = start + chars.size();
    // A vocative's "-o" or "-u" before a comma or "!" addresses the person ("Kasko, zerknij").
    const bool vocative = lower.back() == U'o' || lower.back() == U'u';
    if (vocative && next < text.size() && (text[next] == U',' || text[next] == U'!')) return false;
    while (next < text.size() && space_like(text[next])) ++next;
    return next == start + chars.size() || next >= text.size() || !mask.surname_at(text, next, pattern.ids);
}

// Whether the word at `start` is a month's name in the genitive after a day's number: "3 Maja",
// "1 maja" is a date, whoever on the team bears the name. Reads back over one number only.
bool month_after_day(View text, std::size_t start, std::size_t length) {
    static constexpr std::u32string_view kMonths[] = {U"stycznia", U"lutego",   U"marca",     U"kwietnia",
                                                      U"maja",     U"czerwca",  U"lipca",     U"sierpnia",
                                                      U"września", U"października", U"listopada", U"grudnia"};
    const Chars lower = key(text.substr(start, length));
    if (std::find(std::begin(kMonths), std::end(kMonths), View(lower)) == std::end(kMonths)) return false;
    std::size_t p = start;
    while (p > 0 && space_like(text[p - 1])) --p;
    if (p == start) return false;
    std::size_t digits = 0;
    while (p > 0 && ascii_digit(text[p - 1]) && digits < 3) {
        --p;
        ++digits;
    }
    return (digits == 1 || digits == 2) && (p == 0 || !letter_or_digit(text[p - 1]));
}

// Whether the word at `start`, a first name's form that is also an everyday noun ("Marka", a
// brand's genitive), stands as the object of a noun before it that takes one: "pole Marka", "lista
// marek", "słownik Marki". There it is the brand, the field or the entry, not the person. Reads
// back over one word only.
bool object_of_noun(const Pattern& pattern, View text, std::size_t start) {
    static constexpr std::u32string_view kGoverning[] = {
        U"pole",     U"pola",      U"polu",     U"lista",     U"listy",    U"liście",    U"listę",   U"słownik",
        U"słownika", U"słowniku",  U"kolumna",  U"kolumny",   U"kolumnie", U"nazwa",     U"nazwy",   U"nazwę",
        U"logo",     U"filtr",     U"filtra",   U"filtrze",   U"katalog",  U"katalogu",  U"wybór",   U"wyboru",
        U"kategoria", U"kategorii", U"strona",  U"strony",    U"stronie",  U"opis",      U"opisu",   U"kod",
        U"kodu",     U"zmiana",    U"zmiany",   U"edycja",    U"edycji",   U"dodanie",   U"usunięcie", U"produkty",
        U"produktów", U"model",    U"modelu",   U"symbol",    U"symbolu",  U"wartość",   U"wartości", U"tabela",
        U"tabeli",   U"sekcja",    U"sekcji",   U"menu",      U"rejestr",  U"rejestru",  U"indeks",  U"indeksu"};
    if (pattern.mention || !everyday_form(key(View(pattern.chars)))) return false;
    std::size_t p = start;
    while (p > 0 && start - p < 3 && space_like(text[p - 1])) --p;
    if (p == start) return false;
    const std::size_t end = p;
    while (p > 0 && end - p < 16 && utf8::alphabetic(text[p - 1])) --p;
    if (p == end || (p > 0 && letter_or_digit(text[p - 1]))) return false;
    const Chars word = key(text.substr(p, end - p));
    return std::find(std::begin(kGoverning), std::end(kGoverning), View(word)) != std::end(kGoverning);
}

// Whether the pattern is no surname of anybody: a first name, a nickname, one of their forms.
bool no_surname(const Mask& mask, const Pattern& pattern) {
    return !mask.tables().surname_words.contains(key(View(pattern.chars)));
}

// The pattern step of find_one: the first acceptable pattern of the candidates, which start at
// `start` (i, or just after the "@" of a mention at i). Inside a CamelCase token (`camel`) only
// a capitalised name may start.
template <class Candidates>
std::optional<Hit> first_pattern(const Mask& mask, View text, std::size_t i, std::size_t start, bool at_sign,
                                 bool camel, Candidates&& candidates) {
    std::optional<Hit> out;
    candidates([&](const Pattern& pattern) {
        if (pattern.mention != at_sign) return false;
        const std::size_t end = start + pattern.chars.size();
        if (!pattern_matches(pattern, text, start)) return false;
        if (camel && !(camel_name(pattern) && capital(pattern.chars[0]))) return false;
        // Where the hit ends: at the pattern, or past digits that end the token with it.
        std::size_t stop = end;
        if (end < text.size() && letter_or_digit(text[end])) {
            if (ascii_digit(text[end]) && digits_may_follow(pattern)) {
                const std::optional<std::size_t> digits = digits_ending(text, end);
                if (!digits) return false;
                stop = *digits;
            } else if (!(camel_name(pattern) && camel_word_at(text, end))) {
                return false;
            } else if (!camel && no_surname(mask, pattern)) {
                // At the head of a CamelCase token a first name starts a product's name ("MariaDB",
                // "AliExpress"); a surname there is still the person's ("NowakReport").
                return false;
            }
        }
        const bool joined_after = stop == end && end + 1 < text.size() && joiner(text[end]) && letter_or_digit(text[end + 1]);
        std::optional<Hit> surname;
        if (!pattern.lower && joined_after) surname = mask.surname_at(text, end + 1, pattern.ids);
        const bool lower_first = lowercase_first(pattern.chars[0]);
        // A login followed by a joiner and more is an account of its own (kwisniewska_adm,
        // pzielinski-test): the person's all the same, the suffix kept as written.
        if (!surname && joined_after && !pattern.lower && lower_first) return false;
        if (!pattern.lower && lower_first && start >= 2 && joiner(text[start - 1]) && letter_or_digit(text[start - 2])) {
            return false;
        }
        if (pattern.yields && !surname && ordinary_word_at(mask.tables(), text, start, pattern.chars.size())) return false;
        if (!surname && capitalised_by_place(mask, pattern, text, start)) return false;
        if (!surname && object_of_noun(pattern, text, start)) return false;
        if (!surname && month_after_day(text, start, pattern.chars.size())) return false;
        if (surname) {
            out = Hit{Hit::Kind::Name, surname->ids, end - i + 1 + surname->length, false, {}};
        } else {
            out = Hit{Hit::Kind::Name, pattern.ids, stop - i, pattern.mention, {}};
        }
        return true;
    });
    return out;
}

// Intersection of two id lists, in the order of the first.
std::vector<Id> shared_ids(const std::vector<Id>& first, const std::vector<Id>& second) {
    std::vector<Id> out;
    for (const Id id : first) {
        if (std::find(second.begin(), second.end(), id) != second.end()) add_id(out, id);
    }
    return out;
}

// Two words of one name joined into one token, as systems write people: by ".", "_" or "-" or as
// the words of a CamelCase token, a first name and a surname in either order, or an initial and a
// surname ("katarzyna.wisniewska", "wisniewska_katarzyna", "k.wisniewska", "KatarzynaWisniewska"),
// in any case and with or without Polish letters, perhaps followed by digits. Both words must
// belong to one person; either alone stays what it is.
std::optional<Hit> joined_at(const Tables& tables, View text, std::size_t i, std::size_t first_end) {
    std::size_t second = first_end;
    if (first_end >= text.size()) return std::nullopt;
    if (!camel_word_at(text, first_end)) {
        if (first_end + 1 >= text.size() || !joiner(text[first_end]) || !utf8::alphabetic(text[first_end + 1])) {
            return std::nullopt;
        }
        second = first_end + 1;
    }
    const auto folded = [](View word, std::array<char32_t, kLongestWord>& scratch, Chars& spill) {
        return lowered_into(word, scratch, spill, Fold::PolishLetters);
    };
    const auto ids_of = [](const CharsMap<std::vector<Id>>& table, View word) -> const std::vector<Id>* {
        const auto found = table.find(word);
        return found == table.end() ? nullptr : &found->second;
    };
    const std::size_t first_length = first_end - i;
    std::array<char32_t, kLongestWord> first_scratch;
    Chars first_spill;
    const View a = folded(text.substr(i, first_length), first_scratch, first_spill);
    // Most joined words are no name: the first word decides before the second is read.
    const std::vector<Id>* a_given = first_length > 1 ? ids_of(tables.given_words, a) : nullptr;
    const std::vector<Id>* a_surname = first_length > 1 ? ids_of(tables.surname_words, a) : nullptr;
    if (first_length > 1 && !a_given && !a_surname) return std::nullopt;

    const std::size_t second_end = letters_end(text, second);
    std::size_t stop = second_end;
    if (second_end < text.size() && ascii_digit(text[second_end])) {
        const std::optional<std::size_t> digits = digits_ending(text, second_end);
        if (!digits) return std::nullopt;
        stop = *digits;
    }
    const std::size_t second_length = second_end - second;
    if (first_length == 1 && second_length == 1) return std::nullopt;
    std::array<char32_t, kLongestWord> second_scratch;
    Chars second_spill;
    const View b = folded(text.substr(second, second_length), second_scratch, second_spill);

    std::vector<Id> ids;
    const auto both = [&](const std::vector<Id>* xs, const CharsMap<std::vector<Id>>& other) {
        const std::vector<Id>* ys = xs ? ids_of(other, b) : nullptr;
        if (ys) {
            for (const Id id : shared_ids(*xs, *ys)) add_id(ids, id);
        }
    };
    // An initial beside the other name of a team member: of the first name beside the surname
    // ("k.wisniewska", "wisniewska_k"), or of the surname beside the first name ("pawel.z").
    const auto initial = [&](char32_t letter, const std::vector<Id>* candidates,
                             const std::unordered_map<Id, std::vector<char32_t>>& initials) {
        if (!candidates) return;
        for (const Id id : *candidates) {
            const auto letters = initials.find(id);
            if (letters == initials.end()) continue;
            if (std::find(letters->second.begin(), letters->second.end(), letter) != letters->second.end()) add_id(ids, id);
        }
    };
    if (first_length == 1) {
        initial(a[0], ids_of(tables.surname_words, b), tables.initials);
    } else if (second_length == 1) {
        initial(b[0], a_surname, tables.initials);
        initial(b[0], a_given, tables.surname_initials);
    } else {
        both(a_given, tables.surname_words);
        both(a_surname, tables.given_words);
    }
    if (ids.empty()) return std::nullopt;
    return Hit{Hit::Kind::Name, std::move(ids), stop - i, false, {}};
}

// Whether a hit may start with the character: a letter or digit, a character an e-mail's local
// part or a mention starts with, or one some pattern starts with. Spaces and most punctuation,
// a sixth of every text, are passed over without a lookup.
bool may_start(const Tables& tables, char32_t c) {
    if (c < 0x80) {
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return true;
        if (c == U'.' || c == U'_' || c == U'%' || c == U'+' || c == U'-' || c == U'@') return true;
    } else if (letter_or_digit(c)) {
        return true;
    }
    return std::binary_search(tables.marks_first.begin(), tables.marks_first.end(), c);
}

// What a bucket that is not there holds.
const std::vector<Pattern> kNoPatterns;

// Whether patterns start with the two ASCII characters (lowercase).
bool ascii_bucket(const Tables& tables, char32_t first, char32_t second) {
    const std::size_t bit = first * 128 + second;
    return (tables.ascii_buckets[bit / 64] >> (bit % 64) & 1) != 0;
}

// The patterns that start with the two characters (lowercase), none when there are none.
const std::vector<Pattern>* bucket_of(const Tables& tables, char32_t first, char32_t second) {
    if (first < 0x80 && second < 0x80 && !ascii_bucket(tables, first, second)) return nullptr;
    const auto found = tables.patterns.find(PairKey(first, second));
    return found == tables.patterns.end() ? nullptr : &found->second;
}

// A login glued to a command line's one-letter option ("mysql -ujsmith", "psql -Ujsmith:pw"): the
// run of a login's characters at i is somebody's login, as a whole, or before a joiner and a
// suffix ("-ujsmith_adm") or before digits, which the hit takes as the matcher's logins do
// ("-ujsmith2"). Longest first; read no further than a name's word.
std::optional<Hit> option_login_at(const Tables& tables, View text, std::size_t i) {
    if (tables.option_logins.empty() || !after_option_letter(text, i)) return std::nullopt;
    const auto login_character = [](char32_t c) { return letter_or_digit(c) || joiner(c); };
    std::array<char32_t, kLongestWord> scratch;
    std::size_t end = i;
    for (; end < text.size() && login_character(text[end]); ++end) {
        if (end - i == scratch.size()) return std::nullopt;
        scratch[end - i] = key_of(text[end]);
    }
    const std::size_t run = end - i;
    for (std::size_t length = run; length >= 2; --length) {
        const bool whole = length == run;
        const bool before_joiner = !whole && joiner(scratch[length]) && !joiner(scratch[length - 1]);
        const bool before_digits = !whole && ascii_digit(scratch[length]) && !ascii_digit(scratch[length - 1]);
        if (!whole && !before_joiner && !before_digits) continue;
        const auto found = tables.option_logins.find(View(scratch.data(), length));
        if (found == tables.option_logins.end()) continue;
        std::size_t stop = length;
        if (before_digits) {
            while (stop < run && ascii_digit(scratch[stop])) ++stop;
            if (stop < run && !joiner(scratch[stop])) continue;
        }
        return Hit{Hit::Kind::Name, found->second, stop, false, {}};
    }
    return std::nullopt;
}

std::optional<Hit> find_one_with(const Mask& mask, View text, std::size_t i, bool indexed) {
    if (i >= text.size() || !may_start(mask.tables(), text[i])) return std::nullopt;
    // Inside a word only a name that starts a word of a CamelCase token ("umowaNowak"), or a
    // login glued to an option.
    const bool camel = i > 0 && letter_or_digit(text[i - 1]);
    if (camel && !camel_word_at(text, i)) return option_login_at(mask.tables(), text, i);
    if (!camel) {
        if (auto email = email_at(text, i)) return email;
        if (auto links = links_at(text, i)) return links;
    }
    // A mention is a login right after "@", the "@" included; nothing else starts with "@".
    const bool at_sign = text[i] == U'@';
    const std::size_t start = at_sign ? i + 1 : i;
    if (start + 1 >= text.size()) return camel ? std::nullopt : mask.typo(text, i);
    const char32_t first = key_of(text[start]);
    const char32_t second = key_of(text[start + 1]);
    // For two ASCII characters a bit tells whether a bucket exists, and the bucket is looked up
    // only once some pattern's first word is the text's: most word starts never hash.
    const bool ascii_pair = first < 0x80 && second < 0x80;
    const std::vector<Pattern>* bucket = ascii_pair ? nullptr : bucket_of(mask.tables(), first, second);
    const bool has_bucket = ascii_pair ? ascii_bucket(mask.tables(), first, second) : bucket != nullptr;
    // Without patterns that start so, only an initial may begin a joined name ("k.wisniewska"):
    // the word is not read at all.
    const bool initial = !camel && !at_sign && joiner(text[start + 1]) && utf8::alphabetic(text[start]);
    if (!has_bucket && !initial) return camel ? std::nullopt : mask.typo(text, i);
    std::array<char32_t, kLongestWord> scratch;
    const Run run = letters_at(text, start, scratch);
    std::optional<Hit> hit;
    if (has_bucket) {
        const auto list = [&]() -> const std::vector<Pattern>& {
            if (bucket == nullptr) bucket = bucket_of(mask.tables(), first, second);
            return bucket != nullptr ? *bucket : kNoPatterns;
        };
        Chars spill;
        View word;
        // A cut run's letters are lowercase in the scratch as far as any name word reaches.
        if (indexed) word = run.cut ? View(scratch.data(), scratch.size()) : run.lower;
        if (word.size() >= 2) {
            // A pattern's first word is the text's, or inside a CamelCase token the part of it
            // up to the start of one of its further words.
            const std::vector<std::uint32_t>* positions = nullptr;
            std::vector<std::uint32_t> merged;
            const auto look_up = [&](std::size_t length) {
                if (length < 2) return;
                const std::size_t bit = word_filter_bit(word.substr(0, length));
                if ((mask.tables().by_word_filter[bit / 64] >> (bit % 64) & 1) == 0) return;
                const auto found = mask.tables().by_word.find(word.substr(0, length));
                if (found == mask.tables().by_word.end()) return;
                if (positions == nullptr && merged.empty()) {
                    positions = &found->second;
                    return;
                }
                if (positions != nullptr) merged = *positions;
                positions = nullptr;
                merged.insert(merged.end(), found->second.begin(), found->second.end());
            };
            for (std::size_t at = run.camel; at < run.end && at - start <= word.size(); ++at) {
                if (camel_word_at(text, at)) look_up(at - start);
            }
            if (!run.cut) look_up(word.size());
            if (!merged.empty()) {
                std::sort(merged.begin(), merged.end());
                merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
                positions = &merged;
            }
            if (positions != nullptr) {
                const std::vector<Pattern>& patterns = list();
                hit = first_pattern(mask, text, i, start, at_sign, camel, [&](auto&& each) {
                    for (const std::uint32_t at : *positions) {
                        if (at < patterns.size() && each(patterns[at])) return;
                    }
                });
            }
        } else {
            hit = first_pattern(mask, text, i, start, at_sign, camel, [&](auto&& each) {
                for (const Pattern& pattern : list()) {
                    if (each(pattern)) return;
                }
            });
        }
    }
    if (camel) return hit;
    const bool joined = run.camel < run.end ||
                        (run.end + 1 < text.size() && joiner(text[run.end]) && utf8::alphabetic(text[run.end + 1]));
    if (!at_sign && joined && run.end > start && !mask.tables().given_words.empty()) {
        if (std::optional<Hit> name = joined_at(mask.tables(), text, i, run.camel); name && (!hit || name->length >= hit->length)) {
            return name;
        }
    }
    if (hit) return hit;
    return mask.typo(text, i);
}

}  // namespace

std::optional<Hit> Mask::find_one(View text, std::size_t i) const { return find_one_with(*this, text, i, true); }

std::optional<Hit> Mask::find_one_unindexed(View text, std::size_t i) const {
    return find_one_with(*this, text, i, false);
}

namespace {

// Whether the hit [i, i + length) is a first name alone, and the word at `next` (after one blank)
// a surname nobody of the tables bears: a capitalised word of letters that is no plain word.
bool stranger_surname(const Tables& tables, View text, std::size_t i, std::size_t length, std::size_t next) {
    constexpr std::size_t kLongestSurname = 32;
    if (next != i + length + 1 || text[i + length] != U' ' || length < 3) return false;
    const View first = text.substr(i, length);
    if (!capital(first[0]) || !std::all_of(first.begin() + 1, first.end(), lowercase_first)) return false;
    const Chars first_key = key(first);
    if (!tables.given_words.contains(first_key) || tables.surname_words.contains(first_key)) return false;
    std::size_t end = next;
    while (end < text.size() && end - next <= kLongestSurname && letter_or_digit(text[end])) ++end;
    const View word = text.substr(next, end - next);
    if (word.size() < 3 || word.size() > kLongestSurname || !capital(word[0])) return false;
    if (!std::all_of(word.begin() + 1, word.end(), lowercase_first)) return false;
    const Chars lower = key(word);
    if (tables.given_words.contains(lower) || tables.surname_words.contains(lower) || tables.surname_words.contains(plain(lower)))
        return false;
    return !secrets::plain_word(utf8::encode(lower));
}

// find_at before the words around a name are asked whether it names a person.
std::optional<Hit> found_at(const Mask& mask, View text, std::size_t i) {
    std::optional<Hit> first = mask.find_one(text, i);
    if (first && (first->kind != Hit::Kind::Name || first->mention)) return first;
    const auto spaces_from = [&](std::size_t at) {
        std::size_t s = 0;
        while (at + s < text.size() && space_like(text[at + s])) ++s;
        return s;
    };
    if (first) {
        const std::size_t after = i + first->length;
        const std::size_t s = spaces_from(after);
        if (s > 0 && after + s < text.size()) {
            const std::optional<Hit> second = mask.find_one(text, after + s);
            if (second && second->kind == Hit::Kind::Name && !second->mention) {
                std::vector<Id> shared;
                for (const Id id : first->ids) {
                    if (std::find(second->ids.begin(), second->ids.end(), id) != second->ids.end()) shared.push_back(id);
                }
                if (!shared.empty()) {
                    return Hit{Hit::Kind::Name, std::move(shared), first->length + s + second->length, false, {}};
                }
            }
            if (auto surname = mask.surname_at(text, after + s, first->ids)) {
                return Hit{Hit::Kind::Name, std::move(surname->ids), first->length + s + surname->length, false, {}};
            }
            // A first name followed by a surname that is none of the person's is a stranger who
            // shares it ("Tomasz Regdos").
            if (stranger_surname(mask.tables(), text, i, first->length, after + s)) return std::nullopt;
            // The first name of somebody off the team after that person's surname, as lists put
            // it ("Wójcik Marek").
            const std::optional<std::size_t> word = word_end(text, after + s);
            if (word && *word > after + s && (*word == text.size() || !letter_or_digit(text[*word]))) {
                const auto given = mask.tables().given.find(text.substr(after + s, *word - after - s));
                if (given != mask.tables().given.end()) {
                    std::vector<Id> shared;
                    for (const Id id : first->ids) {
                        if (std::find(given->second.begin(), given->second.end(), id) != given->second.end()) shared.push_back(id);
                    }
                    if (!shared.empty()) return Hit{Hit::Kind::Name, std::move(shared), *word - i, false, {}};
                }
            }
        }
    }
    // The first name of somebody off the team, right before that person's masked surname.
    const CharsMap<std::vector<Id>>& given = mask.tables().given;
    const std::vector<char32_t>& given_first = mask.tables().given_first;
    if (given.empty() || i >= text.size() || (i > 0 && letter_or_digit(text[i - 1]))) return first;
    if (!std::binary_search(given_first.begin(), given_first.end(), text[i])) return first;
    const std::optional<std::size_t> word = word_end(text, i);
    if (!word || *word == i) return first;
    const std::size_t end = *word;
    const std::size_t s = spaces_from(end);
    if (s == 0 || end + s >= text.size()) return first;
    const auto ids = given.find(text.substr(i, end - i));
    if (ids == given.end()) return first;
    const std::optional<Hit> second = mask.find_one(text, end + s);
    if (!second || second->kind != Hit::Kind::Name || second->mention) return first;
    std::vector<Id> shared;
    for (const Id id : second->ids) {
        if (std::find(ids->second.begin(), ids->second.end(), id) != ids->second.end()) shared.push_back(id);
    }
    const std::size_t length = end - i + s + second->length;
    // Only where it reaches further than what was found at i.
    if (shared.empty() || (first && first->length >= length)) return first;
    return Hit{Hit::Kind::Name, std::move(shared), length, false, {}};
}

}  // namespace

std::optional<Hit> Mask::find_at(View text, std::size_t i) const {
    std::optional<Hit> hit = found_at(*this, text, i);
    // A name's word alone, where the words around it say it names a month, a place, a font or a thing.
    if (hit && hit->kind == Hit::Kind::Name && !hit->mention && names_a_thing(*tables_, text, i, hit->length)) {
        return std::nullopt;
    }
    return hit;
}

std::string Mask::tokens_of(const std::vector<Id>& ids, bool user_in_words) const {
    std::vector<std::uint64_t> numbers;
    numbers.reserve(ids.size());
    for (const Id id : ids) numbers.push_back(number(id));
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::string out;
    for (const std::uint64_t n : numbers) {
        if (!out.empty()) out += '/';
        out += n == 0 && user_in_words ? std::string("the user") : token(n);
    }
    return out;
}

std::vector<Part> Mask::replacement(const Hit& hit) const {
    switch (hit.kind) {
        case Hit::Kind::Email: return {Part{false, 0, 0, "[email]"}};
        case Hit::Kind::Links: {
            std::vector<Part> out;
            std::size_t at = 0;
            for (const Hit::Run& run : hit.runs) {
                if (run.offset > at) out.push_back(Part{true, at, run.offset, {}});
                out.push_back(Part{false, 0, 0, token(number(run.id))});
                at = run.offset + run.digits;
            }
            return out;
        }
        case Hit::Kind::Name: {
            // Appended rather than joined with operator+: GCC 12 at -O3 warns of a bogus overlap in
            // a join of a literal and a temporary string.
            std::string text = hit.mention ? "@" : "";
            text += tokens_of(hit.ids);
            return {Part{false, 0, 0, std::move(text)}};
        }
    }
    return {};
}

void index_words(Tables& mask) {
    mask.given_first.clear();
    for (const auto& [word, ids] : mask.given) mask.given_first.push_back(word[0]);
    std::sort(mask.given_first.begin(), mask.given_first.end());
    mask.given_first.erase(std::unique(mask.given_first.begin(), mask.given_first.end()), mask.given_first.end());
    mask.marks_first.clear();
    mask.ascii_buckets.fill(0);
    for (const auto& [bucket, list] : mask.patterns) {
        const auto first = static_cast<char32_t>(bucket.packed >> 32);
        const auto second = static_cast<char32_t>(bucket.packed & 0xFFFFFFFF);
        if (first < 0x80 && second < 0x80) {
            const std::size_t bit = first * 128 + second;
            mask.ascii_buckets[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
        for (const Pattern& pattern : list) {
            if (!pattern.chars.empty() && !letter_or_digit(pattern.chars[0])) mask.marks_first.push_back(pattern.chars[0]);
        }
    }
    std::sort(mask.marks_first.begin(), mask.marks_first.end());
    mask.marks_first.erase(std::unique(mask.marks_first.begin(), mask.marks_first.end()), mask.marks_first.end());
    mask.by_word.clear();
    for (const auto& [bucket, list] : mask.patterns) {
        for (std::size_t at = 0; at < list.size(); ++at) {
            const Chars& chars = list[at].chars;
            std::size_t end = 0;
            while (end < chars.size() && utf8::alphabetic(chars[end])) ++end;
            if (end < 2) continue;
            mask.by_word[key(View(chars).substr(0, end))].push_back(static_cast<std::uint32_t>(at));
        }
    }
    mask.by_word_filter.fill(0);
    for (const auto& [word, positions] : mask.by_word) {
        const std::size_t bit = word_filter_bit(word);
        mask.by_word_filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

}  // namespace mask
