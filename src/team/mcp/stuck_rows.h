// The stuck rows the agent sees: the board snapshot's rows with their kind, whether the user has
// already noted the ticket, whether the row presses, and the row written as JSON with its people
// and texts passed through the call's mask. Shared by team_stuck, the person tool and the Stuck
// and Daily screens. Reads no file: the side files come read beside the cache.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/accepted.h"
#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/side_files.h"
#include "team/team.h"
#include "team/stuck/snapshot.h"

namespace mcp {

// Whether a row's JSON carries its why-stuck facts.
enum class Because { Left, Shown };

struct StuckLine {
    std::uint64_t person = 0;  // 0 for an unowned row
    std::string_view kind;     // "blocked", "overdue", "dueSoon", "quiet", "waiting" or "unowned"
    bool noted = false;        // the user's own quiet or waiting row on a ticket the user noted
    bool pressing = false;     // stuck, due, or unowned
    stuck::StuckRow row;
};

// Whether a stall line is shown: asked once per stall line, in order, with its person, kind,
// noted and pressing flags and its row's id, days and stuck set (the row's texts not yet made).
using Shown = std::function<bool(const StuckLine&)>;

// Every row: the stall rows (working days descending, then ticket id), then the unowned rows. The
// rows are not masked yet: a caller writes those it shows with stuck_row, so a board of thousands
// of rows costs the masking of the few shown. A stall row `shown` does not take has no subject,
// nudge or why-stuck facts: only what the counts need. `asked`, when given, holds
// stuck::asked_of(cache, team.people), kept with the cache.
std::vector<StuckLine> stuck_rows(const team::TeamSettings& team, const model::Cache& cache,
                                  const team::SideFiles& sides, std::string_view base_url, const accepted::Map& noted,
                                  model::Instant now, const Shown& shown = {}, const stuck::Asked* asked = nullptr);

// The open tickets a person's Stuck rows may come from: `assigned` (the person's open tickets of
// "issues") and those the kept facts say wait on the person, each once.
std::vector<const model::Issue*> concerned(const model::Cache& cache, const stuck::Asked& asked,
                                           std::span<const model::Issue* const> assigned, std::uint64_t person);

// The lines of `stuck_rows` whose person is `person` (no unowned row), in the same order, no row
// with why-stuck facts, and those `shown` takes (asked as stuck_rows asks; without it, all) with
// their subject and nudge: only the tickets in `concerned` (every open ticket assigned to the
// person or waiting on them) are judged.
std::vector<StuckLine> person_stuck_rows(const team::TeamSettings& team, const model::Cache& cache,
                                         const team::SideFiles& sides, std::string_view base_url,
                                         const accepted::Map& noted, model::Instant now, std::uint64_t person,
                                         std::span<const model::Issue* const> concerned, const stuck::Asked* asked,
                                         const Shown& shown = {});

// One row as JSON, its people and texts through the call's mask: person, personId, ticket, kind,
// reason, days, stuck, due, nudge, then absentUntil when the person is away and because when
// asked for.
json::Value stuck_row(const mask::Mask& mask, const team::TeamSettings& team, const StuckLine& line,
                      std::string_view base_url, Because because);

}  // namespace mcp
