// Adding the team's note to an answer or a refusal.
#include "team/mcp/team_note.h"

#include "team/mcp/call.h"

namespace mcp {

// A "note" that is missing, empty or not a string is overwritten by the team's note; other text is
// kept in front of it.
void add_note(json::Value& answer, std::string_view note) {
    json::Value* own = answer.find("note");
    if (own != nullptr && own->is_string() && !own->as_string().empty()) {
        std::string& text = own->as_string();
        // "Cut" and "Cut." both continue as "Cut. " before the note, so the period is never
        // doubled.
        text += text.ends_with('.') ? " " : ". ";
        text += note;
        return;
    }
    answer.set("note", json::Value(note));
}

json::Value team_noted(Call& call, json::Value answer) {
    // An answer that is not an object goes back unchanged.
    if (const auto note = call.team_note(); note && answer.is_object()) add_note(answer, *note);
    return answer;
}

std::string team_noted(Call& call, std::string refusal) {
    if (const auto note = call.team_note()) refusal += (refusal.ends_with('.') ? " " : ". ") + *note;
    return refusal;
}

}  // namespace mcp
