// A small scanner that walks the fixed form part by part and stops at the first fault: the fault
// named is always that of the first part, in reading order, that fails (a part's range is checked
// as soon as it is read), and a whole date outside the calendar is out of range.
#include "core/proposals/local_time.h"

#include <limits>
#include <optional>

#include <fmt/format.h>

#include "core/utf8.h"

namespace proposals {
namespace {

enum class Fault { OutOfRange, Invalid, TooShort, TooLong };

std::string text_of(Fault fault) {
    switch (fault) {
        case Fault::OutOfRange: return "input is out of range";
        case Fault::Invalid: return "input contains invalid characters";
        case Fault::TooShort: return "premature end of input";
        case Fault::TooLong: return "trailing input";
    }
    return {};
}

// The years a date may have; any other is out of range, even when it fits in the record.
constexpr std::int64_t kMinYear = -262144;
constexpr std::int64_t kMaxYear = 262143;

bool leap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

unsigned days_in(std::int64_t year, unsigned month) {
    constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : kDays[month - 1];
}

class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    std::optional<Fault> fault() const { return fault_; }
    bool ok() const { return !fault_; }

    // Blanks (any white space) before a part are passed over.
    void blanks() { rest_ = utf8::trimmed_start(rest_); }

    void literal(char expected) {
        if (!ok()) return;
        if (rest_.empty()) return fail(Fault::TooShort);
        if (rest_.front() != expected) return fail(Fault::Invalid);
        rest_.remove_prefix(1);
    }

    // One to `most` digits (blanks before them passed over).
    std::int64_t digits(std::size_t most) {
        if (!ok()) return 0;
        blanks();
        return number(most);
    }

    // A year: four digits at most, or any number of digits after a sign.
    std::int64_t year() {
        if (!ok()) return 0;
        blanks();
        if (rest_.empty() || (rest_.front() != '-' && rest_.front() != '+')) return number(4);
        const bool negative = rest_.front() == '-';
        rest_.remove_prefix(1);
        const std::int64_t value = number(std::numeric_limits<std::size_t>::max());
        return negative ? -value : value;
    }

    // An optional fraction of a second after a point: up to nine digits count, more are passed over.
    std::uint32_t fraction() {
        if (!ok() || rest_.empty() || rest_.front() != '.') return 0;
        rest_.remove_prefix(1);
        const std::size_t before = rest_.size();
        std::int64_t value = number(9);
        if (!ok()) return 0;
        for (std::size_t taken = before - rest_.size(); taken < 9; ++taken) value *= 10;
        while (!rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9') rest_.remove_prefix(1);
        return static_cast<std::uint32_t>(value);
    }

    void end() {
        if (ok() && !rest_.empty()) fail(Fault::TooLong);
    }

    void fail(Fault fault) {
        if (ok()) fault_ = fault;
    }

    // Range checks as each part is read, so "2025-13-01x" is out of range, not trailing input.
    void check(bool within) {
        if (ok() && !within) fail(Fault::OutOfRange);
    }

private:
    std::int64_t number(std::size_t most) {
        if (rest_.empty()) {
            fail(Fault::TooShort);
            return 0;
        }
        std::int64_t value = 0;
        std::size_t taken = 0;
        while (taken < rest_.size() && taken < most && rest_[taken] >= '0' && rest_[taken] <= '9') {
            const int digit = rest_[taken] - '0';
            if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) {
                fail(Fault::OutOfRange);
                return 0;
            }
            value = value * 10 + digit;
            ++taken;
        }
        if (taken == 0) {
            fail(Fault::Invalid);
            return 0;
        }
        rest_.remove_prefix(taken);
        return value;
    }

    std::string_view rest_;
    std::optional<Fault> fault_;
};

struct DateParts {
    std::int64_t year = 0;
    std::int64_t month = 0;
    std::int64_t day = 0;
};

DateParts scan_date(Scanner& scanner) {
    DateParts parts;
    parts.year = scanner.year();
    scanner.check(parts.year >= std::numeric_limits<std::int32_t>::min() && parts.year <= std::numeric_limits<std::int32_t>::max());
    scanner.blanks();
    scanner.literal('-');
    parts.month = scanner.digits(2);
    scanner.check(parts.month >= 1 && parts.month <= 12);
    scanner.blanks();
    scanner.literal('-');
    parts.day = scanner.digits(2);
    scanner.check(parts.day >= 1 && parts.day <= 31);
    scanner.blanks();
    return parts;
}

// A date that passed the scan exists when its year is in range and its month has the day.
std::optional<LocalDate> to_date(const DateParts& parts) {
    if (parts.year < kMinYear || parts.year > kMaxYear) return std::nullopt;
    const auto month = static_cast<unsigned>(parts.month);
    const auto day = static_cast<unsigned>(parts.day);
    if (day > days_in(parts.year, month)) return std::nullopt;
    return LocalDate{static_cast<std::int32_t>(parts.year), month, day};
}

}  // namespace

core::Result<LocalDate> parse_date(std::string_view text) {
    Scanner scanner(text);
    const DateParts parts = scan_date(scanner);
    scanner.end();
    if (!scanner.ok()) return core::fail(text_of(*scanner.fault()));
    const auto date = to_date(parts);
    if (!date) return core::fail(text_of(Fault::OutOfRange));
    return *date;
}

core::Result<LocalDateTime> parse_date_time(std::string_view text) {
    Scanner scanner(text);
    const DateParts parts = scan_date(scanner);
    scanner.literal('T');
    const std::int64_t hour = scanner.digits(2);
    scanner.check(hour <= 23);
    scanner.blanks();
    scanner.literal(':');
    const std::int64_t minute = scanner.digits(2);
    scanner.check(minute <= 59);
    scanner.blanks();
    scanner.literal(':');
    const std::int64_t second = scanner.digits(2);
    scanner.check(second <= 60);
    const std::uint32_t nanosecond = scanner.fraction();
    scanner.blanks();
    scanner.end();
    if (!scanner.ok()) return core::fail(text_of(*scanner.fault()));
    const auto date = to_date(parts);
    if (!date) return core::fail(text_of(Fault::OutOfRange));
    return LocalDateTime{*date, static_cast<unsigned>(hour), static_cast<unsigned>(minute), static_cast<unsigned>(second),
                         nanosecond};
}

std::string format(const LocalDate& date) {
    if (date.year >= 0 && date.year <= 9999) return fmt::format("{:04}-{:02}-{:02}", date.year, date.month, date.day);
    return fmt::format("{:+05}-{:02}-{:02}", date.year, date.month, date.day);
}

std::string format(const LocalDateTime& moment) {
    std::string out = fmt::format("{}T{:02}:{:02}:{:02}", format(moment.date), moment.hour, moment.minute, moment.second);
    const std::uint32_t nano = moment.nanosecond;
    if (nano == 0) return out;
    if (nano % 1'000'000 == 0) return out + fmt::format(".{:03}", nano / 1'000'000);
    if (nano % 1'000 == 0) return out + fmt::format(".{:06}", nano / 1'000);
    return out + fmt::format(".{:09}", nano);
}

}  // namespace proposals
