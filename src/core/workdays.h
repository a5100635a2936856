// Stand-in until the calendar work lands: working-day arithmetic (Monday to Friday, no holidays).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace workdays {

using Date = std::chrono::year_month_day;

struct Timestamp {
    std::chrono::sys_time<std::chrono::microseconds> instant;
    std::chrono::minutes offset{0};
};

std::uint32_t workdays_between_except(Date first, Date last, std::span<const Date> skip);
std::uint32_t workdays_between(Date first, Date last);
Date local_date(std::chrono::sys_time<std::chrono::microseconds> instant);
std::uint32_t working_days_except(std::chrono::sys_time<std::chrono::microseconds> first,
                                  std::chrono::sys_time<std::chrono::microseconds> last, std::span<const Date> skip);
std::optional<Timestamp> parse(std::string_view text);

}  // namespace workdays
