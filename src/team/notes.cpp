// Reading the two notes files through the data directory's store: any failure is no notes.
#include "team/notes.h"

#include "team/store.h"

namespace notes {

Notes load(const std::filesystem::path& data_dir) { return store::load<Notes>(data_dir / kNotesFile); }

FreeNotes load_free(const std::filesystem::path& data_dir) {
    return store::load<FreeNotes>(data_dir / kFreeNotesFile);
}

}  // namespace notes
