// The parts of the moved views that the moved_this_week tool, the person tool and the screens
// share: whether a period may be read here, and one moved ticket as the agent sees it, with its
// people and texts through the call's Mask and its activity in the period entry by entry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/json/value.h"
#include "core/model/cache.h"
#include "team/mask/mask.h"
#include "team/moved/events.h"
#include "team/moved/range.h"
#include "team/team.h"
#include "team/view/moved.h"

namespace mcp {

// None when the period may be read; else why not: no team sprint for a sprint range, or a start
// before the oldest day kept here (last week's Monday, or the previous sprint's first day when
// that is earlier).
std::optional<std::string> readable(moved::Range range, std::uint32_t step, const team::TeamSettings& team, moved::Instant now);

// {"id","subject","url","status","lastAt","events","stay","activity"}; the activity is empty when
// the ticket is no longer in the cache's "issues".
json::Value moved_ticket(const mask::Mask& mask, const model::Cache& cache, const moved::MovedTicket& ticket,
                         const moved::Period& period, std::string_view base);

// The moved_this_week answer over a view: {"fetchedAt","from","to","count","counts","people",
// "more"}. With a person, only that teammate's entry counts; at most `limit` tickets are shown,
// taken person by person in order, and a person who takes none is left out.
json::Value moved_answer(const mask::Mask& mask, const model::Cache& cache, const view::MovedView& view,
                         std::optional<std::uint64_t> person, std::uint64_t limit, std::string_view base);

}  // namespace mcp
