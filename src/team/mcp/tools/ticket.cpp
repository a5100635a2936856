// The `ticket` tool: its catalogue entry and its run. Its argument is the ticket number. The ticket
// is fetched through Velmora when the cache lacks it; its texts are cleaned and, with its people,
// masked before the user's own context (hours, note, reminders, pending proposals) is added.
#include <chrono>
#include <memory>
#include <unordered_map>

#include <fmt/format.h>

#include "core/attachments.h"
#include "core/local_zone.h"
#include "core/proposals/store.h"
#include "core/ticket_reminders.h"
#include "team/ticket/detail.h"
#include "team/mcp/call.h"
#include "team/mcp/derived.h"
#include "team/mcp/common_args.h"
#include "team/mcp/load.h"
#include "team/mcp/mask_records.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/notes.h"

namespace mcp {

namespace {

// Builds the full view of one ticket in layers. The lookup finds or loads the ticket, the kept
// detail is copied, and the copy is masked and turned into JSON; the user's own data is then
// pushed onto that JSON. The journal entries, indexed by id, link a shown comment to its raw
// author, first for masking and later for the bot mark. At the metadata level texts are dropped in
// two stages: some before masking, and the keys themselves at the very end.
constexpr std::string_view kName = "ticket";

json::Value entry(const CatalogueContext& context) {
    return tool(kName,
                "One cached ticket in full: description, comments, attachments, estimate, the user's logged hours, "
                "the user's private note, the user's reminders on it, its pending proposals, parentId, the ticket it "
                "is a subtask of, and authorOnTeam, false when the ticket comes from someone outside the user's "
                "team. To list the tickets under it, call subtasks.",
                schema(json::object({{"id", ticket_number_value(context.words)}}), {"id"}));
}

// The first entry of each journal id: the one a comment of that id stands for.
std::unordered_map<model::Id, const model::Journal*> entries_by_id(const model::Issue& issue) {
    std::unordered_map<model::Id, const model::Journal*> out;
    out.reserve(issue.journals.size());
    // emplace keeps the entry already there when an id repeats. The pointers lead into the issue's
    // journals, so the map must not outlive the issue.
    for (const model::Journal& entry : issue.journals) out.emplace(entry.id, &entry);
    return out;
}

// A reminder's moment on this computer's clock, to the minute.
std::string local_minute(const workdays::Timestamp& at) {
    const auto local = local_zone::local(local_zone::at(at.instant));
    // Flooring to the day gives local midnight, and what is left is the time of day. Seconds are
    // cut, not rounded: 09:05:59 gives 09:05. The text carries no zone offset.
    const auto day = std::chrono::floor<std::chrono::days>(local);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::minutes>(local - day)};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count());
}

// Every person and text of the detail through the mask.
void mask_detail(const mask::Mask& mask, const model::Issue& issue, ticket::IssueDetail& detail,
                 const std::unordered_map<model::Id, const model::Journal*>& entries) {
    mask_ticket(mask, issue, detail.ticket);
    for (ticket::ChildView& child : detail.children) child.subject = mask.text(child.subject);
    // Spaces are made plain before the mask, so the mask sees the text in the form that is sent.
    detail.description_html = mask.text(attachments::plain_spaces(detail.description_html));
    for (ticket::Comment& comment : detail.comments) {
        const auto entry = entries.find(comment.id);
        // A comment without a journal entry is still masked, with null in place of the entry.
        mask_comment(mask, entry == entries.end() ? nullptr : entry->second, comment);
    }
    if (issue.attachments) {
        // Raw and shown attachments are paired by position, so both lists must keep the same
        // order, or an author would land on another file. The loop stops when the shown list runs
        // out, which is at once when the metadata level has cleared it.
        auto shown = detail.attachments.begin();
        for (const model::Attachment& attachment : *issue.attachments) {
            if (shown == detail.attachments.end()) break;
            if (attachment.author) shown->author = mask.person_name(attachment.author->id, attachment.author->name);
            shown->filename = mask.text(shown->filename);
            ++shown;
        }
    }
}

ToolResult body(Call& call, const IdArgs& args) {
    const std::string base = TRY(call.base());
    // Comes before the snapshot below because the lookup may load the ticket, and a snapshot taken
    // earlier could be one without it.
    const Looked looked = TRY(call.lookup(args.id));
    // Held for the rest of the run: the ticket lives in it.
    const std::shared_ptr<const model::Cache> held = call.snapshot().cache;
    const model::Cache& cache = *looked.cache;
    const model::Issue& issue = *looked.ticket;
    const team::TeamSettings& team = call.team();
    const mask::Mask& mask = TRY(call.mask());
    const notes::Notes& notes = call.notes();
    const bool metadata = mask.level == mask::Level::Metadata;

    // The cleaning of every note is kept with the cache; the masking is the call's.
    ticket::IssueDetail detail = *call.derived().detail(issue, base);
    // Cleared before masking, so no work goes into texts that will not be sent. The description is
    // still masked here and removed at the end.
    if (metadata) {
        detail.ticket.comment.reset();
        detail.comments.clear();
        detail.attachments.clear();
    }
    const auto entries = entries_by_id(issue);
    mask_detail(mask, issue, detail, entries);

    // The detail is moved from here; later steps read the issue or the JSON.
    json::Value result = ticket::to_json(std::move(detail));
    // Relies on the comments key being an array even when the list was cleared.
    for (json::Value& comment : result.find("comments")->as_array()) {
        const auto entry = entries.find(comment.find("id")->as_u64());
        // The author is taken from the raw entry, since the comment itself has been masked by now.
        // The key is added for bots alone, so its absence means no.
        if (entry != entries.end() && mask.bot(entry->second->user.id, issue.project.id)) comment.push("bot", true);
    }

    // A ticket loaded on demand has its own load time, which may differ from that of the whole
    // cache; the cache's time is the fallback.
    const auto fetched = loaded_at(cache, args.id, on_demand::Kind::Ticket);
    result.push("fetchedAt", fetched ? rows::fetched_at(*fetched) : rows::fetched_at(cache));
    result.push("projectId", issue.project.id);
    result.push("parentId", issue.parent ? json::Value(issue.parent->id) : json::Value());
    // The user counts as on the team even when the team settings do not list them.
    result.push("authorOnTeam", team.person(issue.author.id) != nullptr || (cache.me && cache.me->id == issue.author.id));
    result.push("estimatedHours", issue.estimated_hours ? json::Value(*issue.estimated_hours) : json::Value());
    result.push("myHours", cache.hours_on(args.id));
    const auto note = notes.find(args.id);
    // Null both when there is no note and when the metadata level hides it; at that level the key
    // is dropped below.
    result.push("note", note != notes.end() && !metadata ? json::Value(mask.text(note->second.text)) : json::Value());

    const ticket_reminders::ReminderFile& reminders = TRY(call.reminders());
    json::Array mine;
    for (const ticket_reminders::Reminder& reminder : reminders.reminders) {
        // Just the moment is sent; a ticket without reminders gets an empty array.
        if (reminder.issue_id == args.id) mine.push_back(json::object({{"at", local_minute(reminder.at)}}));
    }
    result.push("reminders", json::Value(std::move(mine)));

    const std::vector<proposals::Proposal>& pending = TRY(call.pending());
    json::Array shown;
    for (const proposals::Proposal& proposal : pending) {
        if (proposal.issue_id != args.id) continue;
        // The numbers kept for a proposal are optional, and null tells the masking that there are
        // none.
        const auto numbers = call.kept_numbers().entries.find(proposal.id);
        shown.push_back(mask_proposal(mask, proposal, base,
                                      numbers == call.kept_numbers().entries.end() ? nullptr : &numbers->second));
    }
    result.push("proposals", json::Value(std::move(shown)));

    if (metadata) {
        // Runs after every push, so that no hidden key is added back. Hours, estimate, reminders
        // and proposals stay, and the hidden key tells the reader that something was withheld.
        for (const std::string_view key : {"descriptionHtml", "comments", "attachments", "note"}) remove_moving_last(result, key);
        result.push("hidden", json::Value(mask::kHidden));
        // The ticket object inside the result has a comment key of its own, which the loop above
        // does not reach.
        remove_moving_last(*result.find("ticket"), "comment");
    }
    return result;
}

}  // namespace

constinit const Tool ticket_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IdArgs, body>,
};

}  // namespace mcp
