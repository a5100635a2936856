// The `propose_note` and `propose_comment` tools: their catalogue entries and runs. A note stays
// private in Velmora; a comment is posted publicly on the ticket.
#include "team/mcp/tools/propose_note.h"

#include <fmt/format.h>

#include "team/mcp/call.h"
#include "team/mcp/propose/store.h"
#include "team/mcp/propose/texts.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

namespace {

// Offers two ways to put drafted text on a ticket, one private and one public, through a single
// shared run. The bodies hand their arguments to drafted, which looks up the ticket, unmasks the
// text and stores an action whose type is the template argument. What separates the tools is
// therefore the wording of their catalogue entries and that one type. Both use NoteArgs, so a
// change to that record or to drafted affects both.
constexpr std::string_view kNote = "propose_note";
constexpr std::string_view kComment = "propose_comment";

// Joins the tool's own sentence and the shared drafting sentence with a space. The advertised
// maximum is the same kDraftLimit that drafted enforces, so the two should change together.
json::Value text_value(std::string_view description) {
    return json::object({{"type", "string"},
                         {"minLength", 1},
                         {"maxLength", kDraftLimit},
                         {"description", fmt::format("{} {}", description, kDraftingSentence)}});
}

json::Value note_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"text", text_value("The note itself, as the user would write it.")},
        {"why", why_value()},
    });
    return tool(kNote,
                fmt::format("Propose a private note on a ticket for the user to keep in Velmora. Accepted, it is "
                            "added to the user's own note on that ticket after a blank line. A new note proposal on "
                            "the same ticket replaces the pending one, so put everything for that ticket in one "
                            "note. Private: it never reaches {} and nobody else sees it. For a reply to someone on "
                            "the ticket, use propose_comment.",
                            context.words.name),
                schema(std::move(properties), {"issueId", "text", "why"}));
}

// The text description asks for about 250 characters, which is guidance to the agent only: the
// enforced limit is kDraftLimit, as for a note.
json::Value comment_entry(const CatalogueContext& context) {
    json::Value properties = json::object({
        {"issueId", ticket_number_value(context.words)},
        {"text",
         text_value("The comment itself, as the user would post it. It is posted on that ticket, so do not name the "
                    "ticket. Write 1 to 3 sentences, about 250 characters, the way the user replies to a colleague.")},
        {"why", why_value()},
    });
    return tool(kComment,
                fmt::format("Draft a public comment on {} ticket. After the user confirms it in Velmora, it is "
                            "posted in the user's name and everyone on the ticket sees it. Use it when the user "
                            "wants to reply to, ask or tell someone on a ticket. Refer to people by their Person-N "
                            "token; Velmora writes their name. A second comment on the same ticket replaces the "
                            "pending one, so put everything in one comment. To chase a teammate on a team ticket "
                            "that waits on them, use propose_nudge instead.",
                            context.words.with_article),
                schema(std::move(properties), {"issueId", "text", "why"}));
}

// A note and a comment differ only in the action they store; why is read before the text, so a
// call with both blank names why.
template <class Kind>
ToolResult drafted(Call& call, const NoteArgs& args) {
    // by_lookup receives why and the road carries on to store, so the reason is not passed to
    // store separately in unmasked form.
    Road road = TRY(by_lookup(call, args.issue_id, args.why));
    std::string text = TRY(unmasked_required(road.mask, "text", args.text, kDraftLimit));
    // Kind must be constructible from the text alone. The action takes the unmasked text, while
    // sent() records both texts as they arrived; args.text is a separate string, so moving text
    // leaves it intact.
    return store(call, std::move(road), sent({{"why", args.why}, {"text", args.text}}), proposals::Action{Kind{std::move(text)}});
}

// These two give the template its action type and have the plain signature that typed is handed
// below.
ToolResult note_body(Call& call, const NoteArgs& args) { return drafted<proposals::Action::Note>(call, args); }
ToolResult comment_body(Call& call, const NoteArgs& args) { return drafted<proposals::Action::Comment>(call, args); }

}  // namespace

constinit const Tool propose_note_tool = {
    .name = kNote,
    .entry = note_entry,
    .run = typed<NoteArgs, note_body>,
};

// Shares its argument type with propose_note, so both calls are decoded by the same rules, such as
// the refusal of unknown keys; comment_body alone makes the result a public comment.
constinit const Tool propose_comment_tool = {
    .name = kComment,
    .entry = comment_entry,
    .run = typed<NoteArgs, comment_body>,
};

}  // namespace mcp
