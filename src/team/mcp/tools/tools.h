// Every tool of the catalogue, each defined in the file named after it beside its argument record
// and its catalogue entry. The registry lists them in catalogue order.
#pragma once

#include "team/mcp/tool.h"

namespace mcp {

extern const Tool team_stuck_tool;
extern const Tool my_tickets_tool;
extern const Tool ticket_tool;
extern const Tool person_tool;
extern const Tool search_tickets_tool;
extern const Tool subtasks_tool;
extern const Tool team_load_tool;
extern const Tool team_history_tool;
extern const Tool on_screen_tool;
extern const Tool moved_this_week_tool;
extern const Tool my_notes_tool;
extern const Tool my_day_tool;
extern const Tool proposals_tool;
extern const Tool propose_log_time_tool;
extern const Tool propose_estimate_tool;
extern const Tool propose_story_points_tool;
extern const Tool propose_hand_off_tool;
extern const Tool propose_nudge_tool;
extern const Tool propose_reminder_tool;
extern const Tool propose_note_tool;
extern const Tool propose_quiet_tool;
extern const Tool propose_comment_tool;
extern const Tool propose_issue_tool;
extern const Tool propose_field_tool;
extern const Tool propose_roadmap_tool;
extern const Tool revise_proposal_tool;
extern const Tool withdraw_proposal_tool;

}  // namespace mcp
