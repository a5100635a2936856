// Each rule reads the word's neighbours only: at most a few words, each of a bounded length, to
// either side of the name, so the question costs the same wherever the name stands in a text.
#include "team/mask/places.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/utf8.h"
#include "team/mask/forms.h"
#include "team/secrets/plain_words.h"

namespace mask {

namespace place_rules {

using View = std::u32string_view;

// No word read beside a name is longer: a longer run of letters is no cue.
constexpr std::size_t kLongestCue = 24;
// How far back a font declaration is looked for on the name's line.
constexpr std::size_t kFontLookBack = 48;

bool ascii_capital(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool ascii_small(char32_t c) { return c >= U'a' && c <= U'z'; }
bool digit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool letter(char32_t c) { return c < 0x80 ? ascii_capital(c) || ascii_small(c) : utf8::alphabetic(c); }
bool blank(char32_t c) { return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x202F; }
bool dash(char32_t c) { return c == U'-' || (c >= 0x2010 && c <= 0x2015); }
char32_t folded(char32_t c) { return ascii_capital(c) ? c - U'A' + U'a' : c; }

// Whether the word is the lowercase word, in any case.
bool is(View word, View lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if ((word[k] < 0x80 ? folded(word[k]) : key(word[k])) != lower[k]) return false;
    }
    return true;
}
bool one_of(View word, std::initializer_list<View> list) {
    return !word.empty() && std::any_of(list.begin(), list.end(), [&](View one) { return is(word, one); });
}

// The word of letters that ends at `end`; empty when there is none or it is longer than any cue.
View word_before(View text, std::size_t end) {
    std::size_t start = end;
    while (start > 0 && end - start <= kLongestCue && letter(text[start - 1])) --start;
    if (end - start > kLongestCue) return {};
    return text.substr(start, end - start);
}

// The word of letters that starts at `start`, likewise.
View word_from(View text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size() && end - start <= kLongestCue && letter(text[end])) ++end;
    if (end - start > kLongestCue) return {};
    return text.substr(start, end - start);
}

// Back from `at` over at most `most` characters the test passes.
template <class Test>
std::size_t back_over(View text, std::size_t at, std::size_t most, Test&& test) {
    std::size_t p = at;
    while (p > 0 && at - p < most && test(text[p - 1])) --p;
    return p;
}

// --- A month beside a day, a year or a time: "Jan  7 10:42:01", "7 Jan 2026", "31-Jan-2027",
// "Jan–Mar 2027".

bool month(View word) {
    return one_of(word, {U"jan", U"feb", U"mar", U"apr", U"may", U"jun", U"jul", U"aug", U"sep", U"sept", U"oct", U"nov", U"dec",
                         U"january", U"february", U"march", U"april", U"june", U"july", U"august", U"september", U"october",
                         U"november", U"december"});
}

bool between_date_parts(char32_t c) { return blank(c) || dash(c) || c == U'/' || c == U'.' || c == U','; }

// A day (1 to 31, perhaps with an English ordinal's ending), a year (1900 to 2099) or a time
// ("10:42") at `at`, no part of a longer number or word.
bool day_year_or_time_at(View text, std::size_t at) {
    std::size_t end = at;
    unsigned value = 0;
    while (end < text.size() && digit(text[end]) && end - at < 5) value = value * 10 + (text[end++] - U'0');
    const std::size_t count = end - at;
    if (count == 0 || (end < text.size() && digit(text[end]))) return false;
    const bool after_word = end < text.size() && letter(text[end]);
    if (count <= 2) {
        if (end + 2 < text.size() && text[end] == U':' && digit(text[end + 1]) && digit(text[end + 2])) return true;
        if (value < 1 || value > 31) return false;
        // "2 000": thousands, not a day.
        if (end + 3 < text.size() && blank(text[end]) && digit(text[end + 1]) && digit(text[end + 2]) && digit(text[end + 3])) {
            return false;
        }
        if (!after_word) return true;
        const View ending = word_from(text, end);
        return one_of(ending, {U"st", U"nd", U"rd", U"th"});
    }
    return count == 4 && value >= 1900 && value <= 2099 && !after_word;
}

// A day of one or two digits (perhaps with an ordinal's ending) that ends at `end`.
bool day_before(View text, std::size_t end) {
    const View ending = word_before(text, end);
    if (!ending.empty()) {
        if (!one_of(ending, {U"st", U"nd", U"rd", U"th"})) return false;
        end -= ending.size();
    }
    const std::size_t start = back_over(text, end, 3, digit);
    const std::size_t count = end - start;
    if (count == 0 || count > 2 || (start > 0 && (digit(text[start - 1]) || letter(text[start - 1])))) return false;
    unsigned value = 0;
    for (std::size_t k = start; k < end; ++k) value = value * 10 + (text[k] - U'0');
    return value >= 1 && value <= 31;
}

bool month_place(View text, std::size_t at, std::size_t end, View word) {
    if (!month(word)) return false;
    std::size_t p = end;
    bool ranged = false;  // a dash or a slash between this month and what follows
    while (p < text.size() && p - end < 3 && between_date_parts(text[p])) {
        ranged = ranged || dash(text[p]) || text[p] == U'/';
        ++p;
    }
    if (p < text.size() && digit(text[p]) && day_year_or_time_at(text, p)) return true;
    if (ranged && month(word_from(text, p))) return true;
    std::size_t q = back_over(text, at, 3, between_date_parts);
    if (q == at) return false;
    if (day_before(text, q)) return true;
    const bool range_before = std::any_of(text.begin() + q, text.begin() + at, [](char32_t c) { return dash(c) || c == U'/'; });
    return range_before && month(word_before(text, q));
}

// --- A time zone's or a region's part: "TZ=Asia/Tokyo", "Australia/Sydney", "Region: Asia
// Pacific", "South-East Asia".

bool zone_area(View word) {
    return one_of(word, {U"africa", U"america", U"antarctica", U"arctic", U"asia", U"atlantic", U"australia", U"europe",
                         U"indian", U"pacific", U"etc"});
}

// A first name of the tables' people, lowercase.
bool given_word(const Tables& tables, View word) {
    const Chars lower = key(word);
    return tables.given_words.contains(lower) || tables.given_words.contains(plain(lower));
}

// "Asia/Tokyo", "TZ=Australia/Sydney": an area, a slash and a place; "Asia/Joanna" is two names.
bool zone_place(const Tables& tables, View text, std::size_t at, std::size_t end, View word) {
    if (at >= 2 && text[at - 1] == U'/') {
        const View area = word_before(text, at - 1);
        if (zone_area(area) && !given_word(tables, area)) return true;
    }
    if (!zone_area(word) || end + 1 >= text.size() || text[end] != U'/' || !ascii_capital(text[end + 1])) return false;
    return !given_word(tables, word_from(text, end + 1));
}

bool region_place(View text, std::size_t at, std::size_t end, View word) {
    if (!one_of(word, {U"asia", U"america", U"europe", U"africa", U"australia", U"oceania", U"azja", U"ameryka", U"afryka"})) {
        return false;
    }
    const std::size_t p = end < text.size() && (blank(text[end]) || dash(text[end])) ? end + 1 : end;
    if (p > end && one_of(word_from(text, p), {U"pacific", U"minor", U"pacyfik"})) return true;
    const std::size_t q = at > 0 && (blank(text[at - 1]) || dash(text[at - 1])) ? at - 1 : at;
    if (q < at && one_of(word_before(text, q), {U"east", U"south", U"southeast", U"central", U"west", U"north", U"northeast",
                                                  U"eastern", U"western", U"southern", U"northern", U"middle", U"wschodnia",
                                                  U"południowa", U"centralna", U"zachodnia", U"północna"})) {
        return true;
    }
    // A label: "Region: Asia", "region=Asia".
    std::size_t r = back_over(text, at, 3, blank);
    if (r == 0 || (text[r - 1] != U':' && text[r - 1] != U'=')) return false;
    r = back_over(text, r - 1, 2, [](char32_t c) { return blank(c) || c == U'"' || c == U'\''; });
    return one_of(word_before(text, r), {U"region", U"regions", U"continent", U"area", U"market", U"geo", U"territory",
                                         U"kontynent", U"rynek"});
}

// --- A font's name: "'Times New Roman'", "Gill Sans", a name in a font declaration.

bool font_place(View text, std::size_t at, std::size_t end) {
    constexpr View kTimes = U"times new ";
    if (at >= kTimes.size()) {
        const View before = text.substr(at - kTimes.size(), kTimes.size());
        if (std::equal(before.begin(), before.end(), kTimes.begin(), [](char32_t a, char32_t b) { return folded(a) == b; })) {
            return true;
        }
    }
    if (end < text.size() && blank(text[end]) &&
        one_of(word_from(text, end + 1), {U"sans", U"serif", U"mono", U"gothic", U"mt", U"std", U"oldstyle", U"condensed"})) {
        return true;
    }
    // Within a declaration of fonts on the same line: "font-family: Georgia, 'Roman', serif".
    std::string window;
    std::size_t p = at;
    while (p > 0 && at - p < kFontLookBack) {
        const char32_t c = text[p - 1];
        if (c == U'\n' || c == U';' || c == U'{' || c == U'}' || c == U'>') break;
        --p;
    }
    for (std::size_t k = p; k < at; ++k) window.push_back(text[k] < 0x80 ? static_cast<char>(folded(text[k])) : '?');
    for (const std::string_view cue : {"font-family", "fontfamily", "font:", "font-face", "face=", "typeface"}) {
        if (window.find(cue) != std::string::npos) return true;
    }
    return false;
}

// --- A patron: "ul. Jana Pawła II", "Szpital im. Jana Pawła II", "Jana III Sobieskiego".

// A Roman numeral of two characters or more at `at` ("II", "XXIII"), a word of its own.
bool roman_numeral_at(View text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && end - at < 7 && (text[end] == U'I' || text[end] == U'V' || text[end] == U'X' || text[end] == U'L')) {
        ++end;
    }
    return end - at >= 2 && end - at < 7 && (end == text.size() || !(letter(text[end]) || digit(text[end])));
}

// A word that names a street, a square or an institution by its patron, right before `at`:
// "ul.", "al.", "pl.", "os.", "im.", "św.", "bł.", "ulica", "aleja", "rondo", "imienia".
bool patron_marker_before(View text, std::size_t at) {
    const std::size_t p = back_over(text, at, 2, blank);
    if (p == at || p == 0) return false;
    if (text[p - 1] == U'.') {
        return one_of(word_before(text, p - 1), {U"ul", U"al", U"pl", U"os", U"im", U"św", U"sw", U"bł", U"bl", U"rondo"});
    }
    const View word = word_before(text, p);
    if (one_of(word, {U"ulica", U"ulicy", U"ulicę", U"ulicą", U"aleja", U"alei", U"aleję", U"aleją", U"aleje", U"plac", U"placu",
                      U"placem", U"rondo", U"ronda", U"rondzie", U"osiedle", U"osiedla", U"osiedlu", U"imienia", U"świętego",
                      U"świętej", U"swietego", U"swietej"})) {
        return true;
    }
    return false;
}

bool patron_place(const Tables& tables, View text, std::size_t at, std::size_t end, View word) {
    // A pope's or a king's name, whoever else bears its words: "Jana Pawła II", "Jana III".
    if (end + 1 < text.size() && blank(text[end])) {
        if (roman_numeral_at(text, end + 1)) return true;
        const View next = word_from(text, end + 1);
        const std::size_t after = end + 1 + next.size();
        if (!next.empty() && utf8::uppercase(next[0]) && after + 1 < text.size() && blank(text[after]) &&
            roman_numeral_at(text, after + 1)) {
            return true;
        }
    }
    // A street or an institution named after somebody: only a first name, which alone names no
    // one; a surname after "ul." stays the person's.
    if (!given_word(tables, word)) return false;
    if (patron_marker_before(text, at)) return true;
    // The second first name of a patron: "ul. Jana Pawła".
    const std::size_t p = back_over(text, at, 1, blank);
    if (p == at) return false;
    const View previous = word_before(text, p);
    if (previous.empty() || !utf8::uppercase(previous[0])) return false;
    if (!given_word(tables, previous)) return false;
    return patron_marker_before(text, p - previous.size());
}

// --- A surname that is also an English word, alone before the noun it qualifies: "Brown bag
// session", "Brown text (#8B5A2B)", "Smith chart library".

// Words after a name that make it the subject or the owner of what follows, not a qualifier:
// verbs, function words, adverbs, and what people have ("Brown review", "Smith account").
bool person_follows(View next) {
    if (next.size() > 2 && (next.ends_with(U"ed") || next.ends_with(U"ing"))) return true;
    if (next.size() > 2 && next.back() == U's' && !next.ends_with(U"ss") && !next.ends_with(U"us") && !next.ends_with(U"is")) {
        return true;
    }
    return one_of(next, {U"is", U"was", U"are", U"were", U"be", U"been", U"has", U"had", U"have", U"will", U"would", U"can", U"could",
                         U"should", U"shall", U"may", U"might", U"must", U"did", U"do", U"said", U"wrote", U"made", U"took", U"sent",
                         U"gave", U"got", U"went", U"came", U"saw", U"told", U"knew", U"thought", U"found", U"left", U"put", U"set",
                         U"ran", U"read", U"kept", U"met", U"paid", U"built", U"bought", U"brought", U"let", U"won", U"lost", U"and",
                         U"or", U"but", U"nor", U"to", U"on", U"in", U"at", U"of", U"for", U"from", U"with", U"by", U"as", U"it", U"a",
                         U"an", U"the", U"not", U"also", U"just", U"still", U"already", U"then", U"please", U"who", U"which", U"that",
                         U"this", U"now", U"today", U"tomorrow", U"yesterday", U"later", U"soon", U"again", U"too", U"here", U"there",
                         U"first", U"last", U"next", U"instead", U"directly", U"only", U"never", U"always", U"often", U"ok", U"okay",
                         U"thanks", U"i", U"we", U"you", U"he", U"she", U"they", U"me", U"him", U"her", U"us", U"them", U"ma", U"jest", U"na", U"do", U"od", U"po", U"ze",
                         U"we", U"nie", U"tak", U"był", U"była", U"ten", U"ta", U"to",
                         U"review", U"approval", U"account", U"login", U"laptop", U"access", U"leave", U"vacation", U"holiday",
                         U"calendar", U"desk", U"phone", U"email", U"mail", U"request", U"idea", U"proposal", U"feedback", U"comment",
                         U"team", U"task", U"ticket", U"branch", U"fork", U"profile", U"password", U"signature", U"decision",
                         U"manager", U"boss", U"notes", U"note", U"fix", U"patch", U"question", U"answer", U"reply", U"change",
                         U"commit", U"update", U"office", U"room", U"family", U"wife", U"husband", U"son", U"daughter", U"say",
                         U"think", U"know", U"want", U"need", U"like", U"see", U"get", U"take", U"give", U"go", U"come", U"agree",
                         U"approve", U"check", U"merge", U"ask", U"call", U"send", U"write", U"work", U"own", U"lead", U"led"});
}

// Whether the word at `at` begins a phrase: at the start of the text, a line, a sentence, an item
// or a cell, after a label's colon or an opening quote or bracket, or after a determiner.
bool phrase_start(View text, std::size_t at) {
    const std::size_t p = back_over(text, at, 8, [](char32_t c) {
        return blank(c) || c == U'-' || c == U'*' || c == U'#' || c == U'"' || c == U'\'' || c == U'(' || c == U'[' ||
               c == 0x2022 || c == 0x201E || c == 0x201C || c == 0xAB;
    });
    if (p == 0) return true;
    if (at - p >= 8) return false;
    const char32_t before = text[p - 1];
    if (View(U"\n\r.!?:|>;").find(before) != View::npos) return true;
    return one_of(word_before(text, p), {U"the", U"a", U"an", U"our", U"your", U"their", U"this", U"that", U"these", U"those",
                                         U"new", U"old", U"each", U"every", U"any", U"some", U"no", U"my", U"its", U"use", U"using"});
}

bool qualifier_place(const Tables& tables, View text, std::size_t at, std::size_t end, View word) {
    if (word.size() < 3 || !ascii_capital(word[0])) return false;
    std::string lower(1, static_cast<char>(folded(word[0])));
    for (std::size_t k = 1; k < word.size(); ++k) {
        if (!ascii_small(word[k])) return false;
        lower.push_back(static_cast<char>(word[k]));
    }
    const Chars key_form = key(word);
    if (!tables.surname_words.contains(key_form) || tables.given_words.contains(key_form)) return false;
    if (end >= text.size() || text[end] != U' ') return false;
    const View next = word_from(text, end + 1);
    if (next.size() < 2 || !std::all_of(next.begin(), next.end(), ascii_small)) return false;
    const std::size_t after = end + 1 + next.size();
    if (after < text.size() && (digit(text[after]) || text[after] == U'@')) return false;
    if (person_follows(next) || !phrase_start(text, at)) return false;
    std::string noun;
    for (const char32_t c : next) noun.push_back(static_cast<char>(c));
    return secrets::english_word(lower) && secrets::english_word(noun);
}

}  // namespace place_rules

bool names_a_thing(const Tables& tables, std::u32string_view text, std::size_t at, std::size_t length) {
    using namespace place_rules;
    const std::size_t end = at + length;
    if (length < 2 || end > text.size() || length > kLongestCue) return false;
    if ((at > 0 && (letter(text[at - 1]) || digit(text[at - 1]))) || (end < text.size() && (letter(text[end]) || digit(text[end])))) {
        return false;
    }
    const View word = text.substr(at, length);
    if (!std::all_of(word.begin(), word.end(), letter)) return false;
    return month_place(text, at, end, word) || zone_place(tables, text, at, end, word) || region_place(text, at, end, word) ||
           font_place(text, at, end) || patron_place(tables, text, at, end, word) ||
           qualifier_place(tables, text, at, end, word);
}

}  // namespace mask
