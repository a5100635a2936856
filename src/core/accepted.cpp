/*
 * Loads the saved marks and turns their list into a map by ticket; a failed load returns early
 * with its error.
 */
#include "core/accepted.h"

namespace accepted {

Map to_map(const std::vector<Accept>& marks) {
    Map out;
    for (const Accept& mark : marks) out.insert_or_assign(mark.issue_id, mark.journal_id);
    return out;
}

core::Result<Map, shared::IoError> map(const std::filesystem::path& directory) {
    const AcceptedFile file = TRY(shared::load<AcceptedFile>(directory, "accepted"));
    return to_map(file.accepted);
}

}  // namespace accepted
