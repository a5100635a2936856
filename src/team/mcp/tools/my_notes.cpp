// The `my_notes` tool: the user's free notes, newest first, each text through the call's mask. It
// needs no sync: the cache serves only the mask's people and the time of the last sync. At the
// level `metadata` no note is read at all.
#include <algorithm>
#include <vector>

#include "team/mcp/call.h"
#include "team/mcp/common_args.h"
#include "team/mcp/reads.h"
#include "team/mcp/rows/ticket_row.h"
#include "team/mcp/schema.h"
#include "team/mcp/tools/tools.h"
#include "team/notes.h"

namespace mcp {

namespace {

constexpr std::string_view kName = "my_notes";

json::Value entry(const CatalogueContext&) {
    return tool(kName, "The user's free notes in Velmora that are not tied to a ticket, newest first.",
                schema(json::Value::object(), {}));
}

// The notes by "updatedAt" compared as text, greatest first; equal ones in key order.
std::vector<const notes::FreeNotes::value_type*> newest_first(const notes::FreeNotes& notes) {
    std::vector<const notes::FreeNotes::value_type*> ordered;
    ordered.reserve(notes.size());
    for (const auto& note : notes) ordered.push_back(&note);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto* a, const auto* b) { return a->second.updated_at > b->second.updated_at; });
    return ordered;
}

ToolResult body(Call& call, const NoArgs&) {
    const mask::Mask& mask = TRY(call.mask());
    json::Value result = json::Value::object();
    result.push("fetchedAt", rows::fetched_at(call.cache()));
    json::Value shown = json::Value::array();
    if (mask.level == mask::Level::Metadata) {
        result.push("notes", std::move(shown));
        result.push("hidden", mask::kHidden);
        return result;
    }
    for (const auto* note : newest_first(call.free_notes())) {
        shown.push(json::object({{"text", mask.text(note->second.text)}, {"updatedAt", note->second.updated_at}}));
    }
    result.push("notes", std::move(shown));
    return result;
}

}  // namespace

constinit const Tool my_notes_tool = {
    .name = kName,
    .entry = entry,
    .run = typed<NoArgs, body>,
};

}  // namespace mcp
