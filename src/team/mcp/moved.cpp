/*
 * Turns a view of moved tickets into the JSON an agent receives, and decides beforehand whether a
 * period may be read at all. readable looks only at the range and gives a refusal text or nothing;
 * moved_answer does not repeat that check. moved_answer selects the people, counts their tickets
 * and has moved_ticket build each one shown, with events from the view and activity from the
 * cached issue's journals. Person names and ids, subjects and note texts go through the one Mask
 * passed down.
 */
#include "team/mcp/moved.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "core/changes.h"
#include "core/dates.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/note_excerpt.h"
#include "team/mcp/rows/ticket_row.h"

namespace mcp {

namespace {

constexpr std::string_view kNoSprint = "No sprint is set in Velmora, so there is no sprint to read; use another range.";
// The placeholder takes the oldest readable day. Because readable formats this through
// fmt::runtime, a placeholder without a matching argument would throw at run time instead of
// failing the build.
constexpr std::string_view kTooOld =
    "This period starts before {}, the oldest day Velmora keeps on this computer; it can be read only on the Moved "
    "screen in Velmora.";

bool is_attr(const model::Detail& detail, std::string_view name) { return detail.property == "attr" && detail.name == name; }

// One journal may change several things but gets a single kind, so the order of the tests is the
// precedence. A journal that sets status_id and also carries a note is "status"; activity still
// adds its text, since it tests for the note separately.
std::string_view kind_of(const model::Journal& journal) {
    const auto has = [&](std::string_view name) {
        return std::any_of(journal.details.begin(), journal.details.end(), [&](const model::Detail& detail) { return is_attr(detail, name); });
    };
    if (has("status_id")) return "status";
    if (has("assigned_to_id")) return "assign";
    if (changes::has_note(journal)) return "comment";
    return "other";
}

json::Value row(const mask::Mask& mask, std::string_view at, const model::Named& author, std::uint64_t project,
                std::string_view kind) {
    json::Value out = json::Value::object();
    out.push("at", json::Value(at));
    out.push("by", json::Value(mask.person_name(author.id, author.name)));
    out.push("byId", mask.person_id(author.id));
    out.push("kind", json::Value(kind));
    // Written only when true, so a row without the key is not a bot's.
    if (mask.bot(author.id, project)) out.push("bot", json::Value(true));
    return out;
}

json::Value activity(const mask::Mask& mask, const model::Issue& issue, const moved::Period& period) {
    json::Value rows = json::Value::array();
    const std::uint64_t project = issue.project.id;
    // The creation has no journal of its own here, so it gets its own row, ahead of the journals.
    // A time that does not parse drops the entry, here and below.
    if (const auto created = workdays::parse(issue.created_on); created && period.contains(created->instant)) {
        rows.push(row(mask, issue.created_on, issue.author, project, "other"));
    }
    std::vector<const model::Journal*> journals;
    for (const model::Journal& journal : issue.journals) {
        if (const auto at = workdays::parse(journal.created_on); at && period.contains(at->instant)) journals.push_back(&journal);
    }
    // Journal ids set the order, not their times. The pointers refer into the issue's own list,
    // which is not changed while they are in use.
    std::stable_sort(journals.begin(), journals.end(), [](const model::Journal* a, const model::Journal* b) { return a->id < b->id; });
    for (const model::Journal* journal : journals) {
        json::Value one = row(mask, journal->created_on, journal->user, project, kind_of(*journal));
        // At the Metadata level the row still tells who acted, when and how, but the words of the
        // note are withheld.
        if (mask.level != mask::Level::Metadata && journal->notes && changes::has_note(*journal)) {
            one.push("text", json::Value(note_excerpt(mask, *journal->notes)));
        }
        rows.push(std::move(one));
    }
    return rows;
}

}  // namespace

std::optional<std::string> readable(moved::Range range, std::uint32_t step, const team::TeamSettings& team, moved::Instant now) {
    using moved::Range;
    // Tested first, so that a sprint range without a sprint gets its own explanation and not the
    // one about age.
    if ((range == Range::Sprint || range == Range::PreviousSprint) && !team.sprint) return std::string(kNoSprint);
    moved::Instant oldest = moved::bounds(Range::LastWeek, 0, now).from;
    oldest = std::min(oldest, moved::range_bounds(Range::PreviousSprint, 0, team.sprint, now).from);
    // Only the start is compared, and strictly: a period starting exactly at the oldest moment is
    // readable, one starting any earlier is refused.
    if (moved::range_bounds(range, step, team.sprint, now).from < oldest) {
        return fmt::format(fmt::runtime(kTooOld), dates::format(workdays::local_date(oldest)));
    }
    return std::nullopt;
}

json::Value moved_ticket(const mask::Mask& mask, const model::Cache& cache, const moved::MovedTicket& ticket,
                         const moved::Period& period, std::string_view base) {
    json::Value events = json::Value::array();
    for (const moved::Event& event : ticket.events) events.push(moved::to_json(mask_event(mask, event)));
    json::Value out = json::Value::object();
    out.push("id", json::Value(ticket.id));
    out.push("subject", json::Value(mask.text(ticket.subject)));
    out.push("url", json::Value(fmt::format("{}/issues/{}", base, ticket.id)));
    out.push("status", json::Value(ticket.status));
    out.push("lastAt", json::Value(ticket.last_at));
    out.push("events", std::move(events));
    out.push("stay", ticket.stay ? moved::to_json(*ticket.stay) : json::Value());
    // The other fields come from the moved ticket itself, so a ticket missing from the cache is
    // still shown.
    const auto issue = cache.issues.find(ticket.id);
    out.push("activity", issue == cache.issues.end() ? json::Value::array() : activity(mask, issue->second, period));
    return out;
}

json::Value moved_answer(const mask::Mask& mask, const model::Cache& cache, const view::MovedView& view,
                         std::optional<std::uint64_t> person, std::uint64_t limit, std::string_view base) {
    std::vector<const moved::PersonMoved*> people;
    for (const moved::PersonMoved& entry : view.people) {
        if (!person || entry.id == *person) people.push_back(&entry);
    }
    // Totals cover every selected person in full, before the limit applies, so they can exceed
    // what is listed.
    std::uint64_t count = 0;
    view::MovedCounts counts;
    for (const moved::PersonMoved* entry : people) {
        count += entry->tickets.size();
        view::count_into(counts, *entry, cache.lookups);
    }
    json::Value shown = json::Value::array();
    // The allowance is shared by all people, not given to each. With limit 5 and 3, 4 and 2
    // tickets, the first shows 3, the second 2 and the third is left out; count is 9 and more is
    // 4.
    std::uint64_t allowance = limit;
    for (const moved::PersonMoved* entry : people) {
        const std::uint64_t taken = std::min<std::uint64_t>(allowance, entry->tickets.size());
        if (taken == 0) continue;
        allowance -= taken;
        view::MovedCounts own;
        // Counted over the person's whole entry, even when only some of the tickets fit.
        view::count_into(own, *entry, cache.lookups);
        json::Value tickets = json::Value::array();
        for (std::uint64_t at = 0; at < taken; ++at) tickets.push(moved_ticket(mask, cache, entry->tickets[at], view.period, base));
        json::Value one = json::Value::object();
        one.push("personId", mask.person_id(entry->id));
        one.push("person", json::Value(mask.person_name(entry->id, entry->name)));
        one.push("counts", view::to_json(own));
        one.push("tickets", std::move(tickets));
        shown.push(std::move(one));
    }
    json::Value out = json::Value::object();
    out.push("fetchedAt", rows::fetched_at(cache));
    out.push("from", json::Value(view.from));
    out.push("to", json::Value(view.to));
    out.push("count", json::Value(count));
    out.push("counts", view::to_json(counts));
    out.push("people", std::move(shown));
    // The comparison guards the unsigned subtraction, which would wrap to a huge number when fewer
    // tickets exist than the limit.
    out.push("more", json::Value(count > limit ? count - limit : 0));
    return out;
}

}  // namespace mcp
