// The records the parts of the day plan hand one another (the kind of an entry, an entry, the
// plan) and the two date rules the day plan shares with the team views. Pure over their input and
// the current calendar: nothing is read, kept or reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/briefing/skips.h"
#include "core/json/decode.h"
#include "core/promises.h"
#include "core/reminders.h"
#include "core/workdays.h"

namespace briefing {

// Why a ticket is in the plan.
enum class Kind : std::uint8_t { Wait, Reminder, Promised, Due, Picked, Carried, Fill };

// One line of the plan.
struct Entry {
    std::optional<promises::Promise> promise;  // on promised entries only
    std::uint64_t id = 0;
    std::uint32_t days = 0;              // working days counted for the entry, 0 when none
    std::optional<workdays::Date> due;   // the due date, when it falls on or before the horizon
    Kind kind = Kind::Fill;
    std::uint8_t tier = 0;               // 0 picked, 1 to 4 ranked rows, 5 filled
    bool operator==(const Entry&) const = default;
};

// The plan takes this many ranked rows, and fills up to this many entries.
inline constexpr std::size_t kPlanSize = 5;

// The day plan.
struct Plan {
    std::vector<Entry> entries;  // picked, then at most kPlanSize ranked rows, then filled
    std::vector<Skip> skips;     // the skips still in force; the fill leaves their tickets out
    std::size_t rest = 0;        // ranked rows left out after the first kPlanSize
    std::size_t waiting = 0;     // candidates not skipped that wait for the user
    std::size_t reminders = 0;   // candidates not skipped whose reminder has come
    bool operator==(const Plan&) const = default;
};

// The first working day after a date: the reminders' rule, the one rule of the server.
using reminders::next_workday;

// The second working day after today: a due date up to and including it counts as due now.
workdays::Date due_horizon(workdays::Date today);

}  // namespace briefing

template <>
constexpr auto json::variants<briefing::Kind>() {
    using briefing::Kind;
    return json::enumeration<Kind>("Kind", {{"wait", Kind::Wait},
                                            {"reminder", Kind::Reminder},
                                            {"promised", Kind::Promised},
                                            {"due", Kind::Due},
                                            {"picked", Kind::Picked},
                                            {"carried", Kind::Carried},
                                            {"fill", Kind::Fill}});
}
