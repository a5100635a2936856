// The `propose_issue` tool: its catalogue entry and its run.
#include "team/mcp/tools/propose_issue.h"

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/propose/person.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Drafts a new ticket as a proposal, placed either by a related ticket or by a project alone. The
// run first settles which cache to read and which project the ticket belongs to, then unmasks the
// texts, resolves the optional assignee and stores a NewIssue action. Questions of place are thus
// answered before any wording is checked, and a failure at any step returns before store. The
// project, related ticket and cache are held as pointers into data owned elsewhere, and what the
// proposal keeps of their names is copied into strings.
constexpr std::string_view kName = "propose_issue";

// The schema requires just title and why. That a call also needs issueId or projectId, and that
// parent needs issueId, is not in the required list; body enforces both and answers with a message
// that says what to pass.
json::Value entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", "The related ticket; the new ticket goes to its project unless projectId says otherwise"}})},
        {"projectId",
         json::object({{"type", "integer"},
                       {"minimum", 1},
                       {"description", "The project for the new ticket, as projectId in ticket, my_tickets or search_tickets"}})},
        {"parent", json::object({{"type", "boolean"}, {"description", "Make the new ticket a subtask of issueId"}})},
        {"title",
         json::object({{"type", "string"},
                       {"minLength", 1},
                       {"maxLength", kLineLimit},
                       {"description",
                        "The ticket's subject: what is to be done or what is broken, in a few words, the way the "
                        "project's tickets are titled. No ticket id and no person's name."}})},
        {"description",
         json::object({{"type", "string"},
                       {"maxLength", kDescriptionLimit},
                       {"description",
                        "What a teammate needs to start without asking: the context, what to do or how to "
                        "reproduce, and when it is done. Plain text or short markdown lists. Write in the user's "
                        "name, never mention an agent, AI or the app, and leave out what the user did not say."}})},
        {"assigneeId",
         person_property(fmt::format("Who should do it, only when the user named someone: Person-<number>, or the {} "
                                     "user id when the read tools show names",
                                     context.words.name))},
        {"why", why_value()},
    });
    return tool(kName,
                fmt::format("Draft a new {} ticket for the user to create. Accepted, it opens Velmora's new-ticket "
                            "form filled in with it; the user picks the type and any required fields there and "
                            "creates the ticket, which is then public to the project. Use it when the user asks for "
                            "a new ticket or to split one into several, one call per ticket. Pass issueId of the "
                            "ticket it comes from (with parent true for a subtask), or projectId alone for an "
                            "unrelated ticket. A draft with the same project and title replaces the pending one. "
                            "Refer to people by their Person-N token; Velmora writes their name.",
                            context.words.name),
                schema(std::move(properties), {"title", "why"}));
}

// The project of a cached ticket: the synced ones first, then those fetched on request, each in
// ascending id order; the first ticket of the project gives its name.
const model::Named* project_of(const model::Cache& cache, model::Id project) {
    // The result points into the cache rather than at a copy, so it is valid only as long as the
    // cache entry is.
    for (const auto& [id, ticket] : cache.issues) {
        if (ticket.project.id == project) return &ticket.project;
    }
    for (const auto& [id, fetched] : cache.on_demand) {
        if (fetched.issue.project.id == project) return &fetched.issue.project;
    }
    // Only projects with at least one cached ticket can be found, so an existing project without
    // any ends here as well.
    return nullptr;
}

// A related ticket is waited for as any ticket the agent may read; without one the synced cache
// suffices and the proposal names the project alone.
ToolResult body(Call& call, const IssueArgs& args) {
    const model::Cache* cache = nullptr;
    const model::Issue* related = nullptr;
    if (args.issue_id) {
        // One lookup supplies both the ticket and the cache it was found in, so the project and
        // the assignee are later resolved against the same data.
        const Looked looked = TRY(call.lookup(*args.issue_id));
        cache = looked.cache;
        related = looked.ticket;
    } else {
        cache = &TRY(call.synced()).get();
        // Tested before the missing project, so a call with parent true and neither id is told
        // about parent first. With parent true and a projectId but no issueId it is refused too,
        // since there is no ticket to be the parent.
        if (args.parent) return core::fail(ToolError{"parent needs issueId: the new ticket becomes a subtask of that ticket."});
        // This check is what lets the code below dereference project_id when there is no related
        // ticket.
        if (!args.project_id) {
            return core::fail(ToolError{"Pass issueId of a related ticket or projectId of the project for the new ticket."});
        }
    }
    // An explicit projectId wins over the related ticket's project. With issueId 12 in project 3
    // and projectId 7, project 7 is looked up; with issueId 12 alone, project 3 is taken straight
    // from the ticket.
    const model::Named* project = related && !args.project_id ? &related->project : project_of(*cache, *args.project_id);
    // Null can only come from project_of, which is called with projectId, so the message can name
    // that id.
    if (project == nullptr) {
        return core::fail(ToolError{fmt::format("Project #{} is not known to Velmora. Use the projectId of a ticket from "
                                                "ticket, my_tickets or search_tickets.",
                                                *args.project_id)});
    }
    const mask::Mask& mask = TRY(call.mask());
    // The order decides which error the agent sees when several texts are bad: why, then title,
    // then description.
    std::string why = TRY(unmasked_required(mask, "why", args.why, kWhyLimit));
    std::string title = TRY(unmasked_required(mask, "title", args.title, kLineLimit));
    std::optional<std::string> description = TRY(unmasked_optional(mask, "description", args.description, kDescriptionLimit));
    std::optional<ProposedPerson> assignee;
    // A present key may still hold a JSON null, which counts as no assignee; without the second
    // test that null would be resolved as a person.
    if (args.assignee_id && !args.assignee_id->value().is_null()) {
        assignee = TRY(proposed_person(mask, call.team(), *cache, *args.assignee_id));
    }
    const json::Value texts = sent({{"why", args.why}, {"title", args.title}, {"description", args.description}});
    // A missing description becomes an empty string. The assignee's id and name are either both
    // set or both empty, and the name is moved out, so assignee->name must not be read afterwards.
    proposals::Action action{proposals::Action::NewIssue{
        .project_id = project->id,
        .project = std::string(project->name),
        .title = std::move(title),
        .description = description.value_or(""),
        .assignee_id = assignee ? std::optional(assignee->id) : std::nullopt,
        .assignee = assignee ? std::optional(std::move(assignee->name)) : std::nullopt,
        .parent = args.parent}};
    // With a related ticket the proposal is filed under that ticket's id and subject, even when
    // projectId sends the new ticket to another project. Without one the id is 0 and the project's
    // name stands in for the subject.
    About about = related ? About{related->id, std::string(related->subject)} : About{0, std::string(project->name)};
    return store(call, std::move(about), std::move(why), texts, std::move(action));
}

}  // namespace

constinit const Tool propose_issue_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<IssueArgs, body>,
};

}  // namespace mcp
