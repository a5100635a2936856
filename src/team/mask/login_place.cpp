// The places are read from the token's neighbours: the structures a login sits in (a path's
// separator or a home directory's "~" before it, "@" and a host after it, a one-letter option it
// is glued to), the labels, options and account words that name one before it, and a list that
// goes on from a login.
#include "team/mask/login_place.h"

#include "core/utf8.h"
#include "team/mask/tokens.h"

namespace mask {

namespace {

using View = std::u32string_view;

// Characters around the token that make its place a login's: one right before it, and one
// right after it (0: any). A host after "@" must follow too.
struct Neighbours {
    char32_t before = 0;
    char32_t after = 0;
};

constexpr Neighbours kNeighbours[] = {
    {0, U'@'},     // jsmith@idp01
    {U'/', 0},     // /home/jsmith/, https://github.com/jsmith/portal
    {U'\\', 0},    // C:\Users\jsmith
    {U':', U'/'},  // git@github.com:jsmith/portal.git
    {U'~', 0},     // ~jsmith/.ssh
};

// Words and options that name a login right before it, across white space and one ":" or "=",
// lowercase: labels, a command's user options, the words for an account, switching user.
constexpr View kLabels[] = {U"login",    U"user",       U"-l",          U"-u",    U"--user", U"--username",
                            U"username", U"użytkownik", U"użytkownika", U"konto", U"konta",  U"su",
                            U"su -",     U"chown"};

// The longest label, with its ":" or "=" and the spaces around: how far back a label is looked for.
constexpr std::size_t kLabelReach = 18;
// How far back before "(" the person's own token may end.
constexpr std::size_t kBracketReach = 4;
// How far back a login's owner and group ("chown jsmith:Person-1") are read for the command.
constexpr std::size_t kOwnerReach = 64;
// How many logins a list may hold before one is read as a login for being in it.
constexpr std::size_t kLongestList = 16;

char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

// Whether a label ends at `at` and starts a word.
bool label_ends_at(View text, std::size_t at, std::size_t floor) {
    for (const View label : kLabels) {
        if (at < label.size() || at - label.size() < floor) continue;
        const std::size_t from = at - label.size();
        if (from > 0 && !utf8::white_space(text[from - 1]) && text[from - 1] != U'(') continue;
        bool equal = true;
        for (std::size_t i = 0; i < label.size() && equal; ++i) equal = lower(text[from + i]) == label[i];
        if (equal) return true;
    }
    return false;
}

bool after_label(View text, std::size_t start) {
    const std::size_t floor = start > kLabelReach ? start - kLabelReach : 0;
    std::size_t at = start;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    if (at > floor && (text[at - 1] == U':' || text[at - 1] == U'=')) --at;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    if (at == start) return false;  // the token joined to the word before it
    return label_ends_at(text, at, floor);
}

// "chown jsmith:Person-1": the group after an owner's ":", the owner a word after "chown".
bool chown_group(View text, std::size_t start) {
    if (start == 0 || text[start - 1] != U':') return false;
    const std::size_t floor = start > kOwnerReach ? start - kOwnerReach : 0;
    std::size_t at = start - 1;
    while (at > floor && !utf8::white_space(text[at - 1])) --at;
    if (at == start - 1 || at == floor) return false;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    constexpr View kChown = U"chown";
    if (at < kChown.size() || (at > kChown.size() && !utf8::white_space(text[at - kChown.size() - 1]))) return false;
    for (std::size_t i = 0; i < kChown.size(); ++i) {
        if (lower(text[at - kChown.size() + i]) != kChown[i]) return false;
    }
    return true;
}

bool placed(View text, std::size_t start, std::size_t end,
            const std::function<std::optional<TokenBefore>(std::size_t)>& token_before, std::size_t depth) {
    // A case marker after the token declines a name: "konto Person-1:gen" is the person's account.
    if (marker(text, end)) return false;
    const char32_t before = start > 0 ? text[start - 1] : 0;
    const char32_t after = end < text.size() ? text[end] : 0;
    for (const Neighbours& n : kNeighbours) {
        if ((n.before != 0 && n.before != before) || (n.after != 0 && n.after != after)) continue;
        if (n.after == U'@' && (end + 1 >= text.size() || !utf8::alphanumeric(text[end + 1]))) continue;
        return true;
    }
    if (after_option_letter(text, start) || after_label(text, start) || chown_group(text, start)) return true;
    // "Person-1 (Person-1)": the person's name, then their login in brackets.
    if (before == U'(' && after == U')') {
        std::size_t at = start - 1;
        const std::size_t floor = at > kBracketReach ? at - kBracketReach : 0;
        while (at > floor && utf8::white_space(text[at - 1])) --at;
        if (at > 0 && at < start - 1) {
            const std::optional<TokenBefore> token = token_before(at);
            return token && token->same_person;
        }
        return false;
    }
    // "login Person-1, Person-2": a list goes on as it began.
    std::size_t at = start;
    while (at > 0 && start - at <= 2 && utf8::white_space(text[at - 1])) --at;
    if (depth >= kLongestList || at == 0 || text[at - 1] != U',') return false;
    const std::optional<TokenBefore> token = token_before(at - 1);
    return token && placed(text, token->start, at - 1, token_before, depth + 1);
}

}  // namespace

bool login_place(View text, std::size_t start, std::size_t end,
                 const std::function<std::optional<TokenBefore>(std::size_t)>& token_before) {
    return placed(text, start, end, token_before, 0);
}

}  // namespace mask
