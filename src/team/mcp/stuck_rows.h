// The stuck rows the agent sees: the board snapshot's rows with their kind, whether the user has
// already noted the ticket, whether the row presses, and the row written as JSON with its people
// and texts passed through the call's mask. Shared by team_stuck, the person tool and the Stuck
// and Daily screens. Reads no file: the side files come read beside the cache.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/accepted.h"
#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/side_files.h"
#include "team/team.h"
#include "team/view/snapshot.h"

namespace mcp {

// Whether a row's JSON carries its why-stuck facts.
enum class Because { Left, Shown };

struct StuckLine {
    std::uint64_t person = 0;  // 0 for an unowned row
    std::string kind;          // "blocked", "overdue", "dueSoon", "quiet", "waiting" or "unowned"
    bool noted = false;        // the user's own quiet or waiting row on a ticket the user noted
    bool pressing = false;     // stuck, due, or unowned
    json::Value row;
};

// Every row: the stall rows (working days descending, then ticket id), then the unowned rows.
std::vector<StuckLine> stuck_rows(const team::TeamSettings& team, const model::Cache& cache,
                                  const team::SideFiles& sides, const mask::Mask& mask, std::string_view base_url,
                                  const accepted::Map& noted, Because because, model::Instant now);

// One row as JSON: person, personId, ticket, kind, reason, days, stuck, due, nudge, then
// absentUntil when the person is away and because when asked for.
json::Value stuck_row(const mask::Mask& mask, const view::StuckRow& row, std::optional<std::string> person_name,
                      std::string_view kind, std::string_view base_url, Because because);

}  // namespace mcp
