// The small texts of the Stuck rows: the English reason lines of waiting and blocked stalls, the
// due-date phrases in English and Polish with their day words, and the Polish messages a row
// offers to send to the person it waits on. Pure functions of their arguments and the current
// calendar: nothing is read and nothing fails.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/classify.h"
#include "core/lang.h"

namespace stuck {

using Date = std::chrono::year_month_day;

// Two phrases about one due date: alone (`brief`), and opening a first message (`first`).
struct DueWords {
    std::string brief;
    std::string first;
    bool operator==(const DueWords&) const = default;
};

// The reason line of a waiting stall: who made the ticket wait ("Assigned by {}"), or the status
// it entered (`status`, the ticket's own).
std::string pm_text(const classify::Reason& reason, std::string_view status);
// "Waits on #7", then " and 2 others" when more blockers are open, else " (In review)" when the
// first blocker's status is known.
std::string blocked_text(std::uint64_t blocker, std::uint64_t others, std::optional<std::string_view> status);

// The phrases of a due date: "overdue since ..." once it has passed, else "due ..." and, for a
// first message, "due ..., no change since ..." with the day of the last change.
DueWords due_words(Date due, Date since, Date today, lang::Lang lang);
// "today", "tomorrow", the weekday within the week ahead, else the day and month.
std::string due_day(Date due, Date today, lang::Lang lang);
// "today" (also for a later date), the weekday within the week before, else the day and month.
std::string since_day(Date date, Date today, lang::Lang lang);

// How long the ticket has waited, as the Polish nudge says it: "od dziś", "od 1 dnia roboczego",
// "od 5 dni roboczych".
std::string since(std::uint32_t days);
// The start of every nudge, before the subject: "@login #id ", or "#id " without a login.
std::string nudge_head(std::string_view login, std::uint64_t ticket);
// The Polish nudge: "@login #id subject czeka na Ciebie od ...: link"; without a login it starts
// with "#".
std::string nudge(std::string_view login, std::uint64_t ticket, std::string_view subject, std::uint32_t days,
                  std::string_view link);
// The Polish nudge about a due date: "@login #id subject, phrase, link".
std::string due_nudge(std::string_view login, std::uint64_t ticket, std::string_view subject, std::string_view phrase,
                      std::string_view link);

}  // namespace stuck
