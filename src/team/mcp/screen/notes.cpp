// The Notes screen: the user's ticket notes and free notes, newest change first, narrowed to one
// teammate's tickets or a group and by a search text, cut by the budget. A search never confirms
// what the agent may not see: at the level metadata it looks at subjects and ticket ids only (the
// note texts are hidden), and otherwise it looks at the texts as the agent sees them: a secret's
// first characters find nothing where its placeholder finds the note (else an agent could rebuild
// it one character at a time), and while people are masked neither does a real name.
#include <string>
#include <variant>
#include <vector>

#include "core/utf8.h"
#include "team/mask/agents.h"
#include "team/mcp/call.h"
#include "team/mcp/screen/builders.h"
#include "team/mcp/screen/query.h"
#include "team/note_views.h"

namespace mcp::screen {

namespace {

using notes::NoteView;

// The view's `who`, or all notes when it would show none: a group or person without rows.
ask::Who settled(const ask::Who& who, const std::vector<NoteView>& rows) {
    const ask::Who all{ask::Group::All};
    if (const auto* group = std::get_if<ask::Group>(&who.value)) {
        if (*group == ask::Group::All) return who;
        const notes::Group wanted = *group == ask::Group::Free ? notes::Group::Free : notes::Group::Other;
        for (const NoteView& row : rows) {
            if (notes::group_of(row) == wanted) return who;
        }
        return all;
    }
    const ask::Id person = std::get<ask::Id>(who.value);
    for (const NoteView& row : rows) {
        if (row.teammate == person) return who;
    }
    return all;
}

bool shows(const ask::Who& who, const NoteView& row) {
    if (const auto* person = std::get_if<ask::Id>(&who.value)) return row.teammate == *person;
    switch (std::get<ask::Group>(who.value)) {
        case ask::Group::All: return true;
        case ask::Group::Free: return notes::group_of(row) == notes::Group::Free;
        case ask::Group::Other: return notes::group_of(row) == notes::Group::Other;
    }
    return true;
}

// The row's text a search looks at, before folding: the note text (unless hidden), its subject and
// "#" with its ticket id, each as the level lets the agent compare it. A probe masks, so nothing
// of a row left out enters the process's vault.
std::string searched(const mask::Mask& mask, const NoteView& row) {
    const std::string subject(row.subject.value_or(""));
    std::string ticket;
    if (row.ticket) {
        ticket = "#";
        ticket += std::to_string(*row.ticket);
    }
    switch (mask.level) {
        case mask::Level::Full:
        case mask::Level::NoPeople: return mask.probe(row.text) + " " + mask.probe(subject) + " " + ticket;
        case mask::Level::Metadata: return mask.probe(subject) + " " + ticket;
    }
    return ticket;
}

json::Value optional_text(const std::optional<std::string_view>& text) { return text ? json::Value(*text) : json::Value(); }

json::Value row(const mask::Mask& mask, const NoteView& view) {
    json::Value out = json::Value::object();
    out.push("issueId", view.ticket ? json::Value(*view.ticket) : json::Value());
    out.push("subject", view.subject ? json::Value(mask.text(*view.subject)) : json::Value());
    out.push("status", optional_text(view.status));
    if (view.teammate) out.push("assignee", json::Value(mask.person_name(*view.teammate, view.assignee.value_or(""))));
    else out.push("assignee", view.assignee ? json::Value(mask.named(*view.assignee)) : json::Value());
    out.push("updatedAt", json::Value(view.updated));
    if (mask.level != mask::Level::Metadata) out.push("text", json::Value(mask.text(view.text)));
    return out;
}

}  // namespace

ToolResult notes_screen(Screen& screen, const ask::Notes& view, Budget& budget) {
    const mask::Mask& mask = screen.mask;
    const std::vector<NoteView> rows =
        notes::views(screen.call.notes(), screen.call.free_notes(), screen.cache, screen.call.team());
    const ask::Who who = settled(view.who, rows);
    const std::string query = utf8::folded(searched_query(view.query));

    std::vector<const NoteView*> passing;
    for (const NoteView& note : rows) {
        if (!shows(who, note)) continue;
        if (!query.empty() && utf8::folded(searched(mask, note)).find(query) == std::string::npos) continue;
        passing.push_back(&note);
    }

    Budget::Fitted kept = budget.fit(passing.size(), [&](std::size_t i) { return row(mask, *passing[i]); });
    json::Value out = json::Value::object();
    out.push("notes", std::move(kept.rows));
    out.push("notesMore", json::Value(kept.more));
    if (mask.level == mask::Level::Metadata) out.push("hidden", json::Value(mask::kHidden));
    return out;
}

}  // namespace mcp::screen
