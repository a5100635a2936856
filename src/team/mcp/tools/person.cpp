// The `person` tool: one person's open tickets, Stuck rows, moves this week and load, and for
// someone off the team the tickets they wrote or commented on. Reads only; the one file a call may
// write is pseudonyms.json, through its mask.
#include "team/mcp/tools/person.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "core/dates.h"
#include "core/json/entry.h"
#include "core/mention.h"
#include "core/workdays.h"
#include "team/absence.h"
#include "team/loads/usual.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/moved.h"
#include "team/mcp/team_note.h"
#include "team/mcp/note_excerpt.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/stuck_rows.h"
#include "team/mcp/tools/tools.h"
#include "team/view/moved.h"
#include "team/writings.h"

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

// The person's Stuck rows, but those the user's noted marks left out, which are only counted.
// Each row is masked and written only when shown, or when its reason is what a shown ticket
// waits on: a teammate may have hundreds.
struct Stuck {
    std::vector<StuckLine> lines;
    std::uint64_t noted = 0;
    std::unordered_map<Id, std::size_t> first;  // the first line of each ticket
};

// Past its due date ("YYYY-MM-DD" and nothing else) while the assignee is not done with it.
bool overdue(const model::Issue& ticket, const model::Lookups& lookups, workdays::Date today) {
    if (!ticket.due_date) return false;
    const auto due = dates::parse(*ticket.due_date);
    return due && *due < today && !lookups.done_for_assignee(ticket.status.id);
}

Stuck stuck_of(Call& call, const model::Cache& cache, const accepted::Map& noted, const std::string& base, Id person,
               const std::vector<const model::Issue*>& open) {
    const team::TeamSettings& team = call.team();
    Stuck out;
    // Only a teammate is waited on or holds a quiet, blocked or due ticket.
    if (team.person(person) == nullptr) return out;
    const auto now = std::chrono::time_point_cast<std::chrono::microseconds>(call.moment());
    // Whom each open ticket waits for is kept with the cache: only the person's tickets are judged.
    const std::shared_ptr<const stuck::Asked> asked = call.derived().stuck_asks(team.people);
    const std::vector<const model::Issue*> tickets = concerned(cache, *asked, open, person);
    // Texts are made only for the rows shown and for the first row of each ticket shown, whose
    // reason the ticket's row quotes.
    std::set<Id> listed;
    for (std::size_t at = 0; at < open.size() && at < kRows; ++at) listed.insert(open[at]->id);
    std::size_t taken = 0;
    const auto shown = [&](const StuckLine& line) {
        if (line.noted) return false;
        const bool quoted = listed.erase(line.row.id) > 0;
        return taken++ < kRows || quoted;
    };
    for (StuckLine& line : person_stuck_rows(team, cache, call.sides(), base, noted, now, person, tickets, asked.get(), shown)) {
        if (line.noted) ++out.noted;
        else out.lines.push_back(std::move(line));
    }
    for (std::size_t at = 0; at < out.lines.size(); ++at) out.first.try_emplace(out.lines[at].row.id, at);
    return out;
}

// A shown Stuck row: "own" and, when due, "overdue" after it for a ticket of the cache.
json::Value stuck_json(const StuckLine& line, const mask::Mask& mask, Call& call, const model::Cache& cache,
                       const std::string& base, Id person) {
    json::Value row = stuck_row(mask, call.team(), line, base, Because::Left);
    if (const auto ticket = cache.issues.find(line.row.id); ticket != cache.issues.end()) {
        row.push("own", ticket->second.assigned_to && ticket->second.assigned_to->id == person);
        if (overdue(ticket->second, cache.lookups, call.today())) row.push("overdue", true);
    }
    return row;
}

// The creation time of the newest journal entry that set the ticket's current status; none when
// no entry did. Unlike the norms' stay, which falls back to the ticket's creation: a ticket's
// creation is not when it entered a status it may have been moved to.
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

// Working days since a journal entry set the ticket's current status; null without one.
json::Value days_in_status(const model::Issue& ticket, const workdays::Timestamp& now) {
    const auto entered = entered_status(ticket);
    const auto since = entered ? workdays::parse(*entered) : std::nullopt;
    if (!since) return json::Value();
    return json::Value(workdays::working_days_except(since->instant, now.instant, {}));
}

// The reason of the ticket's first Stuck row, as that row shows it; null without one.
json::Value waiting_on(const Stuck& stuck, const mask::Mask& mask, Id ticket) {
    const auto found = stuck.first.find(ticket);
    if (found == stuck.first.end()) return json::Value();
    return json::Value(mask.text(stuck.lines[found->second].row.reason));
}

// The person's open tickets, newest change first, as kept with the cache.
std::vector<const model::Issue*> open_of(Call& call, Id person) {
    const std::shared_ptr<const OpenByAssignee> open = call.derived().open_by_assignee();
    const auto found = open->find(person);
    return found == open->end() ? std::vector<const model::Issue*>{} : found->second;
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

// A long list whose rows cost masking: only the rows shown are made, the rest counted.
template <class Item, class Make>
void put_made(json::Value& out, std::string_view key, std::span<Item> items, Make&& make) {
    json::Array rows;
    for (std::size_t at = 0; at < items.size() && at < kRows; ++at) rows.push_back(make(items[at]));
    out.push(std::string(key), json::Value(std::move(rows)));
    out.push(std::string(key) + "More", static_cast<std::uint64_t>(items.size() > kRows ? items.size() - kRows : 0));
}

// What moved on the person's tickets this week: their entry of the week's moved view, which lists
// teammates only.
void put_moved(json::Value& out, Call& call, const mask::Mask& mask, const model::Cache& cache, const std::string& base, Id person) {
    std::optional<view::MovedView> view;
    std::span<const moved::MovedTicket> tickets;
    if (call.team().person(person) != nullptr) {
        const auto activity = call.activity();
        view = view::moved_view(call.team(), cache, moved::Range::ThisWeek, 0, {}, call.now().instant, activity.get(), person);
        for (const moved::PersonMoved& entry : view->people) {
            if (entry.id == person) tickets = entry.tickets;
        }
    }
    put_made(out, "moved", tickets, [&](const moved::MovedTicket& ticket) { return moved_ticket(mask, cache, ticket, view->period, base); });
}

// A ticket someone off the team wrote or commented on, with their comments oldest first.
struct Involved {
    const model::Issue* ticket = nullptr;
    bool authored = false;
    std::vector<const model::Journal*> comments;
};

// The tickets someone wrote or commented on, not assigned to them, newest change first; only the
// person's own entries are read.
std::vector<Involved> involved_in(Call& call, Id person) {
    const std::shared_ptr<const writings::ByPerson> written = call.written();
    const auto found = written->find(person);
    std::vector<Involved> kept;
    if (found == written->end()) return kept;
    const std::vector<writings::Entry>& entries = found->second;
    for (std::size_t at = 0; at < entries.size();) {
        const model::Issue& ticket = *entries[at].ticket;
        Involved one{&ticket, ticket.author.id == person, {}};
        for (; at < entries.size() && entries[at].ticket == &ticket; ++at) {
            const model::Journal* journal = entries[at].journal;
            if (journal == nullptr || !journal->notes) continue;
            if (mention::Note(*journal->notes).has_text()) one.comments.push_back(journal);
        }
        if (ticket.assigned_to && ticket.assigned_to->id == person) continue;
        if (!one.authored && one.comments.empty()) continue;
        std::stable_sort(one.comments.begin(), one.comments.end(), [](const model::Journal* a, const model::Journal* b) { return a->id < b->id; });
        kept.push_back(std::move(one));
    }
    std::vector<const model::Issue*> order;
    std::unordered_map<const model::Issue*, std::size_t> place;
    for (std::size_t at = 0; at < kept.size(); ++at) {
        order.push_back(kept[at].ticket);
        place.emplace(kept[at].ticket, at);
    }
    newest_first(order);
    std::vector<Involved> out;
    out.reserve(kept.size());
    for (const model::Issue* ticket : order) out.push_back(std::move(kept[place.at(ticket)]));
    return out;
}

json::Value involved_row(const rows::TicketRows& rows, const mask::Mask& mask, Involved& involved) {
    using enum rows::Column;
    json::Value row = rows.row(*involved.ticket, {Id, Subject, Url, Status});
    row.push("authored", involved.authored);
    json::Value comments = json::Value::array();
    for (const model::Journal* journal : involved.comments) {
        json::Value comment = json::Value::object();
        comment.push("at", journal->created_on);
        if (mask.level != mask::Level::Metadata) comment.push("text", note_excerpt(mask, *journal->notes));
        comments.push(std::move(comment));
    }
    row.push("comments", std::move(comments));
    return row;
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
    const bool on_team = team.person(person) != nullptr;

    const std::vector<const model::Issue*> open = open_of(call, person);
    const Stuck stuck = stuck_of(call, cache, noted, base, person, open);
    const rows::TicketRows ticket_rows(mask, cache, base);
    const auto ticket_row = [&](const model::Issue* ticket) {
        using enum rows::Column;
        json::Value row = ticket_rows.row(*ticket, {Id, Subject, Url, Status});
        row.push("daysInStatus", days_in_status(*ticket, now));
        row.push("waiting", waiting_on(stuck, mask, ticket->id));
        ticket_rows.add(row, *ticket, {DueDate});
        return row;
    };
    const auto pending = handed.find(person);
    json::Value load = load_of(open.size(), loads::usual(call.load_file(), person), pending == handed.end() ? 0 : pending->second);

    json::Value out = json::Value::object();
    out.push("fetchedAt", rows::fetched_at(cache));
    out.push("personId", mask.person_id(person));
    out.push("person", mask.person_name(person, *name));
    out.push("onTeam", on_team);
    out.push("load", std::move(load));
    put_made(out, "tickets", std::span(open), ticket_row);
    put_made(out, "stuck", std::span(stuck.lines), [&](const StuckLine& line) { return stuck_json(line, mask, call, cache, base, person); });
    put_moved(out, call, mask, cache, base, person);
    if (stuck.noted != 0) out.push("noted", stuck.noted);
    if (mask.bot_anywhere(person)) out.push("bot", true);
    if (const auto away = call.sides().absences.find(person); away != call.sides().absences.end()) {
        if (const auto absent = absence::absent(away->second, today)) out.push("absent", json::encode(*absent));
    }
    if (!on_team) {
        std::vector<Involved> involved = involved_in(call, person);
        put_made(out, "involved", std::span(involved), [&](Involved& one) { return involved_row(ticket_rows, mask, one); });
    }
    return team_noted(call, std::move(out));
}

}  // namespace

constinit const Tool person_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<PersonArgs, body>,
};

}  // namespace mcp
