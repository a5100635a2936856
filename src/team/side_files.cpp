// Reading the team board's three side files.
#include "team/side_files.h"

#include "team/absence.h"
#include "team/not_delayed.h"
#include "team/standing.h"

namespace team {

SideFiles read_side_files(const std::filesystem::path& data_dir, const std::filesystem::path& shared_dir) {
    return {standing::overrides(shared_dir), absence::load(data_dir), not_delayed::load(data_dir)};
}

}  // namespace team
