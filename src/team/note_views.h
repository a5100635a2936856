// The rows of Velmora's Notes screen before they are shown: the notes on tickets and the free notes
// in one list, newest change first, each ticket note with what the cache holds of its ticket. Built
// anew on every call; no file format. A row views the notes, the cache and the team it was made
// from (texts are not copied, since a user's notes may run to megabytes) and must not outlive them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/model/cache.h"
#include "team/notes.h"
#include "team/team.h"

namespace notes {

struct NoteView {
    std::optional<model::Id> ticket{};    // none: a free note
    std::optional<model::Id> teammate{};  // the cached ticket's assignee, when team.json lists them
    std::string_view text{};
    std::string_view updated{};                  // as stored; ordered as bytes
    std::optional<std::string_view> key{};       // a free note's key
    std::optional<std::string_view> subject{};   // none: a free note, or a ticket not cached
    std::optional<std::string_view> status{};    // the cached ticket's status name
    std::optional<std::string_view> assignee{};  // the cached ticket's assignee name; none: nobody
};

// Each row is in exactly one: a free note, a teammate's (a ticket note with a teammate id), or
// other (a ticket not cached, not assigned, or assigned to someone off the team).
enum class Group { Free, Teammate, Other };
Group group_of(const NoteView& view);

// Ticket notes by ascending id, then free notes by key bytes, then sorted stably: updated text
// descending by bytes, ticket id ascending with free notes first, key ascending with none first.
// Only the synced tickets ("issues") are looked up: a ticket fetched on demand counts as not cached.
std::vector<NoteView> views(const Notes& notes, const FreeNotes& free, const model::Cache& cache,
                            const team::TeamSettings& team);

}  // namespace notes
