// The verdicts go through the Mask's probe wherever the agent's writing is not the shown name
// itself, so nothing the agent typed enters the process's vault.
#include "team/mcp/screen/shown_names.h"

#include <algorithm>

namespace mcp::screen {

bool ShownNames::hold(std::string_view real) const {
    const auto known = verdicts_.find(real);
    if (known != verdicts_.end()) return known->second;
    const bool held = judge(real);
    verdicts_.emplace(std::string(real), held);
    return held;
}

bool ShownNames::judge(std::string_view real) const {
    const auto named = [&](std::string_view name) { return std::find(names_.begin(), names_.end(), name) != names_.end(); };
    if (named(real)) return true;
    const std::string shown = mask_.text(real);
    if (named(shown)) return true;
    // Nothing of the name is hidden: only the name itself names it.
    if (shown == real) return false;
    const std::string probed = mask_.probe(real);
    return std::any_of(names_.begin(), names_.end(), [&](const std::string& name) { return mask_.probe(name) == probed; });
}

}  // namespace mcp::screen
