// The rules on one ticket and the lenient reading of a ticket's estimate.
#include "core/model/issue.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace model {

std::uint64_t max_journal(const Issue& ticket) {
    std::uint64_t greatest = 0;
    for (const Journal& journal : ticket.journals) greatest = std::max(greatest, journal.id);
    return greatest;
}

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
    blockers.erase(std::unique(blockers.begin(), blockers.end()), blockers.end());
    return blockers;
}

namespace {

// The code point starting at `at` of valid UTF-8 (JSON strings are), and its length in bytes.
char32_t code_point(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return length = 1, lead;
    if (lead < 0xE0 && at + 1 < text.size()) return length = 2, char32_t((lead & 0x1F) << 6 | (byte(1) & 0x3F));
    if (lead < 0xF0 && at + 2 < text.size()) {
        return length = 3, char32_t((lead & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F));
    }
    if (at + 3 < text.size()) {
        return length = 4, char32_t((lead & 0x07) << 18 | (byte(1) & 0x3F) << 12 | (byte(2) & 0x3F) << 6 | (byte(3) & 0x3F));
    }
    return length = 1, lead;
}

// The Unicode White_Space property (the whole list; it has not changed since Unicode 6.3).
bool white_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_unicode(std::string_view text) {
    std::size_t first = text.size();
    std::size_t last = 0;
    for (std::size_t at = 0, length = 0; at < text.size(); at += length) {
        if (white_space(code_point(text, at, length))) continue;
        first = std::min(first, at);
        last = at + length;
    }
    return first >= last ? std::string_view() : text.substr(first, last - first);
}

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
    std::string_view rest = trim_unicode(text);
    bool negative = false;
    if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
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
            exponent = std::min<std::int64_t>(exponent * 10 + (rest[at] - '0'), 1'000'000'000);
            ++at;
        }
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
    if (negative) value = -value;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace model
