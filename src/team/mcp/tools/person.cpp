// The `person` tool: one person's open tickets, Stuck rows, moves this week and load, and for
// someone off the team the tickets they wrote or commented on. Reads only; the one file a call may
// write is pseudonyms.json, through its mask.
#include "team/mcp/tools/person.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/changes.h"
#include "core/dates.h"
#include "core/json/entry.h"
#include "core/workdays.h"
#include "team/absence.h"
#include "team/loads/usual.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/moved.h"
#include "team/mcp/note_excerpt.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/stuck_rows.h"
#include "team/mcp/tools/tools.h"
#include "team/view/moved.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "person";
constexpr int kListLimit = 30;

json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"personId",
         person_property(fmt::format("The person, by the id the read tools show: Person-<number>, or the {} user id "
                                     "when they show names",
                                     context.words.name))},
    });
    return tool(
        kName,
        fmt::format(
            "One person's work as Velmora knows it: their open assigned tickets (status, working days in that "
            "status, what the ticket waits on, due date), their Stuck rows (own is true on their own ticket and "
            "false where someone else's ticket waits on them; overdue marks a row past its due date), what moved on "
            "their tickets this week, and their load (open, usual, and free: the usual count minus open tickets "
            "minus pending hand-offs of open tickets to them); each list keeps at most {} and ticketsMore, "
            "stuckMore and movedMore count the rest. For the user, waiting or quiet Stuck rows on tickets the user "
            "marked as noted in Velmora are left out until the ticket changes again, and noted counts them. Use it "
            "for any question about what someone has or how they are doing, such as \"what does Person-A have\" or "
            "\"co u Person-A:gen\". It also works for someone outside the team as far as the cache knows them: then "
            "involved lists the tickets they authored or commented on, with their comments, at most {}, and "
            "involvedMore counts the rest.",
            kListLimit, kListLimit),
        schema(std::move(properties), {"personId"}));
}


using Id = model::Id;

// The person's Stuck rows as shown, and how many of them the user's noted marks left out.
struct Stuck {
    json::Array rows;
    std::uint64_t noted = 0;
};

// The row's ticket id, when the row carries one as an unsigned number.
std::optional<Id> ticket_of(const json::Value& row) {
    const json::Value* ticket = row.find("ticket");
    const json::Value* id = ticket ? ticket->find("id") : nullptr;
    if (id == nullptr || id->kind() != json::Kind::UInt) return std::nullopt;
    return id->as_u64();
}

// Past its due date ("YYYY-MM-DD" and nothing else) while the assignee is not done with it.
bool overdue(const model::Issue& ticket, const model::Lookups& lookups, workdays::Date today) {
    if (!ticket.due_date) return false;
    const auto due = dates::parse(*ticket.due_date);
    return due && *due < today && !lookups.done_for_assignee(ticket.status.id);
}

Stuck stuck_of(Call& call, const mask::Mask& mask, const model::Cache& cache, const accepted::Map& noted,
               const std::string& base, Id person) {
    const team::TeamSettings& team = call.team();
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(call.moment());
    const auto mine = [&](const StuckLine& line) { return line.kind != "unowned" && line.person == person; };
    const std::shared_ptr<const stuck::Asked> asked = call.derived().stuck_asks(team.people);
    const std::vector<StuckLine> lines = stuck_rows(team, cache, call.sides(), base, noted, now, mine, asked.get());
    Stuck out;
    for (const StuckLine& line : lines) {
        if (!mine(line)) continue;
        if (line.noted) {
            ++out.noted;
            continue;
        }
        json::Value row = stuck_row(mask, team, line, base, Because::Left);
        if (const auto id = ticket_of(row)) {
            if (const auto ticket = cache.issues.find(*id); ticket != cache.issues.end()) {
                row.push("own", ticket->second.assigned_to && ticket->second.assigned_to->id == person);
                if (overdue(ticket->second, cache.lookups, call.today())) row.push("overdue", true);
            }
        }
        out.rows.push_back(std::move(row));
    }
    return out;
}

// The creation time of the newest journal entry that set the ticket's current status; none when
// no entry did (the ticket's creation is not when it entered a status it may have been moved to).
std::optional<std::string_view> entered_status(const model::Issue& ticket) {
    const std::string current = std::to_string(ticket.status.id);
    const model::Journal* newest = nullptr;
    for (const model::Journal& journal : ticket.journals) {
        const bool sets = std::any_of(journal.details.begin(), journal.details.end(), [&](const model::Detail& detail) {
            return detail.property == "attr" && detail.name == "status_id" && detail.new_value == current;
        });
        if (sets && (newest == nullptr || journal.id >= newest->id)) newest = &journal;
    }
    if (newest == nullptr) return std::nullopt;
    return newest->created_on;
}

json::Value days_in_status(const model::Issue& ticket, const workdays::Timestamp& now) {
    const auto entered = entered_status(ticket);
    const auto since = entered ? workdays::parse(*entered) : std::nullopt;
    if (!since) return json::Value();
    return json::Value(workdays::working_days_except(since->instant, now.instant, {}));
}

// The reason of the first Stuck row of the ticket, null without one.
json::Value waiting_on(const json::Array& stuck, Id ticket) {
    for (const json::Value& row : stuck) {
        if (ticket_of(row) != ticket) continue;
        const json::Value* reason = row.find("reason");
        return reason ? *reason : json::Value();
    }
    return json::Value();
}

// The person's open tickets, newest change first.
std::vector<const model::Issue*> open_of(const model::Cache& cache, Id person) {
    std::vector<const model::Issue*> out;
    for (const auto& [id, ticket] : cache.issues) {
        if (cache.open_status_ids.contains(ticket.status.id) && ticket.assigned_to && ticket.assigned_to->id == person) {
            out.push_back(&ticket);
        }
    }
    newest_first(out);
    return out;
}

// "usual" less the open tickets and the hand-offs on their way, in 64 signed bits: no count of
// 32 bits can wrap it.
json::Value load_of(std::uint64_t open, std::optional<std::uint32_t> usual, std::uint32_t handed) {
    json::Value out = json::Value::object();
    out.push("open", open);
    out.push("usual", usual ? json::Value(*usual) : json::Value());
    out.push("free", usual ? json::Value(static_cast<std::int64_t>(*usual) - static_cast<std::int64_t>(open) -
                                         static_cast<std::int64_t>(handed))
                           : json::Value());
    return out;
}

json::Array moved_of(Call& call, const mask::Mask& mask, const model::Cache& cache, const std::string& base, Id person) {
    const moved::Instant now = call.now().instant;
    const auto activity = call.activity();
    const view::MovedView view = view::moved_view(call.team(), cache, moved::Range::ThisWeek, 0, {}, now, activity.get());
    json::Array out;
    for (const moved::PersonMoved& entry : view.people) {
        if (entry.id != person) continue;
        for (const moved::MovedTicket& ticket : entry.tickets) out.push_back(moved_ticket(mask, cache, ticket, view.period, base));
    }
    return out;
}

// The tickets someone off the team wrote or commented on, not assigned to them, newest change
// first, each with their comments oldest first.
json::Array involved_of(const mask::Mask& mask, const model::Cache& cache, const std::string& base, Id person) {
    std::vector<const model::Issue*> kept;
    for (const auto& [id, ticket] : cache.issues) {
        if (ticket.assigned_to && ticket.assigned_to->id == person) continue;
        const bool commented = std::any_of(ticket.journals.begin(), ticket.journals.end(), [&](const model::Journal& journal) {
            return journal.user.id == person && changes::has_note(journal);
        });
        if (ticket.author.id == person || commented) kept.push_back(&ticket);
    }
    newest_first(kept);
    const rows::TicketRows rows(mask, cache, base);
    const bool texts = mask.level != mask::Level::Metadata;
    json::Array out;
    for (const model::Issue* ticket : kept) {
        using enum rows::Column;
        json::Value row = rows.row(*ticket, {Id, Subject, Url, Status});
        row.push("authored", ticket->author.id == person);
        std::vector<const model::Journal*> written;
        for (const model::Journal& journal : ticket->journals) {
            if (journal.user.id == person && changes::has_note(journal)) written.push_back(&journal);
        }
        std::stable_sort(written.begin(), written.end(), [](const auto* a, const auto* b) { return a->id < b->id; });
        json::Value comments = json::Value::array();
        for (const model::Journal* journal : written) {
            json::Value comment = json::Value::object();
            comment.push("at", journal->created_on);
            if (texts) comment.push("text", note_excerpt(mask, *journal->notes));
            comments.push(std::move(comment));
        }
        row.push("comments", std::move(comments));
        out.push_back(std::move(row));
    }
    return out;
}

void put(json::Value& out, std::string_view key, json::Array rows) {
    Cut shown = cut(std::move(rows));
    out.push(std::string(key), json::Value(std::move(shown.rows)));
    out.push(std::string(key) + "More", shown.more);
}

ToolResult body(Call& call, const PersonArgs& args) {
    const std::string base = TRY(call.base());
    const model::Cache& cache = TRY(call.synced());
    const team::TeamSettings& team = call.team();
    const mask::Mask& mask = TRY(call.mask());
    auto unmasked = mask.unmask_id(args.person_id);
    if (!unmasked) return core::fail(ToolError{std::move(unmasked).error().message});
    const Id person = *unmasked;
    auto name = mcp::person(team, cache, person);
    if (!name) return core::fail(ToolError{mask.refused(args.person_id, name.error().message)});
    const workdays::Timestamp now = call.now();
    const workdays::Date today = call.today();
    const accepted::Map& noted = TRY(call.accepted());
    const auto& handed = TRY(call.handed_to()).get();

    Stuck stuck = stuck_of(call, mask, cache, noted, base, person);

    const std::vector<const model::Issue*> open = open_of(cache, person);
    const rows::TicketRows ticket_rows(mask, cache, base);
    json::Array tickets;
    for (const model::Issue* ticket : open) {
        using enum rows::Column;
        json::Value row = ticket_rows.row(*ticket, {Id, Subject, Url, Status});
        row.push("daysInStatus", days_in_status(*ticket, now));
        row.push("waiting", waiting_on(stuck.rows, ticket->id));
        ticket_rows.add(row, *ticket, {DueDate});
        tickets.push_back(std::move(row));
    }

    const auto pending = handed.find(person);
    json::Value load = load_of(open.size(), loads::usual(call.load_file(), person), pending == handed.end() ? 0 : pending->second);
    const bool on_team = team.person(person) != nullptr;
    json::Array moved = moved_of(call, mask, cache, base, person);

    json::Value out = json::Value::object();
    out.push("fetchedAt", rows::fetched_at(cache));
    out.push("personId", mask.person_id(person));
    out.push("person", mask.person_name(person, *name));
    out.push("onTeam", on_team);
    out.push("load", std::move(load));
    put(out, "tickets", std::move(tickets));
    put(out, "stuck", std::move(stuck.rows));
    put(out, "moved", std::move(moved));
    if (stuck.noted != 0) out.push("noted", stuck.noted);
    if (mask.bot_anywhere(person)) out.push("bot", true);
    if (const auto away = call.sides().absences.find(person); away != call.sides().absences.end()) {
        if (const auto absent = absence::absent(away->second, today)) out.push("absent", json::encode(*absent));
    }
    if (!on_team) put(out, "involved", involved_of(mask, cache, base, person));
    return out;
}

}  // namespace

constinit const Tool person_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<PersonArgs, body>,
};

}  // namespace mcp
