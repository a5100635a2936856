// The day of a log-time proposal, and the day a log-time answer carries. Both take the user's week
// and the pending proposals from the Call, read once and outside any lock.
#pragma once

#include <cstdint>
#include <optional>

#include "core/json/value.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/hours.h"
#include "team/mcp/tool_outcome.h"

namespace mcp {

class Call;

// The first workday from `from` with room for `asked` hours, the pending proposal `left_out` not
// counted (it is what moves); the listing of the days passed over when none has room. Fails only
// when proposals.json cannot be read.
core::Result<workdays::Date, ToolError> next_free_day(Call& call, workdays::Date from,
                                                      std::optional<std::uint64_t> left_out, double asked);

// Appends "myDay" (every pending proposal counted) and, when `asked` exceeds the room the day
// had without `left_out`, "over": {"left", "nextFree"}. A stored proposal is never reported as
// failed: when the day cannot be summed, "myDay" is null and "over" left out.
void answer_day(Call& call, json::Value& answer, std::optional<std::uint64_t> left_out, workdays::Date day,
                double asked);

}  // namespace mcp
