/*
 * Works backwards from a ticket's present state: the sprint or status at a past moment is the old
 * value of the first change after it, or the present value when nothing changed later. Trail::of
 * condenses a ticket's journals into its sprint changes, and report_with asks that trail for the
 * sprint at two moments, the start and the cutoff, to sort each ticket into the report's counts
 * and rows. block picks the current and previous sprint and runs report_with for both, while
 * report does so for one sprint given by the caller. Ready-made trails from trails_of spare
 * reading the journals again for each report.
 */
#include "team/sprint_report.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/local_zone.h"
#include "core/utf8.h"

namespace sprint_report {

namespace {

constexpr std::string_view kSprintField = "easy_sprint_id";
constexpr std::string_view kStatusField = "status_id";
// Both the start and the end of a sprint fall on this time of day, so a ticket put in during the
// first day still belongs to the starting scope and is not listed as added.
constexpr std::chrono::seconds kLastSecond{23 * 3600 + 59 * 60 + 59};

bool is_change_of(const model::Detail& detail, std::string_view field) {
    return detail.property == std::string_view("attr") && detail.name == field;
}

bool changes_field(const model::Journal& journal, std::string_view field) {
    return std::any_of(journal.details.begin(), journal.details.end(), [&](const model::Detail& detail) { return is_change_of(detail, field); });
}

std::span<const model::Journal> journals_of(const model::Issue& ticket) { return {ticket.journals.begin(), ticket.journals.size()}; }

std::optional<Instant> instant_of(std::string_view text) {
    const auto parsed = workdays::parse(text);
    if (!parsed) return std::nullopt;
    return parsed->instant;
}

// The name of each sprint as the first cached ticket carrying it gives it, gathered once when a
// removed ticket first asks.
class SprintNames {
public:
    // Keeps a reference and later views into the cache's names, so the cache must outlive this
    // object and stay unchanged.
    explicit SprintNames(const model::Cache& cache) : cache_(cache) {}
    const std::string_view* find(Id sprint) {
        if (!names_) {
            names_.emplace();
            for (const auto& [id, ticket] : cache_.issues) {
                if (ticket.easy_sprint) names_->emplace(ticket.easy_sprint->id, ticket.easy_sprint->name);
            }
        }
        const auto found = names_->find(sprint);
        return found == names_->end() ? nullptr : &found->second;
    }

private:
    const model::Cache& cache_;
    // Unset means not gathered yet, so a cache without sprint names is still walked only once.
    std::optional<std::map<Id, std::string_view>> names_;
};

// Goes through sys_days so that the count carries over month and year ends.
Date plus(Date date, std::int64_t count) { return Date{std::chrono::sys_days{date} + std::chrono::days{count}}; }

// Each ticket that gets past the two `continue`s is counted once on the way in (start or added)
// and once on the way out (removed, open or closed), so start + added = removed + open + closed.
// With 10 at the start, 3 added and 2 removed, open and closed together make 11.
std::optional<SprintReport> report_with(const model::Cache& cache, std::span<const team::Teammate> people,
                                        std::span<const model::Issue* const> tickets, const sprint::Dated& sprint,
                                        std::uint32_t cadence, const workdays::Timestamp& now, SprintNames& names,
                                        const Trails* trails) {
    // A cadence of 2 and a due date of 14 March give 14 - 13, so 1 March: both ends belong to the
    // sprint's 14 days. The cast keeps the negation signed.
    const Date from = plus(sprint.due, -(7 * static_cast<std::int64_t>(cadence) - 1));
    const auto start_time = local_zone::make(from, kLastSecond);
    const auto end_time = local_zone::make(sprint.due, kLastSecond);
    if (!start_time || !end_time) return std::nullopt;
    const Instant start = start_time->instant;
    const Instant end = end_time->instant;
    // A running sprint is judged as of now, an ended one as of its end, so that changes made
    // afterwards do not alter its report.
    const Instant cutoff = std::min(now.instant, end);
    const Date cutoff_day = workdays::local_date(cutoff);

    SprintReport out;
    out.name = sprint.name;
    out.project = sprint.project;
    out.from = from;
    out.to = sprint.due;
    out.ended = now.instant > end;
    // Open at the start and closed at the cutoff, to match Trail::at, where a change made exactly
    // at the instant has already taken effect. While the start is still ahead nothing is inside,
    // so no ticket counts as added.
    const auto inside = [&](Instant at) { return at > start && at <= cutoff; };

    for (const model::Issue* ticket : tickets) {
        std::optional<Trail> own;
        const Trail* trail = nullptr;
        if (trails) {
            // With trails given, a ticket missing from them is taken as never having been in a
            // sprint; its journals are not read as a fallback.
            const auto found = trails->find(ticket->id);
            if (found != trails->end()) trail = &found->second;
        } else if ((own = Trail::of(*ticket))) {
            trail = &*own;
        }
        if (!trail) continue;  // never in a sprint
        const std::span<const model::Journal> journals = journals_of(*ticket);
        const bool in_start = trail->at(start) == sprint.id;
        std::optional<Instant> added;
        if (!in_start) {
            // A ticket created straight into the sprint may have no change that records its entry,
            // so its creation counts as one. The earliest entry wins: a ticket that leaves and
            // comes back keeps its first day.
            if (trail->created && inside(*trail->created) && trail->at(*trail->created) == sprint.id) added = trail->created;
            for (const Trail::Change& change : trail->changes) {
                if (inside(change.at) && change.to == sprint.id && (!added || change.at < *added)) added = change.at;
            }
            if (!added) continue;
        }

        const std::optional<Id> status = value_at(journals, kStatusField, ticket->status.id, cutoff);
        // Any status id outside the open set counts as closed; a status that cannot be read counts
        // as not closed.
        const bool closed = status && !cache.open_status_ids.contains(*status);
        std::string status_name(ticket->status.name);
        // The ticket carries only the name of its present status, so a different one at the cutoff
        // is looked up by id.
        if (status && *status != ticket->status.id) {
            const auto known = cache.lookups.statuses.find(*status);
            if (known != cache.lookups.statuses.end()) status_name = known->second;
        }

        if (in_start) ++out.start;
        if (added) {
            const Id author = ticket->author.id;
            const bool teammate = std::any_of(people.begin(), people.end(), [&](const team::Teammate& mate) { return mate.id == author; });
            const bool user = cache.me && cache.me->id == author;
            out.added.push_back(AddedRow{std::string(ticket->subject), std::string(ticket->author.name), status_name, ticket->id,
                                         workdays::local_date(*added), closed, !teammate && !user});
        }

        const std::optional<Id> at_cutoff = trail->at(cutoff);
        if (at_cutoff != sprint.id) {
            std::optional<Instant> left;
            for (const Trail::Change& change : trail->changes) {
                // The last departure counts, since the ticket may have left, returned and left
                // again.
                if (inside(change.at) && change.from == sprint.id && (!left || change.at >= *left)) left = change.at;
            }
            Dropped to;
            if (at_cutoff) {
                const std::string_view* name = names.find(*at_cutoff);
                // This is the sprint the ticket was in at the cutoff, which may not be where it is
                // now. A sprint whose name no cached ticket carries becomes Other; no sprint at
                // all stays None.
                to = name ? Dropped{Dropped::Kind::Sprint, std::string(*name)} : Dropped{Dropped::Kind::Other, {}};
            }
            out.removed.push_back(RemovedRow{std::string(ticket->subject), std::move(to), ticket->id,
                                             left ? workdays::local_date(*left) : cutoff_day});
        } else if (!closed) {
            ++out.open;
            const std::uint32_t age = trail->created ? workdays::workdays_between(workdays::local_date(*trail->created), cutoff_day) : 0;
            // The sprint count covers the ticket's whole history, changes after the cutoff
            // included.
            out.open_rows.push_back(OpenRow{std::string(ticket->subject), std::move(status_name), ticket->id, age, trail->count()});
        } else {
            ++out.closed;
        }
    }
    // The id settles equal days, so the order does not depend on how the tickets came in.
    const auto by_day = [](const auto& a, const auto& b) { return a.on != b.on ? a.on < b.on : a.id < b.id; };
    std::sort(out.added.begin(), out.added.end(), by_day);
    std::sort(out.removed.begin(), out.removed.end(), by_day);
    std::sort(out.open_rows.begin(), out.open_rows.end(),
              [](const OpenRow& a, const OpenRow& b) { return a.age_days != b.age_days ? a.age_days > b.age_days : a.id < b.id; });
    return out;
}

}  // namespace

std::optional<Id> change_value(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string_view digits = utf8::trimmed(*text);
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    Id value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        const Id digit = static_cast<Id>(c - '0');
        // Tests before multiplying, so the value never wraps. After 1844674407370955161 a digit 5
        // still fits and gives the largest 64-bit value, while a 6 yields none.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

// With changes 1 to 2 on day 3 and 2 to 5 on day 8, day 4 gives 2, the old value of the day 8
// change, and day 9 gives `current`. The journals may come in any order, as the smallest later
// time is searched for.
std::optional<Id> value_at(std::span<const model::Journal> journals, std::string_view field, std::optional<Id> current,
                           Instant instant) {
    std::optional<Instant> earliest;
    std::optional<Id> value = current;
    for (const model::Journal& journal : journals) {
        // A time is read only for an entry that changes the field.
        if (!changes_field(journal, field)) continue;
        const auto at = instant_of(journal.created_on);
        if (!at || *at <= instant || (earliest && *at >= *earliest)) continue;
        earliest = at;
        for (const model::Detail& detail : journal.details) {
            if (!is_change_of(detail, field)) continue;
            value = change_value(detail.old_value);
            break;
        }
    }
    return value;
}

std::optional<Trail> Trail::of(const model::Issue& ticket) {
    Trail out;
    if (ticket.easy_sprint) out.current = ticket.easy_sprint->id;
    bool changed = false;
    for (const model::Journal& journal : ticket.journals) {
        if (!changes_field(journal, kSprintField)) continue;
        // Set before the time is read, so a ticket whose only sprint change has an unreadable time
        // still gets a trail.
        changed = true;
        // A time is read only for an entry that changes the sprint.
        const auto at = instant_of(journal.created_on);
        if (!at) continue;
        for (const model::Detail& detail : journal.details) {
            if (is_change_of(detail, kSprintField)) out.changes.push_back(Change{*at, change_value(detail.old_value), change_value(detail.new_value)});
        }
    }
    if (!out.current && !changed) return std::nullopt;
    out.created = instant_of(ticket.created_on);
    return out;
}

std::optional<Id> Trail::at(Instant instant) const {
    if (!created || *created > instant) return std::nullopt;
    const Change* earliest = nullptr;
    for (const Change& change : changes) {
        // The strict comparison keeps the first of several changes at the same time, the same rule
        // as in value_at.
        if (change.at > instant && (!earliest || change.at < earliest->at)) earliest = &change;
    }
    return earliest ? earliest->from : current;
}

std::uint32_t Trail::count() const {
    std::set<Id> seen;
    // Both sides of each change are taken, because a sprint may appear only as the old value of
    // the first recorded change.
    if (current) seen.insert(*current);
    for (const Change& change : changes) {
        if (change.from) seen.insert(*change.from);
        if (change.to) seen.insert(*change.to);
    }
    return static_cast<std::uint32_t>(seen.size());
}

Trails trails_of(const model::Cache& cache) {
    Trails out;
    for (const auto& [id, ticket] : cache.issues) {
        if (auto trail = Trail::of(ticket)) out.emplace(id, std::move(*trail));
    }
    return out;
}

std::optional<Id> sprint_at(const model::Issue& ticket, Instant instant) {
    const auto trail = Trail::of(ticket);
    return trail ? trail->at(instant) : std::nullopt;
}

std::uint32_t sprints(const model::Issue& ticket) {
    const auto trail = Trail::of(ticket);
    return trail ? trail->count() : 0;
}

std::optional<SprintReport> report(const model::Cache& cache, std::span<const team::Teammate> people,
                                   std::span<const model::Issue* const> tickets, const sprint::Dated& sprint,
                                   std::uint32_t cadence, const workdays::Timestamp& now) {
    SprintNames names(cache);
    return report_with(cache, people, tickets, sprint, cadence, now, names, nullptr);
}

std::optional<Block> block(const model::Cache& cache, const team::TeamSettings& team, const workdays::Timestamp& now,
                           const Trails* trails) {
    if (team.no_sprints) return std::nullopt;
    const Date today = local_zone::date(now);
    std::vector<const model::Issue*> tickets;
    for (const auto& [id, ticket] : cache.issues) {
        if (std::find(team.projects.begin(), team.projects.end(), ticket.project.id) != team.projects.end()) tickets.push_back(&ticket);
    }
    const auto cadence = sprint::cadence(tickets, today);
    if (!cadence) return std::nullopt;
    const std::vector<sprint::Dated> sprints = sprint::dated(tickets);

    const sprint::Dated* current = nullptr;
    for (const sprint::Dated& one : sprints) {
        // A sprint due today is still current. With due dates 3, 17 and 31 March, both 10 and 17
        // March pick the one due on the 17th.
        if (one.due < today) continue;
        if (!current || one.due < current->due || (one.due == current->due && one.id < current->id)) current = &one;
    }
    // When every sprint is past, the one that ended last stands in as current.
    if (!current) {
        for (const sprint::Dated& one : sprints) {
            if (!current || one.due > current->due || (one.due == current->due && one.id < current->id)) current = &one;
        }
    }
    if (!current) return std::nullopt;

    // Shared by both reports, so the names are gathered at most once.
    SprintNames names(cache);
    auto current_report = report_with(cache, team.people, tickets, *current, cadence->weeks, now, names, trails);
    if (!current_report) return std::nullopt;
    const sprint::Dated* previous = nullptr;
    for (const sprint::Dated& one : sprints) {
        // Only the same project and a strictly earlier due date qualify, which also rules out the
        // current sprint itself.
        if (one.project != current->project || !(one.due < current->due)) continue;
        if (!previous || one.due > previous->due || (one.due == previous->due && one.id < previous->id)) previous = &one;
    }
    Block out{std::move(*current_report), std::nullopt, cadence->weeks};
    // If this report cannot be made, the block is still returned, just without a previous sprint.
    if (previous) out.previous = report_with(cache, team.people, tickets, *previous, cadence->weeks, now, names, trails);
    return out;
}

}  // namespace sprint_report
