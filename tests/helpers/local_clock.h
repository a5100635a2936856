// Tests about local time: a fixed time zone for the test's life (a POSIX rule, so no time zone
// database is needed), local moments written as text, and a working calendar of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <set>
#include <string>

#include "core/calendar.h"
#include "core/local_zone.h"
#include "core/workdays.h"

namespace testing_clock {

// Central European time with its daylight saving: +01:00 in winter, +02:00 from the last Sunday
// of March 02:00 to the last Sunday of October 03:00.
inline constexpr const char* kWarsaw = "CET-1CEST,M3.5.0,M10.5.0/3";

class Zone {
public:
    explicit Zone(const char* rule) {
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        ::setenv("TZ", rule, 1);
        ::tzset();
    }
    ~Zone() {
        if (previous_) ::setenv("TZ", previous_->c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }
    Zone(const Zone&) = delete;
    Zone& operator=(const Zone&) = delete;

private:
    std::optional<std::string> previous_;
};

// Makes the calendar current for the test's life; the default calendar comes back afterwards.
class WithCalendar {
public:
    explicit WithCalendar(calendar::Calendar calendar) { calendar::set(std::move(calendar)); }
    ~WithCalendar() { calendar::set(calendar::Calendar{}); }
    WithCalendar(const WithCalendar&) = delete;
    WithCalendar& operator=(const WithCalendar&) = delete;
};

inline calendar::Calendar no_holidays() {
    calendar::Calendar out;
    out.holidays = calendar::holidays::None{};
    return out;
}

inline calendar::Calendar holidays_on(std::set<workdays::Date> dates) {
    calendar::Calendar out;
    out.holidays = calendar::holidays::Days{std::move(dates)};
    return out;
}

// "2025-06-11T10:17:45" or "2025-06-11T13:59:59.900000" on the local clock.
inline workdays::Timestamp local(const std::string& text) {
    const auto offset = workdays::parse(text + "Z");
    EXPECT_TRUE(offset) << text;
    if (!offset) return {};
    const auto wall = offset->instant;
    const auto day = std::chrono::floor<std::chrono::days>(wall);
    const auto clock = std::chrono::floor<std::chrono::seconds>(wall - day);
    auto moment = local_zone::make(workdays::Date{day}, clock);
    EXPECT_TRUE(moment) << text << " does not exist on the local clock";
    if (!moment) return {};
    moment->instant += wall - day - clock;  // the fraction of a second
    return *moment;
}

// The timestamp as RFC 3339 text in its own offset ("2025-06-11T11:17:00+02:00").
inline std::string text(const workdays::Timestamp& timestamp) { return workdays::format(timestamp); }

}  // namespace testing_clock
