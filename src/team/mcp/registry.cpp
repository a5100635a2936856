// The catalogue order of the tools: the order `tools/list` shows them in. The dispatcher finds a
// tool here by its exact name.
#include "team/mcp/tool.h"
#include "team/mcp/tools/tools.h"

namespace mcp {

const std::vector<Tool>& registry() {
    static const std::vector<Tool> tools = {
        team_stuck_tool,
        my_tickets_tool,
        ticket_tool,
        person_tool,
        search_tickets_tool,
        subtasks_tool,
        team_load_tool,
        team_history_tool,
        on_screen_tool,
        moved_this_week_tool,
        my_notes_tool,
        my_day_tool,
        proposals_tool,
        propose_log_time_tool,
        propose_estimate_tool,
        propose_story_points_tool,
        propose_hand_off_tool,
        propose_nudge_tool,
        propose_reminder_tool,
        propose_note_tool,
        propose_quiet_tool,
        propose_comment_tool,
        propose_issue_tool,
        propose_field_tool,
        propose_roadmap_tool,
        revise_proposal_tool,
        withdraw_proposal_tool,
    };
    return tools;
}

}  // namespace mcp
