// The sprint rules over cached tickets.
#include "core/sprint.h"

#include <algorithm>
#include <compare>
#include <cstdlib>

#include "core/dates.h"
#include "core/reminders.h"
#include "core/utf8.h"

namespace sprint {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

// A missing due date and one that does not parse look the same to the callers.
std::optional<Date> due_of(const model::Sprint& sprint) {
    if (!sprint.due_date) return std::nullopt;
    return dates::parse(*sprint.due_date);
}

std::int64_t days_between(Date from, Date to) { return (sys_days{to} - sys_days{from}).count(); }

// Counting in sys_days carries over month and year ends: 30 January plus 3 is 2 February in any
// year. A negative count goes back.
Date plus(Date date, std::int64_t count) { return Date{sys_days{date} + days{count}}; }

// Between `low` and `high` ASCII digits, read as a number.
std::optional<int> number(std::string_view digits, std::size_t low, std::size_t high) {
    // The upper limit also keeps the sum below within an int; the callers here allow at most four
    // digits.
    if (digits.size() < low || digits.size() > high) return std::nullopt;
    int value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "%d.%m.%Y": a day and a month of one or two digits, a year of one to four.
std::optional<Date> day_month_year(std::string_view text) {
    // Only the first two dots split the text. A third one ends up in the year part, where number
    // refuses it, so "1.2.2025.3" is no date.
    const std::size_t first = text.find('.');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = text.find('.', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto day = number(text.substr(0, first), 1, 2);
    const auto month = number(text.substr(first + 1, second - first - 1), 1, 2);
    const auto year = number(text.substr(second + 1), 1, 4);
    if (!day || !month || !year) return std::nullopt;
    const Date date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                    std::chrono::day{static_cast<unsigned>(*day)}};
    // The digit counts alone would let through dates such as 31.02.2025 or a month 13.
    if (!date.ok()) return std::nullopt;
    return date;
}

// The distinct sprints of the tickets with a due date that reads, the first ticket's copy of each.
}  // namespace

std::vector<Dated> dated(Tickets tickets) {
    std::vector<Dated> out;
    for (const model::Issue* ticket : tickets) {
        if (!ticket->easy_sprint) continue;
        const model::Sprint& sprint = *ticket->easy_sprint;
        // Only sprints already accepted are compared, so a ticket whose copy has no readable due
        // date does not keep a later ticket's copy from being used.
        if (std::any_of(out.begin(), out.end(), [&](const Dated& d) { return d.id == sprint.id; })) continue;
        if (const auto due = due_of(sprint)) out.push_back(Dated{sprint.id, std::string(sprint.name), *due, ticket->project.id});
    }
    return out;
}

std::optional<std::vector<double>> story_points(Tickets tickets, Id project) {
    // This looks at the tickets of every project. A project without points of its own therefore
    // still gets the basic scale, as long as some ticket has a sprint or points.
    if (std::none_of(tickets.begin(), tickets.end(),
                     [](const model::Issue* t) { return t->easy_sprint || t->easy_story_points; })) {
        return std::nullopt;
    }
    std::vector<double> out = {1, 2, 3, 5, 8, 13, 21};
    for (const model::Issue* ticket : tickets) {
        if (ticket->project.id == project && ticket->easy_story_points) out.push_back(*ticket->easy_story_points);
    }
    std::sort(out.begin(), out.end(), [](double a, double b) { return std::strong_order(a, b) < 0; });
    // unique removes neighbours only, so it needs the sort above and the same ordering as that
    // sort.
    out.erase(std::unique(out.begin(), out.end(), [](double a, double b) { return std::strong_order(a, b) == 0; }), out.end());
    return out;
}

std::optional<std::vector<Option>> options(Tickets tickets, Id project, Date today) {
    if (std::none_of(tickets.begin(), tickets.end(), [](const model::Issue* t) { return t->easy_sprint.has_value(); })) {
        return std::nullopt;
    }
    struct Found {
        Option option;
        std::optional<Date> due;
    };
    std::vector<Found> coming;
    std::vector<Found> past;
    std::vector<Id> seen;
    for (const model::Issue* ticket : tickets) {
        if (ticket->project.id != project || !ticket->easy_sprint) continue;
        const model::Sprint& sprint = *ticket->easy_sprint;
        if (std::find(seen.begin(), seen.end(), sprint.id) != seen.end()) continue;
        // The id is marked before the due date is read: the first ticket of the project carrying
        // the sprint decides, even when its copy has no readable date. In dated a later copy could
        // still step in.
        seen.push_back(sprint.id);
        const auto due = due_of(sprint);
        // A sprint due today or without a readable date goes to `coming`. `past` therefore holds
        // dated sprints only, which its sort relies on when it dereferences `due` unchecked.
        Found found{Option{sprint.id, std::string(sprint.name)}, due};
        (due && *due < today ? past : coming).push_back(std::move(found));
    }
    std::sort(coming.begin(), coming.end(), [](const Found& a, const Found& b) {
        // Dated before undated, then by due date, then by id.
        if (a.due.has_value() != b.due.has_value()) return a.due.has_value();
        // Past the check above both are dated or both undated, so testing one of them covers the
        // other.
        if (a.due && *a.due != *b.due) return *a.due < *b.due;
        return a.option.id < b.option.id;
    });
    std::sort(past.begin(), past.end(), [](const Found& a, const Found& b) {
        if (*a.due != *b.due) return *a.due > *b.due;
        return a.option.id < b.option.id;
    });
    std::vector<Option> out;
    out.reserve(coming.size() + past.size());
    for (Found& found : coming) out.push_back(std::move(found.option));
    for (Found& found : past) out.push_back(std::move(found.option));
    return out;
}

// The due date is first pulled back to a working day. With no holidays around, a sprint due on
// Sunday has Friday as its last day: this is true on Thursday and Friday, and false on Sunday
// itself.
bool ends_soon(Date due, Date today) {
    const Date last = last_workday(due);
    return last == today || last == reminders::next_workday(today);
}

std::optional<Ending> ending(Tickets tickets, Date today) {
    std::vector<Ending> endings;
    for (const model::Issue* ticket : tickets) {
        if (!ticket->easy_sprint) continue;
        const model::Sprint& sprint = *ticket->easy_sprint;
        const auto due = due_of(sprint);
        if (!due || !ends_soon(*due, today)) continue;
        // Tickets are grouped by sprint id. The first ticket that gets this far supplies the name
        // and last day, and later ones only add their id.
        auto found = std::find_if(endings.begin(), endings.end(), [&](const Ending& e) { return e.sprint_id == sprint.id; });
        if (found == endings.end()) {
            found = endings.insert(endings.end(), Ending{std::string(sprint.name), {}, sprint.id, last_workday(*due)});
        }
        found->issues.push_back(ticket->id);
    }
    if (endings.empty()) return std::nullopt;
    // Sprints sharing a last day are decided by the lower id, so the order of the tickets does not
    // matter.
    auto first = std::min_element(endings.begin(), endings.end(), [](const Ending& a, const Ending& b) {
        return a.last_day != b.last_day ? a.last_day < b.last_day : a.sprint_id < b.sprint_id;
    });
    std::sort(first->issues.begin(), first->issues.end());
    return std::move(*first);
}

Date last_workday(Date date) {
    // A calendar lists finitely many holidays, so the walk ends soon after the last of them; it
    // stops only where dates themselves end.
    for (auto day = sys_days{date}; Date{day}.ok(); day -= days{1}) {
        if (reminders::is_workday(Date{day})) return Date{day};
    }
    return date;
}

std::optional<std::pair<std::string, std::uint32_t>> numbered(std::string_view name) {
    std::size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') --start;
    // Without a trailing digit there is no number. A name made of digits only is accepted and has
    // an empty prefix; "Sprint 007" gives "Sprint" and 7.
    if (start == name.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : name.substr(start)) {
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checking after each digit keeps the value within 32 bits before the next multiplication
        // by 10, so the 64-bit sum cannot wrap however long the digits run.
        if (value > UINT32_MAX) return std::nullopt;
    }
    return std::pair{std::string(utf8::trimmed_end(name.substr(0, start))), static_cast<std::uint32_t>(value)};
}

// Cuts the name at every character that is neither a digit nor a dot, and keeps the pieces that
// read as full dates. In "Sprint 7 (03.03.2025 - 14.03.2025)" the 7 is dropped and two dates
// remain.
std::optional<Cadence> named_range(std::string_view name) {
    std::vector<Date> found;
    std::size_t at = 0;
    while (at <= name.size()) {
        std::size_t end = at;
        while (end < name.size() && (name[end] == '.' || (name[end] >= '0' && name[end] <= '9'))) ++end;
        // Dots at the end are removed below, so a date that closes a sentence still reads.
        std::string_view piece = name.substr(at, end - at);
        while (piece.ends_with('.')) piece.remove_suffix(1);
        if (const auto date = day_month_year(piece)) found.push_back(*date);
        at = end + 1;
    }
    // One date, or three and more, leave the range undecided.
    if (found.size() != 2) return std::nullopt;
    const std::int64_t span = days_between(found[0], found[1]);
    // Floor division: a range that runs backwards gives no whole week.
    const std::int64_t shifted = span + 4;
    const std::int64_t weeks = shifted >= 0 ? shifted / 7 : -((-shifted + 6) / 7);
    // Both end days count, hence span + 1. From 3 to 14 March the span is 11, weeks is (11 + 4) /
    // 7 = 2, and 12 days are 2 short of 14, which is just accepted. A length of 11 days also
    // rounds to 2 weeks but misses by 3 and is refused.
    if (weeks < 1 || weeks > 4 || std::llabs(span + 1 - 7 * weeks) > 2) return std::nullopt;
    return Cadence{found[0], static_cast<std::uint32_t>(weeks)};
}

std::optional<std::int64_t> series_days(const Dated& sprint, std::span<const Dated> series) {
    const auto own = numbered(sprint.name);
    if (!own) return std::nullopt;
    const std::int64_t n = own->second;
    std::optional<std::pair<const Dated*, std::int64_t>> best;
    for (const Dated& other : series) {
        const auto number = numbered(other.name);
        // Skipping equal numbers leaves out the sprint itself, which cadence passes as part of the
        // series, and keeps `steps` below from being zero.
        if (!number || number->first != own->first || number->second == own->second) continue;
        const std::int64_t m = number->second;
        if (!best) {
            best.emplace(&other, m);
            continue;
        }
        const std::int64_t distance = std::llabs(m - n);
        const std::int64_t best_distance = std::llabs(best->second - n);
        // For sprint 12, a 10 replaces a 14 found earlier, but a 14 does not replace a 10. Among
        // sprints with the same number the first one stays.
        if (distance < best_distance || (distance == best_distance && m < n && best->second > n)) best.emplace(&other, m);
    }
    if (!best) return std::nullopt;
    const std::int64_t span = days_between(best->first->due, sprint.due);
    const std::int64_t steps = n - best->second;
    // The signs cancel when the neighbour has a higher number and a later due date. If sprint 10
    // was due 28 days before sprint 12, the result is 14. Due dates that run against the numbers,
    // or do not divide evenly, give nothing.
    if (span % steps != 0 || span / steps <= 0) return std::nullopt;
    return span / steps;
}

std::optional<Cadence> cadence(Tickets tickets, Date today) {
    const std::vector<Dated> sprints = dated(tickets);
    const Dated* current = nullptr;
    for (const Dated& sprint : sprints) {
        if (sprint.due < today) continue;
        // The current sprint is the one due soonest from today on, the lower id winning a tie.
        // Only when all are past does the loop below take the latest one.
        if (!current || sprint.due < current->due || (sprint.due == current->due && sprint.id < current->id)) current = &sprint;
    }
    if (!current) {
        for (const Dated& sprint : sprints) {
            if (!current || sprint.due > current->due || (sprint.due == current->due && sprint.id < current->id)) current = &sprint;
        }
    }
    if (!current) return std::nullopt;

    std::optional<Cadence> candidate = named_range(current->name);
    if (!candidate) {
        std::vector<Dated> series;
        for (const Dated& sprint : sprints) {
            // Numbers are compared within one project only, so another project's sprints with the
            // same prefix cannot set the spacing.
            if (sprint.project == current->project) series.push_back(sprint);
        }
        const auto length = series_days(*current, series);
        // The same limit of one to four weeks that named_range keeps.
        if (!length || *length % 7 != 0 || *length / 7 < 1 || *length / 7 > 4) return std::nullopt;
        const auto weeks = static_cast<std::uint32_t>(*length / 7);
        // The due date is the sprint's last day, so the start lies one day less than the full
        // length before it: due 16 March with 2 weeks gives 3 March.
        candidate = Cadence{plus(current->due, -(7 * static_cast<std::int64_t>(weeks) - 1)), weeks};
    }
    // This applies to both ways of finding the candidate. A two-week sprint due 16 March still
    // answers on 13 April, 28 days later, and no longer on the 14th.
    if (plus(current->due, 14 * static_cast<std::int64_t>(candidate->weeks)) < today) return std::nullopt;
    return candidate;
}

}  // namespace sprint
