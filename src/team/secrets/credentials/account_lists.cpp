// Every line is read once, as a label or as an item of the list under one, so the pass is linear.
#include "team/secrets/credentials/account_lists.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/utf8.h"
#include "team/secrets/credentials/credential_key.h"

namespace secrets {
namespace account_reading {

// The beginnings of the words that make a label name accounts, folded ("kont" only as a whole
// word, and "kontakt" names none).
constexpr std::array<std::string_view, 12> kAccountWords = {
    "konta", "konto", "account", "użytkowni", "uzytkowni", "login", "user", "credential", "dostęp", "dostep",
    "access", "logowani"};
constexpr std::string_view kAccountsWhole = "kont";
constexpr std::string_view kContact = "kontakt";

constexpr std::size_t kLabelWords = 6;
constexpr std::size_t kLoginLength = 64;
// The shortest password a slash, a dash or a cell is taken to join to its login.
constexpr std::size_t kShapedLength = 6;

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

Span trimmed(std::string_view text, Span span) {
    while (span.start < span.end && blank(text[span.start])) ++span.start;
    while (span.end > span.start && blank(text[span.end - 1])) --span.end;
    return span;
}

// "Konta testowe:", "Test accounts:": a short line that ends in ":" and holds a word of the table.
bool account_label(std::string_view line) {
    if (!line.ends_with(':')) return false;
    line.remove_suffix(1);
    std::size_t words = 0;
    bool names = false;
    for (std::size_t p = 0; p < line.size();) {
        while (p < line.size() && blank(line[p])) ++p;
        const std::size_t start = p;
        while (p < line.size() && !blank(line[p])) ++p;
        if (p == start) continue;
        if (++words > kLabelWords) return false;
        const std::string folded = utf8::folded(line.substr(start, p - start));
        names = names || folded == kAccountsWhole ||
                (!folded.starts_with(kContact) && std::any_of(kAccountWords.begin(), kAccountWords.end(),
                                                             [&](std::string_view word) { return folded.starts_with(word); }));
    }
    return names;
}

bool login_char(char c) {
    return utf8::ascii_letter(c) || utf8::ascii_digit(c) || c == '.' || c == '_' || c == '-' || c == '@' || c == '+';
}

bool letters_and_digits(std::string_view word) {
    return std::any_of(word.begin(), word.end(), [](char c) { return utf8::ascii_letter(c); }) &&
           std::any_of(word.begin(), word.end(), [](char c) { return utf8::ascii_digit(c); });
}

// The password of a line "tester1:x", after a list's mark if any ("- ", "* ", "1. ", "2) "); empty
// when the line is no such pair. The login and the password are joined by ":", by " / " or " - "
// with blanks around the mark, or by a tab (a cell beside a cell). A colon joins them the way a
// key joins its value; a slash, a dash and a cell join paths, years, ratios and pairs of names as
// well ("src / lib", "2026 / 2027", "TCP / UDP"), so after them the item counts only when its
// second word has a password's shape.
Span item_password(std::string_view text, Span line) {
    std::size_t p = line.start;
    if (p + 1 < line.end && (text[p] == '-' || text[p] == '*') && blank(text[p + 1])) {
        p += 2;
    } else {
        std::size_t digits = p;
        while (digits < line.end && utf8::ascii_digit(text[digits])) ++digits;
        if (digits > p && digits + 1 < line.end && (text[digits] == '.' || text[digits] == ')') && blank(text[digits + 1]))
            p = digits + 2;
    }
    while (p < line.end && blank(text[p])) ++p;
    const std::size_t login = p;
    while (p < line.end && login_char(text[p])) ++p;
    if (p == login || p - login > kLoginLength || p >= line.end) return {};
    const std::size_t login_end = p;
    bool tab = false;
    for (; p < line.end && blank(text[p]); ++p)
        if (text[p] == '\t') tab = true;
    const bool spaced = p > login_end;
    bool colon = false;
    if (p < line.end && text[p] == ':') {
        if (text.substr(p + 1, 2) == "//") return {};
        colon = true;
        ++p;
    } else if (spaced && p + 1 < line.end && (text[p] == '/' || text[p] == '-') && blank(text[p + 1])) {
        ++p;
    } else if (!tab) {
        return {};
    }
    while (p < line.end && blank(text[p])) ++p;
    const Span value{p, line.end};
    if (value.end <= value.start) return {};
    for (std::size_t q = value.start; q < value.end; ++q)
        if (blank(text[q]) || text[q] == '<') return {};
    const std::string_view word = text.substr(value.start, value.end - value.start);
    if (!colon && (word.size() < kShapedLength || !letters_and_digits(word))) return {};
    return value;
}

}  // namespace account_reading

std::vector<std::string_view> account_list_triggers() {
    std::vector<std::string_view> out(account_reading::kAccountWords.begin(), account_reading::kAccountWords.end());
    out.push_back(account_reading::kAccountsWhole);
    return out;
}

std::vector<SlotValue> account_list_passwords(std::string_view text, const std::vector<Span>& lines) {
    using namespace account_reading;
    std::vector<SlotValue> out;
    for (std::size_t i = 0; i < lines.size();) {
        const Span label = trimmed(text, lines[i]);
        ++i;
        if (!account_label(text.substr(label.start, label.end - label.start))) continue;
        for (; i < lines.size(); ++i) {
            const Span password = item_password(text, trimmed(text, lines[i]));
            if (password.end <= password.start) break;
            if (key_value_credential(text.substr(password.start, password.end - password.start), "password",
                                     Holds::Password, false))
                out.push_back(SlotValue{password, true});
        }
    }
    return out;
}

}  // namespace secrets
