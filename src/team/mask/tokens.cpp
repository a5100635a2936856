/*
 * Matches short patterns in decoded text at a given index, keeping no state between calls.
 * token_at and marker look forward: the end index token_at returns is where unmask_people then
 * asks for a marker. case_before and context_before walk backward from the index instead. listed
 * strips the gap between two groups so that a connector can be compared as a plain word.
 */
#include "team/mask/tokens.h"

#include <algorithm>
#include <array>
#include "core/utf8.h"

namespace mask {

namespace {

bool spacing(char32_t c) { return c == U'_' || c == U'*' || utf8::white_space(c); }

using utf8::ascii_digit;

}  // namespace

std::optional<std::pair<std::uint64_t, std::size_t>> token_at(std::u32string_view text, std::size_t at) {
    constexpr std::u32string_view kPrefix = U"Person-";
    if (at > text.size() || !text.substr(at).starts_with(kPrefix)) return std::nullopt;
    std::size_t end = at + kPrefix.size();
    std::uint64_t number = 0;
    const std::size_t digits = end;
    for (; end < text.size() && ascii_digit(text[end]); ++end) {
        const std::uint64_t digit = text[end] - U'0';
        // Tests before multiplying, since unsigned overflow would wrap to another person's number.
        // After 1844674407370955161 the digit 5 still fits, but 6 lowers the bound to
        // 1844674407370955160 and is refused.
        if (number > (UINT64_MAX - digit) / 10) return std::nullopt;
        number = number * 10 + digit;
    }
    if (end == digits || (end < text.size() && utf8::alphanumeric(text[end]))) return std::nullopt;
    return std::pair{number, end};
}

std::optional<Case> marker(std::u32string_view text, std::size_t at) {
    static constexpr std::array<std::u32string_view, 6> kMarkers = {U"nom", U"gen", U"dat", U"acc", U"ins", U"loc"};
    if (at + 4 > text.size() || text[at] != U':') return std::nullopt;
    // The word must end here, so ":gen" matches but ":genus" does not.
    if (at + 4 < text.size() && utf8::alphanumeric(text[at + 4])) return std::nullopt;
    const std::u32string_view word = text.substr(at + 1, 3);
    for (std::size_t i = 0; i < kMarkers.size(); ++i) {
        // The index is shared, so kMarkers must keep the order of kCases.
        if (word == kMarkers[i]) return kCases[i];
    }
    return std::nullopt;
}

std::optional<Case> case_before(std::u32string_view text, std::size_t at) {
    struct Preposition {
        std::u32string_view word;
        Case governs;
    };
    static constexpr Preposition kPrepositions[] = {
        {U"od", Case::Gen},     {U"u", Case::Gen},      {U"do", Case::Gen},      {U"dla", Case::Gen},
        {U"bez", Case::Gen},    {U"według", Case::Gen}, {U"obok", Case::Gen},    {U"koło", Case::Gen},
        {U"oprócz", Case::Gen}, {U"dzięki", Case::Dat}, {U"ku", Case::Dat},      {U"przez", Case::Acc},
        {U"na", Case::Acc},     {U"za", Case::Acc},     {U"z", Case::Ins},       {U"ze", Case::Ins},
        {U"przed", Case::Ins},  {U"nad", Case::Ins},    {U"pod", Case::Ins},     {U"między", Case::Ins},
        {U"o", Case::Loc},      {U"przy", Case::Loc},   {U"po", Case::Loc},
    };
    std::size_t end = std::min(at, text.size());
    while (end > 0 && spacing(text[end - 1])) --end;
    // Nothing was crossed, so the preceding text is glued on, as in "(Person-1", or the index is
    // 0.
    if (end == std::min(at, text.size())) return std::nullopt;
    std::size_t start = end;
    while (start > 0 && utf8::alphabetic(text[start - 1])) --start;
    // The word is empty when punctuation precedes the gap, as in "do, Person-1", and then matches
    // no preposition.
    const Chars word = utf8::lower(text.substr(start, end - start));
    for (const Preposition& each : kPrepositions) {
        if (each.word == word) return each.governs;
    }
    return std::nullopt;
}

Chars listed(std::u32string_view text) {
    Chars out;
    for (const char32_t c : text) {
        if (!spacing(c)) out.push_back(c);
    }
    return out;
}

std::u32string_view context_before(std::u32string_view text, std::size_t at) {
    constexpr std::size_t kReach = 64;
    const std::size_t floor = at > kReach ? at - kReach : 0;
    std::size_t from = std::min(at, text.size());
    while (from > floor && !utf8::white_space(text[from - 1])) --from;
    while (from > floor && utf8::white_space(text[from - 1])) --from;
    while (from > floor && !utf8::white_space(text[from - 1])) --from;
    // For "see login Person-1" with the index at "P", the three walks cross nothing, the space,
    // then "login", giving "login ". The view points into the caller's text.
    return text.substr(from, std::min(at, text.size()) - from);
}

}  // namespace mask
