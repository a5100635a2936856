// Finding the promise in the user's latest comment: the phrase tables, the whole-word test, the
// days the phrases point to, and a cheap look at the raw note that spares most notes the parse.
#include "core/promises.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/mention.h"
#include "core/reminders.h"
#include "core/utf8.h"

namespace promises {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

struct Phrase {
    std::string_view text;
    When when;
};

// Searched in this order; of two phrases giving the same day and length, the first one counts.
const std::array<Phrase, 8> kPhrases = {{
    {"jutro", Workdays{1}},
    {"do jutra", Workdays{1}},
    {"tomorrow", Workdays{1}},
    {"pojutrze", Workdays{2}},
    {"w przyszłym tygodniu", NextWeek{}},
    {"w następnym tygodniu", NextWeek{}},
    {"po weekendzie", NextWeek{}},
    {"next week", NextWeek{}},
}};

// Monday to Friday, six phrases each.
constexpr std::array<std::array<std::string_view, 6>, 5> kWeekdayPhrases = {{
    {"w poniedziałek", "do poniedziałku", "na poniedziałek", "on monday", "by monday", "monday"},
    {"we wtorek", "do wtorku", "na wtorek", "on tuesday", "by tuesday", "tuesday"},
    {"w środę", "do środy", "na środę", "on wednesday", "by wednesday", "wednesday"},
    {"w czwartek", "do czwartku", "na czwartek", "on thursday", "by thursday", "thursday"},
    {"w piątek", "do piątku", "na piątek", "on friday", "by friday", "friday"},
}};

// Pieces that every phrase holds one of once the text is lowered: runs of ASCII letters, and for
// "środę", "środy", "piątek" and "piątku" the letters around their letter past ASCII, that letter
// in either case. A text lowered in its ASCII letters alone that holds none of them holds no phrase.
constexpr std::string_view kAnchors[] = {
    "jutr",     "tomorrow", "tygodniu",  "week",     "poniedzia",        "monday",           "wtor",
    "tuesday",  "rody",     "rod\xC4\x99", "rod\xC4\x98", "wednesday",        "czwart",           "thursday",
    "friday",   "pi\xC4\x85tek", "pi\xC4\x85tku", "pi\xC4\x84tek", "pi\xC4\x84tku"};

// The character that starts at `at` (U+FFFD for an ill-formed sequence).
char32_t character_at(std::string_view text, std::size_t at) {
    const utf8::Chars decoded = utf8::decode(text.substr(at, std::min<std::size_t>(4, text.size() - at)));
    return decoded.empty() ? U'\uFFFD' : decoded.front();
}

// The character that ends just before `at`, read backwards over its continuation bytes.
char32_t character_before(std::string_view text, std::size_t at) {
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
    const utf8::Chars decoded = utf8::decode(text.substr(start, at - start));
    return decoded.empty() ? U'\uFFFD' : decoded.back();
}

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
using utf8::ascii_letter;
bool ascii_alphanumeric(char c) { return ascii_letter(c) || (c >= '0' && c <= '9'); }
bool html_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Elements whose text the note's plain form keeps where it stands, with nothing of their own.
bool plain_element(std::string_view name) {
    static constexpr std::string_view kPlain[] = {
        "a",   "abbr", "b",  "big", "br", "cite", "code", "dd",     "del",    "div", "dl",  "dt", "em",
        "font", "h1",  "h2", "h3",  "h4", "h5",   "h6",   "hr",     "i",      "img", "ins", "kbd", "li",
        "mark", "ol",  "p",  "pre", "q",  "s",    "samp", "small",  "span",   "strike", "strong", "sub",
        "sup", "tt",   "u",  "ul",  "var"};
    return std::find(std::begin(kPlain), std::end(kPlain), name) != std::end(kPlain);
}

// Character references that stand for no letter: the note's text holds a space or a sign there.
std::size_t letterless_reference(std::string_view rest) {
    static constexpr std::string_view kLetterless[] = {"&nbsp;", "&amp;", "&lt;", "&gt;", "&quot;", "&#160;", "&#xa0;", "&#xA0;"};
    for (const std::string_view reference : kLetterless) {
        if (rest.starts_with(reference)) return reference.size();
    }
    return 0;
}

// The length of the tag at the start of `rest` (from its "<" to its ">") when it is the opening
// or closing tag of a plain element whose attribute values, if any, are quoted or bare; 0 for
// anything else (a comment, another element, a quote out of place, no ">").
std::size_t plain_tag(std::string_view rest) {
    std::size_t at = 1;
    if (at < rest.size() && rest[at] == '/') ++at;
    const std::size_t name_start = at;
    while (at < rest.size() && ascii_alphanumeric(rest[at])) ++at;
    if (at == name_start || !ascii_letter(rest[name_start])) return 0;
    std::string name(rest.substr(name_start, at - name_start));
    std::transform(name.begin(), name.end(), name.begin(), ascii_lower);
    if (!plain_element(name)) return 0;
    if (at < rest.size() && !html_space(rest[at]) && rest[at] != '/' && rest[at] != '>') return 0;
    while (at < rest.size()) {
        const char c = rest[at];
        if (c == '>') return at + 1;
        if (c == '"' || c == '\'') return 0;  // a quote that opens no attribute value
        if (c == '=') {
            ++at;
            while (at < rest.size() && html_space(rest[at])) ++at;
            if (at < rest.size() && (rest[at] == '"' || rest[at] == '\'')) {
                const std::size_t close = rest.find(rest[at], at + 1);
                if (close == std::string_view::npos) return 0;
                at = close + 1;
                continue;
            }
            continue;
        }
        ++at;
    }
    return 0;
}

// The note as the promise is looked for in: plain text without quotes, no-break spaces as
// spaces, lower case.
std::string searched_text(std::string_view html) {
    std::string text = mention::unquoted(html);
    std::string spaced;
    spaced.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.compare(at, 6, "&nbsp;") == 0) {
            spaced.push_back(' ');
            at += 6;
        } else {
            spaced.push_back(text[at++]);
        }
    }
    std::string plain;
    plain.reserve(spaced.size());
    for (std::size_t at = 0; at < spaced.size();) {
        if (spaced.compare(at, 2, "\xC2\xA0") == 0) {
            plain.push_back(' ');
            at += 2;
        } else {
            plain.push_back(spaced[at++]);
        }
    }
    return utf8::folded(plain);
}

std::optional<Promise> best_in(std::string_view text, std::string_view created_on) {
    const auto written = workdays::parse(created_on);
    if (!written) return std::nullopt;
    const workdays::Date day = workdays::local_date(written->instant);

    std::optional<std::pair<std::string_view, workdays::Date>> best;
    const auto consider = [&](std::string_view phrase, const When& when) {
        if (!contains(text, phrase)) return;
        const workdays::Date on = resolve(day, when);
        if (!best || on < best->second || (on == best->second && phrase.size() > best->first.size())) best.emplace(phrase, on);
    };
    for (const Phrase& phrase : kPhrases) consider(phrase.text, phrase.when);
    for (unsigned weekday = 0; weekday < kWeekdayPhrases.size(); ++weekday) {
        for (const std::string_view phrase : kWeekdayPhrases[weekday]) consider(phrase, Weekday{std::chrono::weekday{weekday + 1}});
    }
    if (!best) return std::nullopt;
    return Promise{std::string(best->first), std::string(created_on), best->second};
}

}  // namespace

workdays::Date resolve(workdays::Date day, const When& when) {
    if (const auto* count = std::get_if<Workdays>(&when)) {
        workdays::Date out = day;
        for (unsigned i = 0; i < count->count; ++i) out = reminders::next_workday(out);
        return out;
    }
    const unsigned from = std::chrono::weekday{sys_days{day}}.iso_encoding() - 1;  // Monday 0
    if (const auto* weekday = std::get_if<Weekday>(&when)) {
        const unsigned to = weekday->day.iso_encoding() - 1;
        const unsigned ahead = (to + 7 - from) % 7;
        return workdays::Date{sys_days{day} + days{ahead == 0 ? 7 : ahead}};
    }
    return workdays::Date{sys_days{day} + days{7 - from}};
}

bool contains(std::string_view text, std::string_view phrase) {
    if (phrase.empty()) return false;
    for (std::size_t at = text.find(phrase); at != std::string_view::npos; at = text.find(phrase, at + 1)) {
        if (at > 0 && utf8::alphanumeric(character_before(text, at))) continue;
        const std::size_t after = at + phrase.size();
        if (after < text.size() && utf8::alphanumeric(character_at(text, after))) continue;
        return true;
    }
    return false;
}

bool may_promise(std::string_view html) {
    // The two characters whose lower case holds an ASCII letter: the Kelvin sign and the capital
    // I with a dot.
    if (html.find("\xE2\x84\xAA") != std::string_view::npos || html.find("\xC4\xB0") != std::string_view::npos) return true;
    std::string letters;
    letters.reserve(html.size());
    for (std::size_t at = 0; at < html.size();) {
        const char c = html[at];
        if (c == '<') {
            const std::string_view rest = html.substr(at);
            if (rest.size() > 1 && (ascii_letter(rest[1]) || rest[1] == '/' || rest[1] == '!' || rest[1] == '?')) {
                const std::size_t tag = plain_tag(rest);
                if (tag == 0) return true;
                at += tag;
                continue;
            }
        } else if (c == '&') {
            const std::string_view rest = html.substr(at);
            if (rest.size() > 1 && (ascii_alphanumeric(rest[1]) || rest[1] == '#')) {
                const std::size_t reference = letterless_reference(rest);
                if (reference == 0) return true;
                letters.push_back(' ');
                at += reference;
                continue;
            }
        }
        // Control characters are dropped or turned into no letter by the parser: left out here,
        // the letters around them meet, which can only say yes more often.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) letters.push_back(ascii_lower(c));
        ++at;
    }
    // One walk over the letters: at each byte that starts an anchor, the anchors starting with it.
    static const std::array<bool, 256> kStarts = [] {
        std::array<bool, 256> out{};
        for (const std::string_view anchor : kAnchors) out[static_cast<unsigned char>(anchor.front())] = true;
        return out;
    }();
    const std::string_view text(letters);
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!kStarts[static_cast<unsigned char>(text[at])]) continue;
        const std::string_view rest = text.substr(at);
        for (const std::string_view anchor : kAnchors) {
            if (anchor.front() == rest.front() && rest.starts_with(anchor)) return true;
        }
    }
    return false;
}

std::optional<Promise> promised_in(std::string_view html, std::string_view created_on) {
    if (!may_promise(html)) return std::nullopt;
    return best_in(searched_text(html), created_on);
}

std::optional<Promise> promised(const model::Issue& ticket, std::uint64_t user_id) {
    const model::Journal* latest = nullptr;
    for (const model::Journal& journal : ticket.journals) {
        if (journal.user.id == user_id && (latest == nullptr || journal.id >= latest->id)) latest = &journal;
    }
    if (latest == nullptr || !latest->notes) return std::nullopt;
    return promised_in(*latest->notes, latest->created_on);
}

namespace detail {
std::optional<Promise> promised_parsing(std::string_view html, std::string_view created_on) {
    return best_in(searched_text(html), created_on);
}
}  // namespace detail

}  // namespace promises
