#include "team/secrets/numbers/number_runs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "core/utf8.h"
#include "team/secrets/numbers/checks.h"
#include "team/secrets/numbers/phone_plan.h"
#include "team/secrets/numbers/number_context.h"
#include "team/secrets/numbers/number_structure.h"

namespace secrets {
namespace {

using utf8::ascii_digit;
using utf8::ascii_letter;

// The longest number read off a run: a Polish account number.
constexpr std::size_t kLongest = 26;
// How far a card's expiry date may stand from the card, in bytes of the same line.
constexpr std::size_t kCardReach = 80;

struct Group {
    std::size_t start = 0;
    std::size_t end = 0;
    std::size_t size() const { return end - start; }
};

// The separator between two digit groups at `at`, as one of ' ', '.', '-', '/' (no-break and
// thin spaces count as spaces, the dashes of U+2010 to U+2013 as hyphens), and its length; a
// separator counts only when a digit follows it.
struct Separator {
    char kind = 0;
    std::size_t size = 0;
};

Separator separator_at(std::string_view text, std::size_t at) {
    const std::string_view rest = text.substr(at);
    Separator found;
    if (rest.empty()) return found;
    switch (rest[0]) {
        case ' ': found = {' ', 1}; break;
        case '.': found = {'.', 1}; break;
        case '-': found = {'-', 1}; break;
        case '/': found = {'/', 1}; break;
        default:
            if (rest.starts_with("\xC2\xA0")) {
                found = {' ', 2};
            } else if (rest.starts_with("\xE2\x80\xAF") || rest.starts_with("\xE2\x80\x89")) {
                found = {' ', 3};
            } else if (rest.size() >= 3 && rest.starts_with("\xE2\x80") && rest[2] >= '\x90' && rest[2] <= '\x93') {
                found = {'-', 3};
            } else if (rest.starts_with("&nbsp;")) {
                found = {' ', 6};
            }
    }
    if (found.size == 0 || found.size >= rest.size() || !ascii_digit(rest[found.size])) return {};
    return found;
}

// " (" or "-(" and a digit at `at`: a country's code before an area code in brackets, as in
// "1 (415) 555-0176".
bool bracket_after(std::string_view text, std::size_t at) {
    return at + 2 < text.size() && (text[at] == ' ' || text[at] == '-') && text[at + 1] == '(' &&
           ascii_digit(text[at + 2]);
}

// Where the next eight bytes from `at` that hold an ASCII digit start, skipping eight at a time: a
// byte XOR '0' is below 10 exactly for the digits, and the borrow trick finds a byte below 10 in
// a whole word at once.
std::size_t eight_with_digit(std::string_view text, std::size_t at) {
    const char* const data = text.data();
    while (at + 8 <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, sizeof word);
        const std::uint64_t x = word ^ 0x3030303030303030ull;
        if (((x - 0x0A0A0A0A0A0A0A0Aull) & ~x & 0x8080808080808080ull) != 0) return at;
        at += 8;
    }
    return at;
}

bool all_of_size(const Group* first, const Group* last, std::size_t size) {
    return std::all_of(first, last, [&](const Group& group) { return group.size() == size; });
}

bool month(std::string_view digits) {
    if (digits.empty() || digits.size() > 2) return false;
    const unsigned value = digits.size() == 1 ? static_cast<unsigned>(digits[0] - '0')
                                              : static_cast<unsigned>(digits[0] - '0') * 10 + static_cast<unsigned>(digits[1] - '0');
    return value >= 1 && value <= 12;
}

bool card_grouping(const Group* first, const Group* last) {
    const std::ptrdiff_t n = last - first;
    if (n >= 3 && all_of_size(first, last - 1, 4) && (last - 1)->size() <= 4) return true;
    return n == 3 && first[0].size() == 4 && first[1].size() == 6 && (first[2].size() == 5 || first[2].size() == 4);
}

bool nip_grouping(const Group* first, const Group* last) {
    if (last - first != 4) return false;
    const std::size_t a = first[0].size(), b = first[1].size(), c = first[2].size(), d = first[3].size();
    return a == 3 && ((b == 3 && c == 2 && d == 2) || (b == 2 && c == 2 && d == 3));
}

// The digits of one stretch, and before them the two letters of a country's account number: a
// stretch has at most kLongest digits. Held in place, since every stretch of every run fills it.
class StretchDigits {
public:
    void clear() { size_ = 0; }
    void push_back(char c) {
        if (size_ < held_.size()) held_[size_++] = c;
    }
    void append(std::string_view part) {
        const std::size_t n = std::min(part.size(), held_.size() - size_);
        std::memcpy(held_.data() + size_, part.data(), n);
        size_ += n;
    }
    std::size_t size() const { return size_; }
    char operator[](std::size_t at) const { return held_[at]; }
    operator std::string_view() const { return {held_.data(), size_}; }

private:
    std::array<char, kLongest + 2> held_{};
    std::size_t size_ = 0;
};

// What a pass keeps between runs, kept per thread between texts so that a text costs no allocation
// of its own beyond its finds.
struct Scratch {
    std::vector<Group> groups;
    std::vector<char> separators;
    std::vector<std::size_t> same_until;
    std::vector<char> plain;
    std::vector<Group> waiting;
};

// The value of a group of at most three digits.
unsigned small_value(std::string_view digits) {
    unsigned value = 0;
    for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
    return value;
}

bool leap(unsigned year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

bool date_of(unsigned year, unsigned month_number, unsigned day) {
    static constexpr unsigned kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || year > 2199 || month_number < 1 || month_number > 12 || day < 1) return false;
    return day <= kDays[month_number - 1] && (month_number != 2 || day <= 28 || leap(year));
}

class Runs {
public:
    Runs(std::string_view text, Source source, Scratch& scratch)
        : text_(text), source_(source), groups_(scratch.groups), separators_(scratch.separators),
          same_until_(scratch.same_until), plain_(scratch.plain), waiting_(scratch.waiting) {
        waiting_.clear();
    }

    std::vector<NumberFind> run() {
        const std::string_view text = text_;
        for (std::size_t at = 0; at < text.size();) {
            at = eight_with_digit(text, at);
            while (at < text.size() && !ascii_digit(text[at])) ++at;
            if (at >= text.size()) break;
            // Most digits in prose stand alone in ones and twos ("14 minutes", "2.4").
            std::size_t end = at;
            while (end < text.size() && ascii_digit(text[end])) ++end;
            if (end - at < 3 && separator_at(text, end).size == 0 && !bracket_after(text, end)) {
                at = end;
                continue;
            }
            at = collect(at);
            judge();
        }
        // In a link only a phone written with its country's code is left to find: the rule rows
        // read the numbers with a checksum, and a bare number in a path is an id.
        if (source_ == Source::Link)
            std::erase_if(finds_, [&](const NumberFind& find) { return !with_country_code(find) && !named_phone(find); });
        // Expiry dates taken when a card came after them stand out of order.
        std::stable_sort(finds_.begin(), finds_.end(),
                         [](const NumberFind& a, const NumberFind& b) { return a.start < b.start; });
        return std::move(finds_);
    }

private:
    struct Taken {
        std::size_t last = 0;
        Kind kind = Kind::Secret;
        std::optional<std::string_view> label;
        bool with_country = false;
    };

    // A phone with the country's code in one run: "48601234567", "+48601234567", "0048601234567".
    // A number a link names as a phone: by a path's segment ("/by-phone/601448320"), a path's
    // segment naming the people it holds ("/klienci/601234573/"), or a query's key
    // ("?PhoneNumber=517880342").
    bool named_phone(const NumberFind& find) const {
        return find.kind == Kind::Phone && (names_a_caller(text_, find.start, find.end) ||
                                            under_people_path(text_, find.start) || cue_before(text_, find.start) == Cue::Phone);
    }

    bool with_country_code(const NumberFind& find) const {
        if (find.kind != Kind::Phone) return false;
        const std::string_view value = text_.substr(find.start, find.end - find.start);
        return std::all_of(value.begin(), value.end(), ascii_digit) &&
               ((value.size() == 11 && value.starts_with("48")) || (value.size() == 13 && value.starts_with("0048")));
    }

    // The run that starts at the digit at `at`; returns where it ends.
    std::size_t collect(std::size_t at) {
        groups_.clear();
        separators_.clear();
        digits_of_ = std::nullopt;
        for (;;) {
            Group group{at, at};
            while (group.end < text_.size() && ascii_digit(text_[group.end])) ++group.end;
            groups_.push_back(group);
            const std::size_t next = group.end;
            // The "2" of "CVV2" belongs to its label: the code after it is a number of its own.
            if (groups_.size() == 1 && group.size() == 1 && group.start >= 3 &&
                cue_of(text_.substr(group.start - 3, 3)) == Cue::Cvv)
                return group.end;
            Separator separator;
            // "(22) 123 45 67", "1 (415) 555-0176": the area code in brackets, first or after the
            // country's code.
            const bool bracketed = groups_.size() == 1 || (groups_.size() == 2 && separators_.back() == '(');
            // "(0-22) 123-45-67", "(0 22) 123 45 67": the old trunk "0" inside the area code's bracket.
            const bool trunk_bracket = groups_.size() == 2 && groups_[0].size() == 1 && text_[groups_[0].start] == '0' &&
                                       groups_[0].start > 0 && text_[groups_[0].start - 1] == '(' &&
                                       (separators_[0] == '-' || separators_[0] == ' ') && group.size() == 2;
            if (((bracketed && group.start > 0 && text_[group.start - 1] == '(') || trunk_bracket) &&
                next < text_.size() && text_[next] == ')') {
                const std::size_t space = next + 1 < text_.size() && text_[next + 1] == ' ' ? 1 : 0;
                if (next + 1 + space < text_.size() && ascii_digit(text_[next + 1 + space])) separator = {')', 1 + space};
            } else if (groups_.size() == 1 && group.size() <= 3 && bracket_after(text_, next)) {
                separator = {'(', 2};
            } else {
                separator = separator_at(text_, next);
                if (separator.size == 0) separator = wrap_at(next);
            }
            if (separator.size == 0) return group.end;
            separators_.push_back(separator.kind);
            at = next + separator.size;
        }
    }

    // "PL61 1090 1014⏎0000 0712 1981 2874": an account number in groups of four wrapped over
    // lines (an HTML line break reads as a line feed). Only a run of three groups or more ending in four
    // digits goes on over the break, and only to four digits more.
    Separator wrap_at(std::size_t at) const {
        if (groups_.size() < 3 || groups_.back().size() != 4) return {};
        std::size_t p = at;
        if (text_.substr(p).starts_with("\r\n")) {
            p += 2;
        } else if (text_.substr(p).starts_with("\n")) {
            p += 1;
        } else {
            return {};
        }
        for (int k = 0; k < 8 && p < text_.size() && text_[p] == ' '; ++k) ++p;
        std::size_t q = p;
        while (q < text_.size() && q - p < 5 && ascii_digit(text_[q])) ++q;
        if (q - p != 4) return {};
        return {'w', p - at};
    }

    // The letters glued to the run's first digit ("PESEL44051401359"), empty when there are none.
    std::string_view glued_letters() const {
        const std::size_t start = groups_.front().start;
        std::size_t p = start;
        while (p > 0 && ascii_letter(text_[p - 1])) --p;
        if (p > 0 && (ascii_digit(text_[p - 1]) || static_cast<unsigned char>(text_[p - 1]) >= 0x80))
            return text_.substr(start, 0);
        return text_.substr(p, start - p);
    }

    // A word of small ASCII letters in "-s" after one space: a plural, or a verb after its subject.
    bool english_s_after(std::size_t end) const {
        if (end + 1 >= text_.size() || text_[end] != ' ') return false;
        std::size_t p = end + 1;
        while (p < text_.size() && p - end < 24 && text_[p] >= 'a' && text_[p] <= 'z') ++p;
        return p - end > 3 && text_[p - 1] == 's' && (p == text_.size() || !ascii_letter(text_[p]));
    }

    bool glued_after(std::size_t end) const { return end < text_.size() && ascii_letter(text_[end]); }

    // "PL" glued to the run, in any case: "PL61 1090 ...", "pl61 1090 ...", "Pl61 1090 ...".
    bool glued_pl() const {
        return glued_.size() == 2 && (glued_[0] == 'P' || glued_[0] == 'p') && (glued_[1] == 'L' || glued_[1] == 'l');
    }

    // The stretch from group i to j is written with one separator throughout, which differs from
    // the separators that join it to the rest of its run.
    bool uniform(std::size_t i, std::size_t j) const {
        if (i == j) return true;
        const char kind = separators_[i];
        if (same_until_[i] < j) return false;
        if (i > 0 && separators_[i - 1] == kind) return false;
        return j + 1 >= groups_.size() || separators_[j] != kind;
    }

    // A card's expiry date or security code beside a card found earlier on the same line, or a card
    // placeholder already in the text.
    bool card_before(std::size_t at) const {
        const std::size_t floor = at > kCardReach ? at - kCardReach : 0;
        const std::string_view reach = text_.substr(floor, at - floor);
        const std::size_t line = reach.rfind('\n');
        const std::size_t from = line == std::string_view::npos ? 0 : line + 1;
        if (reach.find("[card", from) != std::string_view::npos) return true;
        return last_card_end_ != kNone && last_card_end_ >= floor + from && last_card_end_ <= at;
    }

    // A card placeholder already in the text after `at` on its line.
    bool card_after(std::size_t at) const {
        const std::string_view reach = text_.substr(at, std::min(kCardReach, text_.size() - at));
        const std::size_t card = reach.find("[card");
        return card != std::string_view::npos && reach.substr(0, card).find('\n') == std::string_view::npos;
    }

    // Only spaces and punctuation between the last card and `at`.
    bool right_after_card(std::size_t at) const {
        std::size_t gap_start = at;
        while (gap_start > 0 && at - gap_start < 3 && std::string_view(" ,;/|").find(text_[gap_start - 1]) != std::string_view::npos)
            --gap_start;
        if (last_card_end_ != kNone && last_card_end_ >= gap_start && last_card_end_ <= at) return true;
        // A card placeholder already in the text: "[card 1] 12/27".
        const std::size_t floor = gap_start > 16 ? gap_start - 16 : 0;
        const std::string_view head = text_.substr(floor, gap_start - floor);
        const std::size_t open = head.rfind("[card");
        return open != std::string_view::npos && head.back() == ']' && head.find(']', open) == head.size() - 1;
    }

    // The card stretch i..j is written in one grouping and the run goes on with the card's expiry
    // date after the same separator: "4111 1111 1111 1111 12/27".
    bool expiry_follows(std::size_t i, std::size_t j) const {
        if (j + 2 >= groups_.size() || !uniform_inside(i, j)) return false;
        const char after = separators_[j + 1];
        return (after == '/' || after == '-') && month(text_.substr(groups_[j + 1].start, groups_[j + 1].size())) &&
               (groups_[j + 2].size() == 2 || groups_[j + 2].size() == 4);
    }

    // One separator throughout the stretch, and another one before it.
    bool uniform_inside(std::size_t i, std::size_t j) const {
        if (i == j) return true;
        const char kind = separators_[i];
        if (same_until_[i] < j) return false;
        return i == 0 || separators_[i - 1] != kind;
    }

    void add(std::size_t start, std::size_t end, std::optional<std::string_view> label, Kind kind) {
        finds_.push_back(NumberFind{start, end, label, kind});
        if (kind == Kind::Card) {
            last_card_end_ = end;
            // An expiry date that waited for its card: "exp. 12/27, karta 4111 ...".
            for (const Group& expiry : waiting_)
                if (start - expiry.end <= kCardReach &&
                    text_.substr(expiry.end, start - expiry.end).find('\n') == std::string_view::npos)
                    finds_.push_back(NumberFind{expiry.start, expiry.end, kExpiryLabel, Kind::Secret});
            waiting_.clear();
        }
        if (kind == Kind::Phone) last_phone_end_ = end;
        if (label == kExpiryLabel) last_expiry_end_ = end;
    }

    // Only spaces and punctuation between a card's expiry date and `at`, or a word or two of which
    // one names a code ("02/28 kod 771", "12/27, code: 123", "kod zabezpieczający 123"): the code
    // printed after it.
    bool right_after_expiry(std::size_t at) const {
        if (last_expiry_end_ == kNone || at < last_expiry_end_ || at - last_expiry_end_ > 32) return false;
        const std::string_view gap = text_.substr(last_expiry_end_, at - last_expiry_end_);
        if (gap.find_first_not_of(" ,;/|") == std::string_view::npos) return at - last_expiry_end_ <= 3;
        int words = 0;
        bool code = false;
        for (std::size_t p = 0; p < gap.size();) {
            if (std::string_view(" :=,;/|").find(gap[p]) != std::string_view::npos) {
                ++p;
                continue;
            }
            std::size_t end = p;
            while (end < gap.size() && std::string_view(" :=,;/|").find(gap[end]) == std::string_view::npos) ++end;
            const std::string_view word = gap.substr(p, end - p);
            if (++words > 2 || ascii_digit(word.front())) return false;
            std::string lower(word);
            for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            code = code || cue_of(word) == Cue::Cvv || lower == "kod" || lower == "kodu" || lower == "code";
            p = end;
        }
        return code;
    }

    // Groups read as what they are before any checksum: a dotted quad is an IP address, three
    // groups of a day, a month and a year (either way round) a date. A label of a personal number
    // before the run still has it read as one.
    void read_plain() {
        plain_.assign(groups_.size(), 0);
        if (groups_.size() < 3) return;
        bool any = false;
        const auto text_of = [&](std::size_t k) { return text_.substr(groups_[k].start, groups_[k].size()); };
        for (std::size_t k = 0; k < groups_.size(); ++k) {
            const char kind = k < separators_.size() ? separators_[k] : 0;
            // Joined on both sides by the same separator, the stretch would be part of a longer one.
            if (kind == 0 || (k > 0 && separators_[k - 1] == kind)) continue;
            const auto joined = [&](std::size_t count) {
                if (k + count > groups_.size()) return false;
                for (std::size_t m = k; m + 1 < k + count; ++m)
                    if (separators_[m] != kind) return false;
                return k + count == groups_.size() || separators_[k + count - 1] != kind;
            };
            const auto mark = [&](std::size_t count) {
                for (std::size_t m = k; m < k + count; ++m) plain_[m] = 1;
                any = true;
            };
            if (kind == '.' && joined(4)) {
                bool quad = true;
                for (std::size_t m = k; m < k + 4; ++m) {
                    const std::string_view part = text_of(m);
                    quad = quad && part.size() <= 3 && (part.size() == 1 || part[0] != '0') && small_value(part) <= 255;
                }
                if (quad) mark(4);
            }
            if ((kind == '.' || kind == '-' || kind == '/') && joined(3)) {
                const std::string_view a = text_of(k), b = text_of(k + 1), c = text_of(k + 2);
                const bool day_first = a.size() <= 2 && b.size() <= 2 && c.size() == 4 &&
                                       date_of(small_value(c.substr(0, 2)) * 100 + small_value(c.substr(2)),
                                               small_value(b), small_value(a));
                const bool year_first = a.size() == 4 && b.size() <= 2 && c.size() <= 2 &&
                                        date_of(small_value(a.substr(0, 2)) * 100 + small_value(a.substr(2)),
                                                small_value(b), small_value(c));
                if (day_first || year_first) mark(3);
            }
            // "2025.01.26.21", "sklep:2024.11.17.17": a date stamp with a build number after it
            // names a version, whatever the words before it say.
            if (kind == '.' && k + 3 < groups_.size() && separators_[k + 1] == '.' && separators_[k + 2] == '.') {
                const std::string_view a = text_of(k), b = text_of(k + 1), c = text_of(k + 2);
                if (a.size() == 4 && b.size() == 2 && c.size() == 2 &&
                    date_of(small_value(a.substr(0, 2)) * 100 + small_value(a.substr(2)), small_value(b), small_value(c))) {
                    std::size_t last = k + 3;
                    while (last < separators_.size() && separators_[last] == '.') ++last;
                    for (std::size_t m = k; m <= last; ++m) plain_[m] = 2;
                }
            }
        }
        if (!any) return;
        const Cue said = cue(0);
        if (said == Cue::Nip || said == Cue::Pesel || said == Cue::Phone || said == Cue::Account)
            for (char& kind : plain_) kind = kind == 2 ? kind : 0;
    }

    void judge() {
        std::size_t total = 0;
        for (const Group& group : groups_) total += group.size();
        if (total < 3) return;
        same_until_.resize(separators_.size());
        for (std::size_t k = separators_.size(); k-- > 0;)
            same_until_[k] = k + 1 < separators_.size() && separators_[k + 1] == separators_[k] ? same_until_[k + 1] : k + 1;
        glued_ = glued_letters();
        known_ = false;
        std::size_t i = 0;
        if (!glued_.empty()) {
            // Letters that are an identity document's series are read with its digits; other
            // letters that name no number ("a44051401359" in a hash) make it no number.
            if (identity_glued()) return;
            if (!glued_pl() && !foreign_country() && cue_of(glued_) == Cue::None) i = 1;
        } else if (identity_after_word()) {
            return;
        }
        if (caller_named()) return;
        read_plain();
        for (; i < groups_.size(); ++i) {
            if (plain_[i]) continue;
            std::optional<Taken> best;
            for (std::size_t j = i, count = 0; j < groups_.size(); ++j) {
                if (plain_[j]) break;
                count += groups_[j].size();
                if (count > kLongest) break;
                if (j + 1 == groups_.size() && glued_after(groups_[j].end)) break;
                if (const std::optional<Taken> taken = take(i, j, count)) best = taken;
            }
            if (!best) continue;
            std::size_t start = groups_[i].start - (best->with_country ? glued_.size() : 0);
            // The bracket of an area code belongs to the number, also with the trunk "0" inside it.
            if (best->last > i && start > 0 && text_[start - 1] == '(' &&
                std::find(separators_.begin() + static_cast<std::ptrdiff_t>(i),
                          separators_.begin() + static_cast<std::ptrdiff_t>(std::min(best->last, i + 2)), ')') !=
                    separators_.begin() + static_cast<std::ptrdiff_t>(std::min(best->last, i + 2)))
                --start;
            add(start, groups_[best->last].end, best->label, best->kind);
            i = best->last;
        }
    }

    // The groups of the run that are a mobile number naming a call's recording or a contact's path,
    // each a phone; the run's other groups (dates, times, extensions) stay.
    bool caller_named() {
        bool any = false;
        for (const Group& group : groups_) {
            const std::string_view digits = text_.substr(group.start, group.size());
            const bool mobile = (digits.size() == 9 && mobile_range(digits)) ||
                                (digits.size() == 11 && digits.starts_with("48") && mobile_range(digits.substr(2)));
            if (!mobile || !names_a_caller(text_, group.start, group.end)) continue;
            add(group.start, group.end, std::nullopt, Kind::Phone);
            any = true;
        }
        return any;
    }

    // Two letters glued to the run that may be a country's code of an account number, in whatever
    // case people type them; the account's check decides.
    bool foreign_country() const { return glued_.size() == 2 && !glued_pl(); }

    // What the words before the run say, read once per run and only when a stretch needs it.
    Cue cue(std::size_t i) {
        // "601234567/698765432": a number joined to a phone in one run is one too.
        if (i > 0) return last_phone_end_ == groups_[i - 1].end ? Cue::Phone : Cue::None;
        if (!known_) {
            known_ = true;
            if (!glued_.empty() && !glued_pl()) {
                cue_ = cue_of(glued_);
            } else {
                std::size_t head = groups_.front().start - glued_.size();
                if (glued_.empty() && head > 0 && (text_[head - 1] == '+' || text_[head - 1] == '(')) --head;
                cue_ = cue_before(text_, head);
                // A generic key ("id", "number", "value") whose siblings name a person holds a phone;
                // siblings that name a record are read where a phone would stand otherwise.
                if ((cue_ == Cue::None || cue_ == Cue::Document) &&
                    siblings_(head, groups_.back().end) == Governs::Contact)
                    cue_ = Cue::Phone;
                if (cue_ == Cue::None) cue_ = column_cue(text_, head, groups_.back().end);
            }
        }
        return cue_;
    }

    // The digits of the groups i to j in digits_. The stretches of one start are tried longer and
    // longer, so each one's digits are the last one's and a group more: a run keyed one digit per
    // group costs a group's digits per stretch, not the whole stretch's.
    void stretch_digits(std::size_t i, std::size_t j) {
        const auto digits_of = [&](const Group& group) { return std::string_view(text_.data() + group.start, group.size()); };
        if (!digits_of_ || digits_of_->first != i || digits_of_->second + 1 != j) {
            digits_.clear();
            for (std::size_t k = i; k < j; ++k) digits_.append(digits_of(groups_[k]));
        }
        digits_.append(digits_of(groups_[j]));
        digits_of_ = std::pair{i, j};
    }

    // What the stretch of groups i to j (count digits) is, if it is a number to mask.
    std::optional<Taken> take(std::size_t i, std::size_t j, std::size_t count) {
        const Group* first = &groups_[i];
        const Group* last = &groups_[j] + 1;
        const std::size_t start = first->start, end = (last - 1)->end;
        const bool single = i == j;
        const bool same = uniform(i, j);
        const bool country = i == 0 && glued_pl();
        // An account of another country: its code glued to the digits ("DE89-3704-...").
        if (i == 0 && foreign_country()) {
            if (count < 12 || count > 30) return std::nullopt;
            digits_.clear();
            digits_of_ = std::nullopt;
            for (const char c : glued_) digits_.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
            for (const Group* group = first; group != last; ++group) digits_.append(text_.substr(group->start, group->size()));
            if (!iban(digits_, 0, digits_.size())) return std::nullopt;
            return Taken{j, Kind::Iban, std::nullopt, true};
        }
        const auto taken = [&](Kind kind, std::optional<std::string_view> label = std::nullopt) {
            return Taken{j, kind, label, false};
        };

        // A security code after its label; an expiry date beside a card.
        if (single && (count == 3 || count == 4)) {
            // "4111111111111111 12/27 123": the code printed after the expiry date.
            if (right_after_expiry(start)) return taken(Kind::Secret, kCvvLabel);
            // A security code stands alone, not as a group of a longer number.
            if (groups_.size() != 1) return std::nullopt;
            const std::size_t floor = start > 40 ? start - 40 : 0;
            const std::string_view near = text_.substr(floor, start - floor);
            // Every security code label holds a "v", "sc" or "od" ("code", "kod"): words are read
            // only where one may stand.
            bool maybe = near.find_first_of("vV") != std::string_view::npos;
            for (const std::string_view part : {"sc", "SC", "od", "OD"}) maybe = maybe || near.find(part) != std::string_view::npos;
            if (maybe && cue(i) == Cue::Cvv) return taken(Kind::Secret, kCvvLabel);
            return std::nullopt;
        }
        if (j == i + 1 && separators_[i] != ' ' && separators_[i] != ')' && month(text_.substr(start, first->size())) &&
            (first[1].size() == 2 || first[1].size() == 4) && card_before(start)) {
            if (right_after_card(start) || (i > 0 && last_card_end_ == groups_[i - 1].end) || cue(i) == Cue::Expiry)
                return taken(Kind::Secret, kExpiryLabel);
        } else if (j == i + 1 && separators_[i] != ' ' && separators_[i] != ')' &&
                   month(text_.substr(start, first->size())) && (first[1].size() == 2 || first[1].size() == 4) &&
                   cue(i) == Cue::Expiry) {
            // The card may come after its expiry date in the same line.
            if (card_after(end)) return taken(Kind::Secret, kExpiryLabel);
            waiting_.push_back(Group{start, end});
        }
        if (count < 9) return std::nullopt;
        // No number read here has 20 to 25 digits: a card has at most 19, an account number 26.
        if (count > 19 && count < kLongest) return std::nullopt;

        stretch_digits(i, j);
        // "Status: 601234567 nie odbiera": the call's outcome after the number outweighs a label before it.
        const Cue before = cue(i);
        const Cue said =
            before != Cue::Phone && (called_after(text_, end) || country_then_call(text_, start, end)) ? Cue::Phone : before;
        int amount = -1;
        const auto is_amount = [&] {
            if (amount < 0) amount = amount_beside(text_, start, end) ? 1 : 0;
            return amount == 1;
        };
        // Unlabelled, a grouped number is one written with one separator in groups of two or more
        // digits, and not in the thousands of an amount.
        const bool thousands =
            !single && first->size() <= 3 && all_of_size(first + 1, last, 3) && separators_[i] != '-';
        const bool shaped =
            single || (same && !thousands && std::all_of(first, last, [](const Group& g) { return g.size() >= 2; }));

        // "48601234567": the country's code and a mobile number in one run. No PESEL begins so: its
        // month field would be a birth in the 1800s or after 2100.
        const bool country_mobile = count == 11 && single && std::string_view(digits_).starts_with("48") &&
                                    mobile_range(std::string_view(digits_).substr(2)) && said != Cue::Pesel;
        if (said == Cue::Phone || country_mobile)
            if (const auto phone = phone_number(i, j, count, said, is_amount)) return phone;
        if (count == kLongest && nrb(digits_, 0, digits_.size())) {
            Taken account = taken(Kind::Iban);
            account.with_country = country;
            return account;
        }
        // The label and the grouping are weighed before a checksum: most stretches of a long run
        // are written as no such number is.
        const auto card_grouped = [&] { return single || ((same || expiry_follows(i, j)) && card_grouping(first, last)); };
        if (count >= 13 && count <= 19 && (said == Cue::Card || card_grouped()) && card(digits_, 0, digits_.size()) &&
            (said == Cue::Card || !is_amount()))
            return taken(Kind::Card);
        if (count == 11 && (said == Cue::Pesel || (shaped && said != Cue::Document)) && pesel(digits_, 0, digits_.size()) &&
            (said == Cue::Pesel || !is_amount()))
            return taken(Kind::Pesel);
        if (count == 10 && digits_[0] != '0' && (said == Cue::Nip || country || (same && (i == 0 || nip_grouping(first, last)))) &&
            nip(digits_, 0, digits_.size()) &&
            (said == Cue::Nip || country || (!is_amount() && same && nip_grouping(first, last)) ||
             (!is_amount() && same && i == 0 && tax_label_before(text_, start))))
            return taken(Kind::Nip);
        if (said != Cue::Phone)
            if (const auto phone = phone_number(i, j, count, said, is_amount)) return phone;
        return std::nullopt;
    }

    // A Polish telephone number: nine digits of the plan, after "0", "48" or "0048", told by its
    // label, by "+48" or "0048", or by a grouping only phones are written in.
    template <typename Amount>
    std::optional<Taken> phone_number(std::size_t i, std::size_t j, std::size_t count, Cue said,
                                      const Amount& is_amount) const {
        const std::string_view all = digits_;
        std::string_view nine;
        bool plan_alone = false;
        if (count == 9) {
            nine = all;
        } else if (count == 10 && all[0] == '0') {
            nine = all.substr(1);
        } else if (count == 11 && all.starts_with("48")) {
            nine = all.substr(2);
            const std::size_t head = groups_[i].start;
            plan_alone = i == 0 && glued_.empty() && head > 0 && text_[head - 1] == '+';
        } else if (count == 13 && all.starts_with("0048")) {
            nine = all.substr(4);
            plan_alone = true;
        } else {
            return foreign_phone(i, j, count, said, is_amount);
        }
        if (!phone_plan(nine)) return foreign_phone(i, j, count, said, is_amount);
        const std::size_t start = groups_[i].start, end = groups_[j].end;
        // 48 and a mobile number as one run, in a log line, a link or a JSON value, or with the
        // mobile number's own grouping after it: "48 601 234 567".
        if (count == 11 && i == 0 && glued_.empty() && mobile_range(nine) &&
            (i == j || (j == 3 && groups_[0].size() == 2 && uniform(i, j) && separators_[0] != '.' &&
                        separators_[0] != '/' && all_of_size(&groups_[1], &groups_[3] + 1, 3))))
            plan_alone = true;
        // What may make the stretch a phone with no label, each to be confirmed by the text around
        // it: a stretch written as none of them is read as another country's number at once, which
        // also gives nothing for an amount or a count.
        const bool written = written_as_phone(i, j, count, nine);
        const bool lone_landline = count == 9 && i == j && groups_.size() == 1 && area_code(nine) && glued_.empty();
        const bool grouped_mobile = count == 9 && mobile_range(nine) && uniform(i, j);
        const bool alone = written_alone(i, j, count, nine, said);
        if (said != Cue::Phone && !plan_alone && !written && !lone_landline && !grouped_mobile && !alone)
            return foreign_phone(i, j, count, said, is_amount);
        if (said == Cue::Document || said == Cue::Amount || is_amount()) return std::nullopt;
        // "512 345 678 rekordów": a count; "601234567 bytes": a size.
        // "Store manager 601 234 567 says": after a role an English word in "-s" is its verb.
        if (said != Cue::Phone && count_after(text_, end) &&
            !(grouped_mobile && english_s_after(end) && (beside_person(text_, start, end) || login_before(text_, start))) &&
            !(grouped_mobile && person_before(text_, start)))
            return std::nullopt;
        // A number that fits the plan only by chance may still be another country's: "06 12 34 56 78".
        // "Pan Jan Nowicki, 221234567", an address whose last line is a landline: a landline's nine
        // digits beside a person with no label, unless the text says otherwise.
        const auto landline_of_person = [&] {
            return lone_landline &&
                   (beside_person(text_, start, end) || (ends_address(text_, start, end) && !said_otherwise(text_, start, end, siblings_)));
        };
        // A mobile number, or a landline with its area code set apart, is a phone wherever it stands,
        // unless the text says it is something else: a phone left visible cannot be taken back, while
        // an order number taken for one still comes back whole from its placeholder. Labels, keys and
        // columns are read before the run, whatever part of it the stretch is.
        const auto unless_said_otherwise = [&] {
            return alone && !said_otherwise(text_, groups_.front().start - glued_.size(), groups_[j].end, siblings_);
        };
        if (said != Cue::Phone && !plan_alone && !written && !landline_of_person() &&
            !(grouped_mobile && beside_person(text_, start, end)) && !unless_said_otherwise())
            return foreign_phone(i, j, count, said, is_amount);
        return Taken{j, Kind::Phone, std::nullopt, false};
    }

    // A mobile number, or a landline with its area code set apart, written as a phone is: as a run
    // of its own (not a stretch of a longer number), with no label of another kind before it.
    bool written_alone(std::size_t i, std::size_t j, std::size_t count, std::string_view nine, Cue said) const {
        if (said == Cue::Cvv || said == Cue::Expiry) return false;
        if (!stands_alone(i, j)) return false;
        bool shaped = false;
        if (mobile_range(nine)) shaped = mobile_written(i, j, count);
        if (!shaped && area_code(nine)) shaped = landline_written(i, j, count);
        return shaped;
    }

    // Nine digits of a mobile range, ungrouped or in groups of two digits or more joined by one
    // separator, after "0" or "48" of its own: "601234567", "601 234 567", "601-23-45-67",
    // "0 601 234 567", "0-601-234-567", "0601234567", "48 601234567".
    bool mobile_written(std::size_t i, std::size_t j, std::size_t count) const {
        if (i == j) return count == 9 || count == 10;
        if (!uniform(i, j) || separators_[i] == '/' || separators_[i] == ')') return false;
        const std::size_t first = groups_[i].size();
        const bool prefix = (count == 10 && first == 1) || (count == 11 && first == 2);
        // "0.601234567" is a fraction, "48.601234567" a coordinate.
        if (prefix && separators_[i] == '.') return false;
        for (std::size_t k = prefix ? i + 1 : i; k <= j; ++k)
            if (groups_[k].size() < 2) return false;
        return true;
    }

    // A landline whose area code is set apart: in brackets ("(22) 1234567", "(0-22) 123-45-67",
    // "(022) 123 45 67"), or after the trunk "0" in the grouping landlines have ("0 22 123 45 67").
    bool landline_written(std::size_t i, std::size_t j, std::size_t count) const {
        const std::size_t open = groups_[i].start;
        if (open > 0 && text_[open - 1] == '(') {
            const std::size_t area = count == 10 && groups_[i].size() == 1 ? i + 1 : i;
            if (area >= j || separators_[area] != ')') return false;
            for (std::size_t k = area + 1; k <= j; ++k)
                if (groups_[k].size() < 2) return false;
            return true;
        }
        if (count != 10 || j != i + 4 || groups_[i].size() != 1 || !uniform(i, j)) return false;
        return groups_[i + 1].size() == 2 && groups_[i + 2].size() == 3 && groups_[i + 3].size() == 2 &&
               groups_[i + 4].size() == 2;
    }

    // The stretch i..j is a run of its own: the whole run, or a part of it set off by a date or
    // an address beside it, by a space from an ungrouped number ("2024 601234567"), or by a slash
    // from another phone ("601234567/698765432"). A stretch of a longer number
    // ("1 601 234 567 890", "601234567/2026", "0.601234567") is no phone.
    bool stands_alone(std::size_t i, std::size_t j) const {
        const bool ungrouped = i == j;
        const auto apart = [&](std::size_t separator, std::size_t neighbour) {
            if (plain_[neighbour]) return true;
            const char kind = separators_[separator];
            if (kind == ' ') return ungrouped || separators_[i] != ' ';
            if (kind != '/') return false;
            return neighbour < i ? last_phone_end_ == groups_[neighbour].end : groups_[neighbour].size() >= 9;
        };
        if (i > 0 && !apart(i - 1, i - 1)) return false;
        if (j + 1 < groups_.size() && !apart(j, j + 1)) return false;
        return true;
    }

    // A number of another country's plan, read by the shapes numbering plans share: a national
    // number with its trunk "0" ("07700 900123", "0151 23456789", "06 45 23 81 90"), a country's
    // code after "00" ("0044 7700 900215"), a North American one ("(415) 555-0132",
    // "1-800-555-0199"). Such shapes are common among other numbers too, so a phone label must
    // stand before it, or a person beside it when it is grouped as phones are written.
    template <typename Amount>
    std::optional<Taken> foreign_phone(std::size_t i, std::size_t j, std::size_t count, Cue said,
                                       const Amount& is_amount) const {
        const std::string_view all = digits_;
        const auto north_american = [](std::string_view ten) {
            return ten.size() == 10 && ten[0] >= '2' && ten[3] >= '2';
        };
        const bool international = all.starts_with("00") && all[2] != '0' && count >= 11 && count <= 17;
        const bool national = !international && count >= 9 && count <= 12 && all[0] == '0' && all[1] != '0';
        const bool american = north_american(all) || (count == 11 && all[0] == '1' && north_american(all.substr(1)));
        // "kontakt do kierowcy: 380671234567": after a phone's label, a country's code without its "+".
        const bool bare_country = said == Cue::Phone && (i == j || groups_[i].size() <= 3) && count >= 11 && count <= 13 &&
                                  all[0] != '0';
        if (!international && !national && !american && !bare_country) return std::nullopt;
        const std::size_t start = groups_[i].start, end = groups_[j].end;
        // "(202) 555-0147": an area code in brackets and the line number after a hyphen is a
        // writing only telephone numbers have.
        const bool bracketed_american = american && count == 10 && j == i + 2 && separators_[i] == ')' &&
                                        separators_[i + 1] == '-' && groups_[i].size() == 3 && groups_[i + 2].size() == 4 &&
                                        start > 0 && text_[start - 1] == '(';
        if (said != Cue::Phone && !bracketed_american && i == j) return std::nullopt;
        if (said == Cue::Document || said == Cue::Amount || is_amount()) return std::nullopt;
        // "0151 23456789 records": a count even after a phone word.
        if (count_after(text_, end)) return std::nullopt;
        if (said != Cue::Phone && !bracketed_american && !beside_person(text_, start, end)) return std::nullopt;
        return Taken{j, Kind::Phone, std::nullopt, false};
    }

    // Groupings only telephone numbers are written in: an area code and 3-2-2 ("22 123 45 67",
    // "(22) 123 45 67", "022 123 45 67"), a mobile's 3-2-2-2 ("601 23 45 67").
    bool written_as_phone(std::size_t i, std::size_t j, std::size_t count, std::string_view nine) const {
        if (j != i + 3) return false;
        const char kind = separators_[i + 1];
        if ((kind != ' ' && kind != '-') || separators_[i + 2] != kind) return false;
        if (separators_[i] != kind && separators_[i] != ')') return false;
        if ((i > 0 && separators_[i - 1] == kind) || (j + 1 < groups_.size() && separators_[j] == kind)) return false;
        const std::size_t a = groups_[i].size(), b = groups_[i + 1].size(), c = groups_[i + 2].size(),
                          d = groups_[i + 3].size();
        if (c != 2 || d != 2) return false;
        if (count == 9 && a == 2 && b == 3) return area_code(nine);
        if (count == 10 && a == 3 && b == 3) return area_code(nine);
        if (count == 9 && a == 3 && b == 2) return mobile_range(nine);
        return false;
    }

    // "ABC123456": an identity card's series glued to its digits, after its label.
    bool identity_glued() {
        const Group& group = groups_.front();
        if (groups_.size() != 1 || (glued_.size() != 3 && glued_.size() != 2) || group.size() + glued_.size() != 9)
            return false;
        return identity(group.start - glued_.size(), glued_.size());
    }

    // "ABC 123456", "EA-1234567", "ABC numer 123456": the series as a word of its own before the
    // digits.
    bool identity_after_word() {
        const Group& group = groups_.front();
        if (groups_.size() != 1 || (group.size() != 6 && group.size() != 7) || group.start < 3) return false;
        const char between = text_[group.start - 1];
        if (between != ' ' && between != '-') return false;
        std::size_t series_end = group.start - 1;
        if (between == ' ') {
            for (const std::string_view number : {" nr ", " nr. ", " numer ", " Nr ", " Nr. ", " Numer "})
                if (text_.substr(0, group.start).ends_with(number)) series_end = group.start - number.size();
        }
        std::size_t p = series_end;
        while (p > 0 && ascii_letter(text_[p - 1])) --p;
        const std::size_t letters = series_end - p;
        if (letters + group.size() != 9) return false;
        if (p > 0 && (ascii_digit(text_[p - 1]) || static_cast<unsigned char>(text_[p - 1]) >= 0x80)) return false;
        return identity(p, letters);
    }

    bool identity(std::size_t start, std::size_t letters) {
        const Group& group = groups_.front();
        if (glued_after(group.end)) return false;
        // The label decides: a number mistyped by a digit is still someone's document.
        Cue said = cue_before(text_, start);
        if (said == Cue::None) said = column_cue(text_, start, group.end);
        if (said != Cue::Identity && !(said == Cue::Document && id_label_before(text_, start))) return false;
        const bool card_number = letters == 3;
        add(start, group.end, card_number ? kIdentityCardLabel : kPassportLabel, Kind::Secret);
        return true;
    }

    static constexpr std::size_t kNone = std::string_view::npos;

    std::string_view text_;
    Source source_;
    // What the generic keys' siblings say, each object read once for every number in it.
    mutable KeySiblings siblings_{text_};
    std::vector<NumberFind> finds_;
    std::vector<Group>& groups_;
    std::vector<char>& separators_;
    // For each separator, where the separators equal to it from it on end: a stretch's grouping is
    // read in one step, not group by group for each of its stretches.
    std::vector<std::size_t>& same_until_;
    std::vector<char>& plain_;  // groups read as an address or a date (1), or a version's date stamp (2)
    StretchDigits digits_;
    // The first and last group whose digits digits_ holds, when it holds a stretch's.
    std::optional<std::pair<std::size_t, std::size_t>> digits_of_;
    std::string_view glued_;
    bool known_ = false;
    Cue cue_ = Cue::None;
    std::size_t last_card_end_ = kNone;
    std::vector<Group>& waiting_;  // expiry dates with no card before them yet
    std::size_t last_phone_end_ = kNone;
    std::size_t last_expiry_end_ = kNone;
};

}  // namespace

std::vector<NumberFind> number_runs(std::string_view text, Source source) {
    thread_local Scratch scratch;
    return Runs(text, source, scratch).run();
}

}  // namespace secrets
