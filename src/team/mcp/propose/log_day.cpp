// The day of a log-time proposal and its answer, over team/hours.h with the call's files.
#include "team/mcp/propose/log_day.h"

#include "core/dates.h"
#include "team/mcp/call.h"

namespace mcp {

core::Result<workdays::Date, ToolError> next_free_day(Call& call, workdays::Date from,
                                                      std::optional<std::uint64_t> left_out, double asked) {
    const std::vector<proposals::Proposal>& pending = TRY(call.pending());
    const hours::FreeDay free = hours::next_free(call.week(), pending, from, left_out, asked);
    // When no day has room, the text that lists the days passed over becomes the refusal itself.
    if (!free.day) return core::fail(ToolError{free.no_room});
    return *free.day;
}

void answer_day(Call& call, json::Value& answer, std::optional<std::uint64_t> left_out, workdays::Date day,
                double asked) {
    const auto pending = call.pending();
    if (!pending) {
        // An "over" already in the answer is removed, so it can't stand beside a day that could
        // not be summed.
        answer.erase("over");
        answer.set("myDay", json::Value());
        return;
    }
    const std::optional<timesheet::MyWeek>& week = call.week();
    const workdays::Date today = call.today();
    answer.set("myDay", hours::to_json(hours::day_hours(week, pending->get(), day, today, std::nullopt)));
    // Summed a second time without the proposal being moved, or its own hours would count against
    // it. With 5 hours left, asking 5 adds nothing, while asking 6 adds "over" with left 5.
    const hours::DayHours before = hours::day_hours(week, pending->get(), day, today, left_out);
    if (!before.left || asked <= *before.left) return;
    // The search starts at today, not at the day asked for, so nextFree may be earlier than that
    // day.
    const hours::FreeDay free = hours::next_free(week, pending->get(), today, left_out, asked);
    answer.set("over", json::object({{"left", *before.left},
                                     {"nextFree", free.day ? json::Value(dates::format(*free.day)) : json::Value()}}));
}

}  // namespace mcp
