// The user's plan as the My plan screen tests set it up: the user is Anna Nowak (7), Piotr
// Zielinski is 8; now is Wednesday 2026-03-04 10:00 in Warsaw (the screens' fixture).
//   201 In progress, by 8, created Monday 09:00      -> waits on the user for 2 days
//   202 High, created 02-23, due Friday 03-06        -> due
//   203 New, created 02-20, the user wrote "I'll finish it tomorrow." yesterday at 16:00
//   204 New, by and for 8, a reminder at 09:30 today  -> reminder
//   205 Low, created 02-25, a reminder at 15:00 today
//   206 created 02-27, 207 created 03-03            -> in progress
#pragma once

#include <string>
#include <vector>

#include "screen_fixture.h"
#include "team/plan/plan_tickets.h"

namespace plan_fixture {

using plan_tickets::Ticket;

inline std::vector<Ticket> tickets() {
    return {
        {.id = 201, .status = 2, .created_on = "2026-03-02T09:00:00+01:00", .author = 8},
        {.id = 202, .created_on = "2026-02-23T09:00:00+01:00", .priority = 3, .due = "2026-03-06"},
        {.id = 203,
         .created_on = "2026-02-20T09:00:00+01:00",
         .journals = "[" + plan_tickets::comment(2031, 7, "2026-03-03T16:00:00+01:00", "<p>I'll finish it tomorrow.</p>") + "]"},
        {.id = 204, .assignee = 8, .created_on = "2026-02-26T09:00:00+01:00", .author = 8},
        {.id = 205, .created_on = "2026-02-25T09:00:00+01:00", .priority = 1},
        {.id = 206, .created_on = "2026-02-27T09:00:00+01:00"},
        {.id = 207, .created_on = "2026-03-03T09:00:00+01:00"},
    };
}

inline std::string reminder(std::uint64_t id, const std::string& at) {
    return fmt::format(R"({{"issueId":{},"at":"{}","setAt":"2026-03-01T09:00:00+01:00","setIn":"plan","subject":"","project":""}})", id, at);
}

// cache.json with these tickets (the user in it unless `me` is false); `extra` adds members.
inline void cache(const screen_fixture::Screens& screens, const std::vector<Ticket>& tickets, bool me = true, const std::string& extra = "") {
    screens.write(screens.data() / "cache.json", plan_tickets::cache_text(tickets, me, extra));
}

// The whole fixture: the tickets and the two reminders.
inline void set_up(const screen_fixture::Screens& screens, const std::vector<Ticket>& all = tickets()) {
    cache(screens, all);
    screens.write(screens.shared() / "reminders.json",
                  R"({"version":1,"reminders":[)" + reminder(204, "2026-03-04T09:30:00+01:00") + "," +
                      reminder(205, "2026-03-04T15:00:00+01:00") + "]}");
}

}  // namespace plan_fixture
