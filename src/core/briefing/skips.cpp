// The two questions of the day plan to briefing.json, each reading the file anew.
#include "core/briefing/skips.h"

namespace briefing {

core::Result<std::vector<Skip>, shared::IoError> Skips::active_skips(workdays::Date today) const {
    SkipFile file = TRY(shared::load<SkipFile>(directory_, "briefing"));
    std::vector<Skip> out;
    for (Skip& skip : file.skips) {
        if (skip.until > today) out.push_back(std::move(skip));
    }
    return out;
}

core::Result<std::vector<std::uint64_t>, shared::IoError> Skips::picked(workdays::Date today) const {
    const SkipFile file = TRY(shared::load<SkipFile>(directory_, "briefing"));
    std::vector<std::uint64_t> out;
    for (const Pick& pick : file.picks) {
        if (pick.on == today) out.push_back(pick.issue_id);
    }
    return out;
}

}  // namespace briefing
