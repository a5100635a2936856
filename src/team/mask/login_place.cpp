// The places are read from the token's neighbours: the structures a login sits in (a path's
// separator before it, "@" and a host after it) and the labels that name one before it.
#include "team/mask/login_place.h"

#include "core/utf8.h"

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
};

// Words that name a login right before it, across white space and one ":" or "=", lowercase.
constexpr View kLabels[] = {U"login", U"user", U"-l", U"-u"};

// The longest label, with its ":" or "=" and the spaces around: how far back a label is looked for.
constexpr std::size_t kLabelReach = 16;
// How far back before "(" the person's own token may end.
constexpr std::size_t kBracketReach = 4;

char32_t lower(char32_t c) { return c >= U'A' && c <= U'Z' ? c + (U'a' - U'A') : c; }

bool after_label(View text, std::size_t start) {
    const std::size_t floor = start > kLabelReach ? start - kLabelReach : 0;
    std::size_t at = start;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    if (at > floor && (text[at - 1] == U':' || text[at - 1] == U'=')) --at;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    if (at == start) return false;  // the token joined to the word before it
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

}  // namespace

bool login_place(View text, std::size_t start, std::size_t end, const std::function<bool(std::size_t)>& same_person) {
    const char32_t before = start > 0 ? text[start - 1] : 0;
    const char32_t after = end < text.size() ? text[end] : 0;
    for (const Neighbours& n : kNeighbours) {
        if ((n.before != 0 && n.before != before) || (n.after != 0 && n.after != after)) continue;
        if (n.after == U'@' && (end + 1 >= text.size() || !utf8::alphanumeric(text[end + 1]))) continue;
        return true;
    }
    if (after_label(text, start)) return true;
    // "Person-1 (Person-1)": the person's name, then their login in brackets.
    if (before != U'(' || after != U')') return false;
    std::size_t at = start - 1;
    const std::size_t floor = at > kBracketReach ? at - kBracketReach : 0;
    while (at > floor && utf8::white_space(text[at - 1])) --at;
    return at > 0 && at < start - 1 && same_person(at);
}

}  // namespace mask
