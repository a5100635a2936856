#include "core/changes.h"

#include "core/mention.h"

namespace changes {

bool has_note(const model::Journal& journal) {
    const auto& notes = journal.notes;
    return notes.has_value() && mention::has_text(*notes);
}

}  // namespace changes
