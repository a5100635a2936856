// The per-call helpers of the screen builders.
#include "team/mcp/screen/screen.h"

namespace mcp::screen {

std::optional<std::string> Screen::project_name(model::Id project) {
    if (!projects_) projects_.emplace(cache);
    return screen::project_name(mask, *projects_, project);
}

}  // namespace mcp::screen
