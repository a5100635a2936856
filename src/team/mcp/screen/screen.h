// What every screen builder is handed: the call (for the files a screen reads: `call.team()`,
// `call.notes()`, `call.roadmap()`, ... each read once per call), the base address for ticket links,
// the synced cache, the call's Mask, and the rows' shared helpers. A builder shows every free text
// through `mask.text` and every person through the Mask's person functions, and reads no file
// itself. It lives for one call.
#pragma once

#include <optional>
#include <string>

#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/mcp/screen/rows.h"

namespace mcp {
class Call;
}

namespace mcp::screen {

class Screen {
public:
    // All four must outlive the screen.
    Screen(Call& call, const std::string& base, const model::Cache& cache, const mask::Mask& mask)
        : call(call), base(base), cache(cache), mask(mask) {}
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    Call& call;
    const std::string& base;    // the server address ticket links start with
    const model::Cache& cache;  // synced: fetchedAt is there
    const mask::Mask& mask;

    // The project's name as a row shows it (rows.h), or none; the first ask walks the cache once
    // for every project, later asks look it up.
    std::optional<std::string> project_name(model::Id project);

private:
    std::optional<ProjectTickets> projects_;
};

}  // namespace mcp::screen
