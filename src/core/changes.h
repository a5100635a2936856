// What a journal entry changed that the team views and ticket rows ask about.
#pragma once

#include "core/model/journal.h"

namespace changes {

// Whether the entry carries a note that says anything: some character that is not white space
// once its markup is gone and its entities are read.
bool has_note(const model::Journal& journal);

}  // namespace changes
