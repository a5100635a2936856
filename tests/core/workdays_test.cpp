#include "core/workdays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/calendar.h"

namespace core_workdays_test {

using namespace std::chrono;
using calendar::Calendar;
using workdays::Date;
using Instant = sys_time<microseconds>;

class WorkdaysTest : public ::testing::Test {
protected:
    void TearDown() override { calendar::set(*saved_); }

private:
    std::shared_ptr<const Calendar> saved_ = calendar::current();
};

// The counting rule as stated: one step per day after `first` up to `last`.
std::uint32_t walk(const Calendar& calendar, Date first, Date last, std::span<const Date> skip) {
    std::uint32_t count = 0;
    for (sys_days d = sys_days{first} + days{1}; d <= sys_days{last}; d += days{1}) {
        const Date date{d};
        const bool weekend = weekday{d} == Saturday || weekday{d} == Sunday;
        if (!weekend && !calendar.is_holiday(date) && std::find(skip.begin(), skip.end(), date) == skip.end()) ++count;
    }
    return count;
}

Calendar with(calendar::Holidays holidays) { return Calendar{.hours = std::nullopt, .holidays = std::move(holidays), .start = std::nullopt}; }

TEST_F(WorkdaysTest, CountsAfterTheFirstDateUpToTheLast) {
    calendar::set(Calendar{});
    struct Case {
        Date first, last;
        std::vector<Date> skip;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {2025y / March / 5, 2025y / March / 5, {}, 0},
        {2025y / March / 7, 2025y / March / 3, {}, 0},
        {2025y / March / 7, 2025y / March / 10, {}, 1},   // Friday to Monday
        {2025y / March / 7, 2025y / March / 9, {}, 0},    // Friday to Sunday
        {2025y / March / 9, 2025y / March / 14, {}, 5},   // Sunday to Friday
        {2025y / December / 30, 2026y / January / 2, {}, 2},  // 1 January is off
        {2025y / December / 19, 2026y / January / 9, {}, 10},  // 24-26 December, 1 and 6 January off
        {2025y / April / 18, 2025y / April / 25, {}, 4},  // Easter Monday off
        {2025y / March / 7, 2025y / March / 14, {2025y / March / 8}, 5},  // a Saturday changes nothing
        {2025y / March / 7, 2025y / March / 14, {2025y / March / 11, 2025y / March / 11}, 4},
        {2025y / March / 7, 2025y / March / 14, {2025y / March / 14, 2025y / March / 10, 2025y / March / 12}, 2},
        {2025y / March / 7, 2025y / March / 14, {2025y / March / 7}, 5},  // the first date is not counted anyway
        {2025y / April / 18, 2025y / April / 25, {2025y / April / 21}, 4},  // a holiday changes nothing
        {2025y / March / 7, 2025y / March / 14, {2025y / March / 17}, 5},   // outside the range
    };
    for (const Case& c : cases) {
        EXPECT_EQ(workdays::workdays_between_except(c.first, c.last, c.skip), c.expected)
            << static_cast<int>(c.first.year()) << "-" << static_cast<unsigned>(c.first.month()) << "-"
            << static_cast<unsigned>(c.first.day());
        if (c.skip.empty()) {
            EXPECT_EQ(workdays::workdays_between(c.first, c.last), c.expected);
        }
    }
}

TEST_F(WorkdaysTest, WorkdaysBackStartAtTheStartWhenItIsOne) {
    calendar::set(with(calendar::holidays::Days{{2026y / 3 / 3}}));
    EXPECT_EQ(workdays::workdays_back(2026y / 3 / 7, 2), (std::vector<Date>{2026y / 3 / 6, 2026y / 3 / 5}));  // a Saturday
    EXPECT_EQ(workdays::workdays_back(2026y / 3 / 4, 3), (std::vector<Date>{2026y / 3 / 4, 2026y / 3 / 2, 2026y / 2 / 27}));
    EXPECT_TRUE(workdays::workdays_back(2026y / 3 / 4, 0).empty());
    EXPECT_LE(workdays::workdays_back(year::min() / 1 / 5, 20).size(), 5u);  // the dates end first
}

TEST_F(WorkdaysTest, AnyWeekWithoutHolidaysHasFiveDays) {
    calendar::set(with(calendar::holidays::None{}));
    for (sys_days d{2025y / December / 20}; d < sys_days{2026y / January / 20}; d += days{1}) {
        EXPECT_EQ(workdays::workdays_between(Date{d}, Date{d + days{7}}), 5u) << d.time_since_epoch().count();
    }
}

TEST_F(WorkdaysTest, ClosedFormAgreesWithTheWalk) {
    std::mt19937 random(20250101);
    const auto any_date = [&](int from_year, int to_year) {
        std::uniform_int_distribution<int> pick(sys_days{year{from_year} / January / 1}.time_since_epoch().count(),
                                                sys_days{year{to_year} / December / 31}.time_since_epoch().count());
        return Date{sys_days{days{pick(random)}}};
    };
    const auto some_dates = [&](std::size_t count, int from_year, int to_year) {
        std::set<Date> out;
        while (out.size() < count) out.insert(any_date(from_year, to_year));
        return out;
    };
    const std::vector<Calendar> calendars = {
        Calendar{},
        with(calendar::holidays::None{}),
        with(calendar::holidays::Days{some_dates(60, 2018, 2032)}),
        with(calendar::holidays::Country{"PL", "14", some_dates(25, 2024, 2024), {2024, 2026}}),
        with(calendar::holidays::Country{"PL", std::nullopt, {}, {}}),
        with(calendar::holidays::Country{"DE", std::nullopt, some_dates(30, 2023, 2026), {2023, 2025}}),
    };
    for (const Calendar& chosen : calendars) {
        calendar::set(chosen);
        for (int round = 0; round < 400; ++round) {
            const Date first = any_date(2016, 2034);
            std::uniform_int_distribution<int> length(-20, round % 10 == 0 ? 4000 : 400);
            const Date last{sys_days{first} + days{length(random)}};
            std::vector<Date> skip;
            std::uniform_int_distribution<int> skips(0, 6), near(-10, 420);
            for (int i = skips(random); i > 0; --i) {
                skip.push_back(Date{sys_days{first} + days{near(random)}});
                if (i % 3 == 0) skip.push_back(skip.back());
            }
            ASSERT_EQ(workdays::workdays_between_except(first, last, skip), walk(chosen, first, last, skip))
                << "calendar " << (&chosen - calendars.data()) << " round " << round;
        }
    }
}

// The count does not walk the days, so the whole range of four-digit years is cheap; the walk
// is only the check here.
TEST_F(WorkdaysTest, WholeRangeOfFourDigitYears) {
    const Date first = 1y / January / 1, last = 9999y / December / 31;
    for (const Calendar& chosen : {Calendar{}, with(calendar::holidays::Country{"PL", std::nullopt, {2025y / May / 2}, {2025}})}) {
        calendar::set(chosen);
        EXPECT_EQ(workdays::workdays_between(first, last), walk(chosen, first, last, {}));
    }
}

class ZoneGuard {
public:
    explicit ZoneGuard(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    ZoneGuard(const ZoneGuard&) = delete;
    ZoneGuard& operator=(const ZoneGuard&) = delete;

private:
    std::optional<std::string> saved_;
};

Instant at(std::string_view text) { return workdays::parse(text).value().instant; }

TEST_F(WorkdaysTest, LocalDatesFollowTheZoneAcrossDaylightSaving) {
    const ZoneGuard warsaw("Europe/Warsaw");
    struct Case {
        std::string_view instant;
        Date local;
    };
    const Case cases[] = {
        {"2025-03-29T22:59:59Z", 2025y / March / 29},  // 23:59:59 CET
        {"2025-03-29T23:00:00Z", 2025y / March / 30},  // midnight CET
        {"2025-03-30T21:59:59Z", 2025y / March / 30},  // 23:59:59 CEST, after the change
        {"2025-03-30T22:00:00Z", 2025y / March / 31},
        {"2025-10-25T21:59:59Z", 2025y / October / 25},  // CEST
        {"2025-10-26T22:59:59Z", 2025y / October / 26},  // CET, after the change back
        {"2025-10-26T23:00:00Z", 2025y / October / 27},
        {"2025-12-31T23:00:00Z", 2026y / January / 1},
        {"2025-06-01T12:00:00+14:00", 2025y / June / 1},  // the zone decides, not the text's offset
    };
    for (const Case& c : cases) EXPECT_EQ(workdays::local_date(at(c.instant)), c.local) << c.instant;
}

TEST_F(WorkdaysTest, InstantsCountByTheirLocalDates) {
    calendar::set(Calendar{});
    struct Case {
        std::string_view first, last;
        std::uint32_t in_warsaw, in_utc;
    };
    const Case cases[] = {
        // Friday noon to 00:30 on Monday in Warsaw, still Sunday in UTC.
        {"2025-03-28T12:00:00Z", "2025-03-30T22:30:00Z", 1, 0},
        // The same local date, different UTC dates.
        {"2025-06-10T22:30:00Z", "2025-06-11T12:00:00Z", 0, 1},
        // New Year's Eve 23:30 UTC is already the holiday in Warsaw.
        {"2025-12-30T12:00:00Z", "2025-12-31T23:30:00Z", 1, 1},
        {"2025-12-30T12:00:00Z", "2026-01-01T23:30:00Z", 2, 1},
        {"2025-10-24T12:00:00+02:00", "2025-10-26T23:30:00Z", 1, 0},
    };
    for (const Case& c : cases) {
        {
            const ZoneGuard warsaw("Europe/Warsaw");
            EXPECT_EQ(workdays::working_days_except(at(c.first), at(c.last), {}), c.in_warsaw) << c.first << " " << c.last;
        }
        const ZoneGuard utc("UTC");
        EXPECT_EQ(workdays::working_days_except(at(c.first), at(c.last), {}), c.in_utc) << c.first << " " << c.last;
    }
    const ZoneGuard warsaw("Europe/Warsaw");
    const Date skip[] = {2025y / March / 31};
    EXPECT_EQ(workdays::working_days_except(at("2025-03-28T12:00:00Z"), at("2025-03-30T22:30:00Z"), skip), 0u);
}

TEST_F(WorkdaysTest, WorkdaysBackIncludeTheStartNewestFirst) {
    calendar::set(with(calendar::holidays::Days{{Date{2025y / June / 9}}}));
    const auto text = [](std::vector<Date> dates) {
        std::string out;
        for (const Date date : dates) out += std::to_string(static_cast<unsigned>(date.day())) + " ";
        return out;
    };
    EXPECT_EQ(text(workdays::workdays_back(Date{2025y / June / 14}, 2)), "13 12 ");  // a Saturday
    EXPECT_EQ(text(workdays::workdays_back(Date{2025y / June / 11}, 3)), "11 10 6 ");  // 9 June is a holiday
    EXPECT_EQ(text(workdays::workdays_back(Date{2025y / June / 11}, 0)), "");
}

TEST(Workdays, ParsesRfc3339WithItsOffset) {
    struct Case {
        std::string_view text;
        std::optional<workdays::Timestamp> expected;
    };
    const sys_days march4{2025y / March / 4};
    const auto stamp = [](sys_time<microseconds> instant, int offset_minutes) {
        return workdays::Timestamp{instant, minutes{offset_minutes}};
    };
    const Case cases[] = {
        {"2025-03-04T10:20:30Z", stamp(march4 + 10h + 20min + 30s, 0)},
        {"2025-03-04T10:20:30+01:00", stamp(march4 + 9h + 20min + 30s, 60)},
        {"2025-03-04T10:20:30-05:30", stamp(march4 + 15h + 50min + 30s, -330)},
        {"2025-03-04T00:30:00+01:00", stamp(march4 - 30min, 60)},
        {"2025-03-04T10:20:30+00:00", stamp(march4 + 10h + 20min + 30s, 0)},
        {"2025-03-04t10:20:30z", stamp(march4 + 10h + 20min + 30s, 0)},
        {"2025-03-04 10:20:30Z", stamp(march4 + 10h + 20min + 30s, 0)},
        {"2025-03-04T10:20:30.5Z", stamp(march4 + 10h + 20min + 30s + 500ms, 0)},
        {"2025-03-04T10:20:30.123456789+02:00", stamp(march4 + 8h + 20min + 30s + 123456us, 120)},
        {"2016-12-31T23:59:60Z", stamp(sys_days{2016y / December / 31} + 23h + 59min + 59s, 0)},
        {"2024-02-29T00:00:00Z", stamp(sys_days{2024y / February / 29}, 0)},
        {"2025-03-04", std::nullopt},
        {"2025-03-04T10:20Z", std::nullopt},
        {"2025-03-04T10:20:30", std::nullopt},
        {" 2025-03-04T10:20:30Z", std::nullopt},
        {"2025-03-04T10:20:30Z ", std::nullopt},
        {"2025-03-04T10:20:30+01:00x", std::nullopt},
        {"2025-02-29T10:20:30Z", std::nullopt},
        {"2025-03-04T24:00:00Z", std::nullopt},
        {"2025-03-04T10:60:00Z", std::nullopt},
        {"2025-03-04T10:20:30.Z", std::nullopt},
        {"2025-03-04T10:20:30+0100", std::nullopt},
        {"2025-03-04T10:20:30+24:00", std::nullopt},
        {"2025-03-04T10:20:30+01:60", std::nullopt},
        {"2025-03-04T10:20:30UTC", std::nullopt},
        {"2025-03-04X10:20:30Z", std::nullopt},
        {"25-03-04T10:20:30Z", std::nullopt},
        {"+2025-03-04T10:20:30Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(workdays::parse(c.text), c.expected) << c.text;
}

TEST(Workdays, TimestampsWriteBackWithTheirOffset) {
    const std::string_view texts[] = {"2025-03-04T10:20:30Z", "2025-03-04T10:20:30+01:00", "2025-03-04T00:00:00-05:30",
                                      "2025-03-04T10:20:30.123456+02:00"};
    for (std::string_view text : texts) EXPECT_EQ(workdays::format(*workdays::parse(text)), text);
    EXPECT_EQ(workdays::format(*workdays::parse("2025-03-04T10:20:30.50+00:00")), "2025-03-04T10:20:30.500000Z");
}

// Every four-digit year reads, to the microsecond; to the nanosecond only what 64 bits of
// nanoseconds hold (about 1677 to 2262), and anything past that is no time rather than a wrapped one.
TEST(Workdays, TimestampsOfEveryFourDigitYear) {
    struct Case {
        std::string_view text;
        sys_time<microseconds> micro;
        std::optional<sys_time<nanoseconds>> nano;
    };
    const sys_days last_day{9999y / December / 31};
    const sys_days first_day{0y / January / 1};
    const sys_days far{2263y / January / 1};
    const sys_days nano_end{2262y / April / 11};
    const Case cases[] = {
        {"9999-12-31T23:59:59.999999999Z", last_day + 23h + 59min + 59s + 999999us, std::nullopt},
        {"0000-01-01T00:00:00+23:59", first_day - 23h - 59min, std::nullopt},
        {"2263-01-01T00:00:00Z", far, std::nullopt},
        {"1600-02-29T12:00:00-01:00", sys_days{1600y / February / 29} + 13h, std::nullopt},
        {"2262-04-11T23:47:16.854775807Z", nano_end + 23h + 47min + 16s + 854775us, nano_end + 23h + 47min + 16s + 854775807ns},
        {"2262-04-11T23:47:16.854775808Z", nano_end + 23h + 47min + 16s + 854775us, std::nullopt},
        {"1677-09-21T00:12:43.145224192Z", sys_days{1677y / September / 21} + 12min + 43s + 145224us,
         sys_time<nanoseconds>{nanoseconds::min()}},
    };
    for (const Case& c : cases) {
        const auto parsed = workdays::parse(c.text);
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->instant, c.micro) << c.text;
        EXPECT_EQ(workdays::parse_nanoseconds(c.text), c.nano) << c.text;
    }
    EXPECT_EQ(workdays::format(*workdays::parse("9999-12-31T23:59:59+05:00")), "9999-12-31T23:59:59+05:00");
}

}  // namespace
