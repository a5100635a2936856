// Small helpers the read tools and the proposal checks share: cutting a long list with a count of
// the rest, the matching form of a text, and the names and tickets the agent may refer to. Pure:
// nothing here reads a file or masks anything, so the callers decide what reaches the agent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/result.h"
#include "team/team.h"

namespace mcp {

// The rows shown, and how many were left out (0 when none), for a key named after the list and the
// same key with "More" appended.
struct Cut {
    json::Array rows;
    std::uint64_t more = 0;
    bool operator==(const Cut&) const = default;
};

inline constexpr std::size_t kRows = 30;

// The first `limit` rows (30 without one).
Cut cut(json::Array rows, std::optional<std::size_t> limit = std::nullopt);

// The text as compared when ignoring case and Polish marks: full Unicode lower case, then the nine
// Polish letters as their base letters ("Zażółć GĘŚLĄ" gives "zazolc gesla"); other accented
// letters keep their marks ("Café" gives "café").
std::string fold(std::string_view text);

// Tickets given in ascending id order, put newest change first: "updated_on" as the server sent
// it, compared byte by byte, larger first; equal texts stay in id order.
void newest_first(std::vector<const model::Issue*>& tickets);

// The name of a person the agent named by id: a teammate's name before the cache's; else
// "Person #{} is not known to Velmora. ...".
core::Result<std::string> person(const team::TeamSettings& team, const model::Cache& cache, model::Id user);

// The status's name as the cache holds it, else "Status #{} is not known to Velmora.".
core::Result<std::string> status(const std::map<model::Id, std::string>& statuses, model::Id status_id);

// The cached ticket, whatever its status, else "#{} isn't one of your team's open tickets, so {}
// isn't available for it." with `what` naming what the caller refuses ("a roadmap link"). The
// ticket lives as long as the cache.
core::Result<std::reference_wrapper<const model::Issue>> team_only(const model::Cache& cache, model::Id ticket,
                                                                   std::string_view what);

}  // namespace mcp
