// The reason lines, due phrases and nudges of the Stuck rows.
#include "team/stuck/words.h"

#include <array>

#include <fmt/format.h>

#include "core/changes.h"
#include "core/dates.h"

namespace stuck {

namespace {

using std::chrono::sys_days;

constexpr lang::Text kToday = {"today", "dziś"};
constexpr lang::Text kTomorrow = {"tomorrow", "jutro"};
// The Polish "od" takes the genitive, so its day must come from since_day, not due_day.
constexpr lang::Text kOverdue = {"overdue since {}", "po terminie od {}"};
constexpr lang::Text kDue = {"due {}", "termin {}"};
// The due day fills the first gap and the day of the last change the second, so a reworded text
// must keep that order in both languages.
constexpr lang::Text kDueFirst = {"due {}, no change since {}", "termin {}, bez zmian od {}"};

// By weekday from Sunday (std::chrono::weekday's encoding): a due day, and a day after "od".
constexpr std::array<lang::Text, 7> kOnWeekday = {{
    {"Sunday", "w niedzielę"}, {"Monday", "w poniedziałek"}, {"Tuesday", "we wtorek"}, {"Wednesday", "w środę"},
    {"Thursday", "w czwartek"}, {"Friday", "w piątek"}, {"Saturday", "w sobotę"},
}};
// Genitive forms, indexed like kOnWeekday: both tables must start at Sunday.
constexpr std::array<lang::Text, 7> kSinceWeekday = {{
    {"Sunday", "niedzieli"}, {"Monday", "poniedziałku"}, {"Tuesday", "wtorku"}, {"Wednesday", "środy"},
    {"Thursday", "czwartku"}, {"Friday", "piątku"}, {"Saturday", "soboty"},
}};

// c_encoding runs from 0 for Sunday to 6 for Saturday, so it always falls within the seven names.
std::string weekday(const std::array<lang::Text, 7>& names, Date date, lang::Lang lang) {
    return std::string(lang::in(lang, names[std::chrono::weekday{sys_days{date}}.c_encoding()]));
}

// The trailing space belongs to the mention, so an empty login leaves no gap before the "#".
std::string mention(std::string_view login) { return login.empty() ? std::string() : fmt::format("@{} ", login); }

}  // namespace

std::string pm_text(const classify::Reason& reason, std::string_view status) {
    switch (reason.kind) {
        case classify::Kind::Assigned: return fmt::format("Assigned by {}", reason.who);
        case classify::Kind::Mentioned: return fmt::format("Mentioned by {}", reason.who);
        case classify::Kind::Commented: return fmt::format("Comment from {}", reason.who);
        case classify::Kind::Resolved: return fmt::format("Resolved by {}, waiting for confirmation", reason.who);
        case classify::Kind::NeedsReaction: return "Needs a reaction";
        case classify::Kind::EnteredStatus: return std::string(status);
    }
    // Reached only by a kind without a case above, which gives an empty reason line.
    return {};
}

std::string blocked_text(std::uint64_t blocker, std::uint64_t others, std::optional<std::string_view> status) {
    const std::string line = fmt::format("Waits on #{}", blocker);
    // `others` leaves out the blocker named first: three open blockers pass 2 and give "and 2
    // others". The status is then dropped even when known, since it describes the first blocker
    // alone.
    if (others > 0) return fmt::format("{} and {} {}", line, others, others == 1 ? "other" : "others");
    if (status) return fmt::format("{} ({})", line, *status);
    return line;
}

std::string due_day(Date due, Date today, lang::Lang lang) {
    const auto ahead = (sys_days{due} - sys_days{today}).count();
    if (ahead == 0) return std::string(lang::in(lang, kToday));
    if (ahead == 1) return std::string(lang::in(lang, kTomorrow));
    // Stops at 6 because a date 7 days ahead has today's weekday name and would read as today. A
    // past date is negative here and falls through to the day and month.
    if (ahead >= 2 && ahead <= 6) return weekday(kOnWeekday, due, lang);
    return changes::day_month(dates::format(due), lang);
}

std::string since_day(Date date, Date today, lang::Lang lang) {
    const auto before = (sys_days{today} - sys_days{date}).count();
    // Yesterday has no word of its own: 1 day before already gives the weekday.
    if (before < 1) return std::string(lang::in(lang, kToday));
    if (before <= 6) return weekday(kSinceWeekday, date, lang);
    return changes::day_month(dates::format(date), lang);
}

DueWords due_words(Date due, Date since, Date today, lang::Lang lang) {
    // Strictly before, so a ticket due today is still "due today". Once overdue, both phrases are
    // the same and `since` is not used.
    if (due < today) {
        std::string phrase = lang::format(lang, kOverdue, since_day(due, today, lang));
        return {phrase, phrase};
    }
    const std::string day = due_day(due, today, lang);
    // On Wednesday, with a due date that Friday and the last change that Monday, this gives "due
    // Friday" and "due Friday, no change since Monday".
    return {lang::format(lang, kDue, day), lang::format(lang, kDueFirst, day, since_day(since, today, lang))};
}

std::string since(std::uint32_t days) {
    if (days == 0) return "od dziś";
    if (days == 1) return "od 1 dnia roboczego";
    // After "od" one form serves every count above 1, so 2, 5 and 22 need no separate plurals.
    return fmt::format("od {} dni roboczych", days);
}

std::string nudge_head(std::string_view login, std::uint64_t ticket) { return fmt::format("{}#{} ", mention(login), ticket); }

std::string nudge(std::string_view login, std::uint64_t ticket, std::string_view subject, std::uint32_t days,
                  std::string_view link) {
    return fmt::format("{}{} czeka na Ciebie {}: {}", nudge_head(login, ticket), subject, since(days), link);
}

std::string due_nudge(std::string_view login, std::uint64_t ticket, std::string_view subject, std::string_view phrase,
                      std::string_view link) {
    // The phrase goes in as given, so the caller must pass one already in Polish.
    return fmt::format("{}{}, {}, {}", nudge_head(login, ticket), subject, phrase, link);
}

}  // namespace stuck
