// The team board as the Stuck and Daily screens read it: the stuck lines of the call's cache with
// the call's side files, team.json as read and noted marks, at the call's one moment, and the
// project filter both screens share. A screen writes a row's JSON only for the rows its budget
// considers, so only the lines it may write get their texts made.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/accepted.h"
#include "team/ask/view.h"
#include "team/mcp/screen/screen.h"
#include "team/mcp/stuck_rows.h"

namespace mcp::screen {

// Every line of the board: the stall lines, then the unowned ones. `written` is asked once per
// stall line, in order, whether the screen may write it (stuck_rows.h says what the line holds by
// then); a stall line it refuses has no subject or nudge.
std::vector<StuckLine> board_lines(Screen& screen, const accepted::Map& noted, const Shown& written);
// The stall lines of one teammate alone, as board_lines has them: only the tickets assigned to them
// or waiting on them are judged.
std::vector<StuckLine> person_lines(Screen& screen, const accepted::Map& noted, const Shown& written, std::uint64_t person);

// Whether a line's ticket passes a screen's project filter: every ticket when the filter is empty,
// else only a cached ticket of one of the projects.
bool in_projects(const model::Cache& cache, std::span<const ask::Id> projects, const StuckLine& line);

}  // namespace mcp::screen
