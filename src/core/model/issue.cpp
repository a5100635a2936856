// The rules on one ticket and the lenient reading of a ticket's estimate.
#include "core/model/issue.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "core/utf8.h"

namespace model {

// Walks the whole list because entries stay in file order, so the last one need not have the
// greatest id.
std::uint64_t max_journal(const Issue& ticket) {
    std::uint64_t greatest = 0;
    for (const Journal& journal : ticket.journals) greatest = std::max(greatest, journal.id);
    return greatest;
}

// Absent and empty relations both give an empty list. A relation counts only when this ticket is
// on the blocked end: for ticket 7, both (7, 3, "blocked") and (3, 7, "blocks") yield 3, which is
// returned once.
std::vector<std::uint64_t> blocker_ids(const Issue& ticket) {
    std::vector<std::uint64_t> blockers;
    if (!ticket.relations) return blockers;
    for (const Relation& relation : *ticket.relations) {
        if (relation.relation_type == "blocked" && relation.issue_id == ticket.id) {
            blockers.push_back(relation.issue_to_id);
        } else if (relation.relation_type == "blocks" && relation.issue_to_id == ticket.id) {
            blockers.push_back(relation.issue_id);
        }
    }
    std::sort(blockers.begin(), blockers.end());
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    blockers.erase(std::unique(blockers.begin(), blockers.end()), blockers.end());
    return blockers;
}

namespace {

// Folds ASCII letters of `text` only; `lower` must already be in lower case, or its capitals never
// match.
bool equals_folded(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lower[i]) return false;
    }
    return true;
}

bool digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> hours_in_text(std::string_view text) {
    std::string_view rest = utf8::trimmed(text);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
        // The sign is taken off here because std::from_chars accepts no leading "+". A second sign
        // then fails the digit check below.
        negative = rest[0] == '-';
        rest.remove_prefix(1);
    }
    // Infinities and not-a-number read as numbers and are then dropped as not finite.
    if (equals_folded(rest, "inf") || equals_folded(rest, "infinity") || equals_folded(rest, "nan")) return std::nullopt;

    // Decimal grammar: digits [. digits] with a digit on either side, then [eE][sign]digits.
    std::size_t at = 0;
    std::size_t integer_digits = 0;
    std::size_t fraction_digits = 0;
    while (at < rest.size() && digit(rest[at])) ++at, ++integer_digits;
    if (at < rest.size() && rest[at] == '.') {
        ++at;
        while (at < rest.size() && digit(rest[at])) ++at, ++fraction_digits;
    }
    if (integer_digits + fraction_digits == 0) return std::nullopt;
    const std::size_t mantissa_end = at;
    std::int64_t exponent = 0;
    if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
        ++at;
        bool exponent_negative = false;
        if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) exponent_negative = rest[at++] == '-';
        const std::size_t exponent_start = at;
        while (at < rest.size() && digit(rest[at])) {
            // The cap keeps a long run of exponent digits from overflowing the integer, and is
            // still far beyond what a double can hold.
            exponent = std::min<std::int64_t>(exponent * 10 + (rest[at] - '0'), 1'000'000'000);
            ++at;
        }
        // Refuses "5e" and "5e+", where std::from_chars would read the 5 and stop before the "e".
        if (at == exponent_start) return std::nullopt;
        if (exponent_negative) exponent = -exponent;
    }
    if (at != rest.size()) return std::nullopt;

    double value = 0.0;
    const auto [end, fault] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (fault == std::errc::result_out_of_range) {
        // Too large is infinite (dropped); too small rounds to zero. The decimal exponent of the
        // first significant digit tells which.
        const std::string_view mantissa = rest.substr(0, mantissa_end);
        // Becomes the power of ten of the first nonzero digit. "1e400" gives 0 + 400, so none;
        // "0.001e-400" gives -3 - 400, so zero.
        std::int64_t position = static_cast<std::int64_t>(integer_digits);
        for (char c : mantissa) {
            if (c == '.') continue;
            --position;
            if (c != '0') break;
        }
        if (position + exponent >= 0) return std::nullopt;
        value = 0.0;
    } else if (fault != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    // Negative estimates are kept, and a negative number too small to hold ends as -0.0, which
    // compares equal to zero.
    if (negative) value = -value;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace model
