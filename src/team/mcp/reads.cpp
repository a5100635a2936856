// The read-tool helpers: list cutting, folding for matching, and the lookups of what the agent
// names, each failing with the one sentence the agent is shown.
#include "team/mcp/reads.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/utf8.h"

namespace mcp {

Cut cut(json::Array rows, std::optional<std::size_t> limit) {
    const std::size_t keep = limit.value_or(kRows);
    Cut out;
    if (rows.size() > keep) {
        // Counted before the resize, which changes the size: 35 rows with no limit keep 30 and
        // leave `more` at 5. A limit of 0 keeps no rows and counts them all.
        out.more = rows.size() - keep;
        rows.resize(keep);
    }
    out.rows = std::move(rows);
    return out;
}

// Both sides of a comparison must go through this, or a folded text is held against an unfolded
// one.
std::string fold(std::string_view text) { return utf8::polish_base(utf8::folded(text)); }

void newest_first(std::vector<const model::Issue*>& tickets) {
    // The sort must be stable: the comparison looks at the change time alone, so tickets with
    // equal times keep the order the caller passed in.
    std::stable_sort(tickets.begin(), tickets.end(),
                     [](const model::Issue* a, const model::Issue* b) { return a->updated_on > b->updated_on; });
}

core::Result<std::string> person(const team::TeamSettings& team, const model::Cache& cache, model::Id user) {
    // The team's settings are asked first, so their name wins when the cache knows the same id
    // under another.
    if (const team::Teammate* teammate = team.person(user)) return teammate->name;
    if (const auto known = cache.lookups.users.find(user); known != cache.lookups.users.end()) {
        return std::string(known->second);
    }
    return core::fail(fmt::format(
        "Person #{} is not known to Velmora. Pick a teammate or someone seen on the team's tickets.", user));
}

core::Result<std::string> status(const std::map<model::Id, std::string>& statuses, model::Id status_id) {
    if (const auto known = statuses.find(status_id); known != statuses.end()) return known->second;
    return core::fail(fmt::format("Status #{} is not known to Velmora.", status_id));
}

core::Result<std::reference_wrapper<const model::Issue>> team_only(const model::Cache& cache, model::Id ticket,
                                                                   std::string_view what) {
    // The wrapper refers to the entry inside the cache, without copying the ticket, so the cache
    // must outlive every use of it.
    if (const auto cached = cache.issues.find(ticket); cached != cache.issues.end()) return std::cref(cached->second);
    return core::fail(fmt::format("#{} isn't one of your team's open tickets, so {} isn't available for it.", ticket, what));
}

}  // namespace mcp
