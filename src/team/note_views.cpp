#include "team/note_views.h"

#include <algorithm>
#include <tuple>

namespace notes {

Group group_of(const NoteView& view) {
    if (!view.ticket) return Group::Free;
    return view.teammate ? Group::Teammate : Group::Other;
}

std::vector<NoteView> views(const Notes& notes, const FreeNotes& free, const model::Cache& cache,
                            const team::TeamSettings& team) {
    std::vector<NoteView> out;
    out.reserve(notes.size() + free.size());
    for (const auto& [id, note] : notes) {
        NoteView& view = out.emplace_back(NoteView{.ticket = id, .text = note.text, .updated = note.updated_at});
        const auto cached = cache.issues.find(id);
        if (cached == cache.issues.end()) continue;
        const model::Issue& ticket = cached->second;
        view.subject = ticket.subject;
        view.status = ticket.status.name;
        if (!ticket.assigned_to) continue;
        view.assignee = ticket.assigned_to->name;
        if (team.person(ticket.assigned_to->id) != nullptr) view.teammate = ticket.assigned_to->id;
    }
    for (const auto& [key, note] : free) out.push_back(NoteView{.text = note.text, .updated = note.updated_at, .key = key});
    // The maps give both parts in their order already, so a stable sort on these keys alone is
    // the whole order; none sorts before any value in both optionals.
    std::stable_sort(out.begin(), out.end(), [](const NoteView& a, const NoteView& b) {
        if (a.updated != b.updated) return a.updated > b.updated;
        return std::tie(a.ticket, a.key) < std::tie(b.ticket, b.key);
    });
    return out;
}

}  // namespace notes
