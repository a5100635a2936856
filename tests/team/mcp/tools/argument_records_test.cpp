// Every tool reads its argument record before anything else: a call the record refuses is the
// JSON-RPC error -32602 with the reader's message, and a call it accepts reaches the tool. One
// table over all the records.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "core/json/reader.h"
#include "team/mcp/call.h"
#include "team/mcp/process.h"
#include "team/mcp/tool.h"

namespace team_mcp_tools_argument_records_test {

// Runs a table of tool calls through the registry and checks whether each tool's argument record
// takes or refuses the JSON it is given. Each row names a tool, gives its arguments as text, and
// holds the expected refusal. The test finds the tool by name, parses the text and calls the
// tool's run function, so a row exercises the same entry that the registry offers. An accepted row
// asks only that the outcome is no RPC error, because the server here has no data set up and the
// tool may well answer with an error of its own.
struct Case {
    std::string tool;
    std::string arguments;  // JSON text
    // The wording depends on how many fields the record has: "there are no fields" for none,
    // "expected `id`" for one, "expected `query` or `projectId`" for two, and "expected one of"
    // with the list for three or more.
    std::string refusal;    // the reader's message; empty when the record reads
};

// A record reads from an object by field name or from an array by position, and an array must have
// the full length: ["login", 7] reads as search arguments, while ["login"] is refused although
// projectId may be null. revise_proposal differs on both counts: it refuses an array and lets
// unknown fields through. In an object the first fault in written order is reported, so {"x": 1,
// "id": "42"} names `x` and {"id": "42", "x": 1} names the string. A missing field comes after
// these: {"proposal": 3} is refused for `proposal`, not for the absent `id`.
const std::vector<Case>& cases() {
    // Number rows sit at the edges of their types: 18446744073709551615 is the largest u64 and
    // reads, while 4294967296 is one more than the largest u32 and is refused for `step`. A
    // negative integer is an invalid value, but a fraction is an invalid type. Null and absent are
    // different things: propose_field takes a null `value` yet refuses a call without one, and
    // propose_issue refuses a null `parent` although it may be left out. The table is built on the
    // first call and lives until the program ends.
    static const std::vector<Case> all = {
        // No arguments.
        {"my_tickets", "{}", ""},
        {"my_tickets", "[]", ""},
        {"my_tickets", R"({"x": 1, "y": 2})", "unknown field `x`, there are no fields"},
        {"my_tickets", "[1, 2]", "invalid length 2, expected fewer elements in array"},
        {"my_tickets", "5", "invalid type: integer `5`, expected struct NoArgs"},
        {"my_tickets", R"("all")", R"(invalid type: string "all", expected struct NoArgs)"},
        {"team_history", "true", "invalid type: boolean `true`, expected struct NoArgs"},
        {"my_notes", R"({"limit": 3})", "unknown field `limit`, there are no fields"},
        {"proposals", "null", "invalid type: null, expected struct NoArgs"},
        // One id.
        {"ticket", R"({"id": 42})", ""},
        {"ticket", "[42]", ""},
        {"ticket", "{}", "missing field `id`"},
        {"ticket", "[]", "invalid length 0, expected struct IdArgs with 1 element"},
        {"ticket", "[42, 43]", "invalid length 2, expected fewer elements in array"},
        {"ticket", R"({"id": 42, "x": 1})", "unknown field `x`, expected `id`"},
        {"ticket", R"({"x": 1, "id": 42})", "unknown field `x`, expected `id`"},
        {"ticket", R"({"x": 1, "id": "42"})", "unknown field `x`, expected `id`"},
        {"ticket", R"({"id": "42", "x": 1})", R"(invalid type: string "42", expected u64)"},
        {"ticket", R"({"id": -1})", "invalid value: integer `-1`, expected u64"},
        {"ticket", R"({"id": 1.5})", "invalid type: floating point `1.5`, expected u64"},
        {"ticket", R"({"id": null})", "invalid type: null, expected u64"},
        {"ticket", "42", "invalid type: integer `42`, expected struct IdArgs"},
        {"subtasks", R"({"id": 18446744073709551615})", ""},
        {"withdraw_proposal", R"({"proposal": 3})", "unknown field `proposal`, expected `id`"},
        // Read tools with records of their own.
        {"person", R"({"personId": "Person-3"})", ""},
        {"person", R"({"personId": 17})", ""},
        {"person", R"({"personId": "Person-3", "extra": 1})", "unknown field `extra`, expected `personId`"},
        {"person", "{}", "missing field `personId`"},
        {"search_tickets", R"({"query": "login", "projectId": null})", ""},
        {"search_tickets", R"(["login", 7])", ""},
        {"search_tickets", R"(["login"])", "invalid length 1, expected struct SearchArgs with 2 elements"},
        {"search_tickets", R"({"query": 5})", "invalid type: integer `5`, expected a string"},
        {"search_tickets", R"({"query": "login", "limit": 5})", "unknown field `limit`, expected `query` or `projectId`"},
        {"search_tickets", R"({"query": "login", "projectId": "7"})", R"(invalid type: string "7", expected u64)"},
        {"my_day", R"({"date": null})", ""},
        {"my_day", R"(["2026-03-05"])", ""},
        {"my_day", R"({"day": "2026-03-05"})", "unknown field `day`, expected `date`"},
        {"team_stuck", R"({"personId": null, "kind": "Overdue", "limit": 0})", ""},
        {"team_stuck", R"({"limit": -1})", "invalid value: integer `-1`, expected u64"},
        {"team_stuck", R"({"who": 1})", "unknown field `who`, expected one of `personId`, `kind`, `limit`"},
        {"team_load", R"({"personId": "Person-2"})", ""},
        {"team_load", R"({"limit": 2})", "unknown field `limit`, expected `personId`"},
        {"moved_this_week", R"({"range": "sinceLastWorkday", "step": 2})", ""},
        {"moved_this_week", R"({"range": null, "step": null, "limit": null, "personId": null})", ""},
        {"moved_this_week", R"({"range": "month"})",
         "unknown variant `month`, expected one of `today`, `yesterday`, `thisWeek`, `lastWeek`, `twoWeeks`, "
         "`sinceLastWorkday`, `sprint`, `previousSprint`"},
        {"moved_this_week", R"({"step": 1.5})", "invalid type: floating point `1.5`, expected u32"},
        {"moved_this_week", R"({"step": 4294967296})", "invalid value: integer `4294967296`, expected u32"},
        {"on_screen", R"({"view": {"kind": "stuck"}})", ""},
        {"on_screen", R"([{"kind": "stuck"}])", ""},
        {"on_screen", R"({"view": null})", ""},
        {"on_screen", R"({"screen": "stuck"})", "unknown field `screen`, expected `view`"},
        {"on_screen", R"({"view": null, "x": 1})", "unknown field `x`, expected `view`"},
        {"on_screen", R"({"x": 1, "view": null})", "unknown field `x`, expected `view`"},
        // Proposal tools.
        {"propose_log_time", R"({"issueId": 1, "hours": 2, "why": "w"})", ""},
        {"propose_log_time", R"({"issueId": 1, "hours": 1.5, "comment": null, "spentOn": "next-free", "why": "w"})", ""},
        {"propose_log_time", R"({"issueId": 1, "hours": 2})", "missing field `why`"},
        {"propose_log_time", R"({"issueId": 1, "hours": "2", "why": "w"})", R"(invalid type: string "2", expected f64)"},
        {"propose_estimate", R"([1, 2.5])", "invalid length 2, expected struct EstimateArgs with 3 elements"},
        {"propose_estimate", R"([1, 2.5, "w"])", ""},
        {"propose_story_points", R"({"issueId": 1, "points": 3, "why": "w", "scale": 5})",
         "unknown field `scale`, expected one of `issueId`, `points`, `why`"},
        {"propose_hand_off", R"({"issueId": 1, "assigneeId": "Person-1", "statusId": null, "note": null, "why": "w"})", ""},
        {"propose_hand_off", R"({"issueId": 1, "why": "w"})", "missing field `assigneeId`"},
        {"propose_nudge", R"([1, "Person-1", "t"])", "invalid length 3, expected struct NudgeArgs with 4 elements"},
        {"propose_nudge", R"({"issueId": 1, "personId": 9, "text": "t", "why": "w"})", ""},
        {"propose_reminder", R"({"issueId": 1, "why": "w"})", "missing field `at`"},
        {"propose_reminder", R"({"issueId": 1, "at": "2026-03-05T09:00", "why": "w"})", ""},
        {"propose_note", R"({"issueId": 1, "text": "t", "why": "w"})", ""},
        {"propose_comment", R"({"issueId": 1, "text": 5, "why": "w"})", "invalid type: integer `5`, expected a string"},
        {"propose_quiet", R"({"issueId": 1, "why": "w", "text": "t"})", "unknown field `text`, expected `issueId` or `why`"},
        {"propose_issue", R"({"title": "t", "why": "w"})", ""},
        {"propose_issue", R"({"projectId": 3, "title": "t", "why": "w", "assigneeId": null, "description": null})", ""},
        {"propose_issue", R"({"title": "t", "why": "w", "parent": null})", "invalid type: null, expected a boolean"},
        {"propose_issue", R"({"issueId": 4, "why": "w"})", "missing field `title`"},
        {"propose_field", R"({"issueId": 1, "field": "due", "value": null, "why": "w"})", ""},
        {"propose_field", R"({"issueId": 1, "field": "due", "why": "w"})", "missing field `value`"},
        {"propose_field", R"({"issueId": 1, "field": "Due", "value": null, "why": "w"})",
         "unknown variant `Due`, expected one of `due`, `sprint`, `priority`, `parent`, `status`"},
        {"propose_field", R"({"issueId": 1, "field": 0, "value": null, "why": "w"})",
         "invalid type: integer `0`, expected string or map"},
        {"propose_roadmap", R"({"change": {"kind": "move", "from": "a", "to": "b"}, "why": "w"})", ""},
        {"propose_roadmap", R"({"rowId": "r1", "change": {"kind": "move", "from": "a", "to": "b"}, "why": "w", "x": 1})",
         "unknown field `x`, expected one of `rowId`, `change`, `why`"},
        {"revise_proposal", R"({"id": 1, "why": "w", "hours": 2, "anything": [1]})", ""},
        {"revise_proposal", R"([1, "w"])", "invalid type: sequence, expected struct ReviseArgs"},
        {"revise_proposal", R"({"why": "w", "text": "t"})", "missing field `id`"},
        {"revise_proposal", R"({"id": 1, "why": null})", "invalid type: null, expected a string"},
    };
    // Handing out a reference is sound because the table is static; a local vector would be gone
    // by the time the test loops over it.
    return all;
}

// Walks the registry in order and returns the first tool with exactly this name.
const mcp::Tool* find(std::string_view name) {
    // Bound by reference on purpose: the address returned below must be that of the registry's own
    // entry, not of a copy that ends with the loop step.
    for (const mcp::Tool& tool : mcp::registry()) {
        if (tool.name == name) return &tool;
    }
    // Null means that a row names a tool the registry does not have; the caller must check before
    // it uses the pointer.
    return nullptr;
}

TEST(ArgumentRecords, ReadOrRefuseBeforeTheToolRuns) {
    // One server and one call serve all the rows, so a row must not count on a fresh state. The
    // server gets no data or shared directory here, unlike in tests that look at a tool's answer.
    mcp::Process server;
    mcp::Call call(server);
    for (const Case& c : cases()) {
        // Adds the tool and its arguments to any failure below, since the line number alone would
        // not tell which row failed.
        SCOPED_TRACE(c.tool + " " + c.arguments);
        const mcp::Tool* tool = find(c.tool);
        // An ASSERT leaves the whole test, so a misspelt tool name also keeps the rows after it
        // from running.
        ASSERT_NE(tool, nullptr);
        auto arguments = json::parse(c.arguments);
        // Every row must be valid JSON, even one to be refused: the refusals under test come from
        // reading the record, not from parsing the text.
        ASSERT_TRUE(arguments.ok());
        const mcp::ToolOutcome outcome = tool->run(call, *arguments);
        if (c.refusal.empty()) {
            // A value and a tool error both pass, as either shows that the record was read. A
            // limit of 0 for team_stuck, for example, has to get past the record, whatever the
            // tool then makes of it.
            EXPECT_FALSE(std::holds_alternative<mcp::RpcError>(outcome));
        } else {
            // Gives null when the outcome holds a value or a tool error, so the check on the next
            // line has to stop the test before the pointer is used.
            const auto* error = std::get_if<mcp::RpcError>(&outcome);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->code, -32602);
            // The table leaves out the prefix shared by all refusals: for ticket with {} the full
            // message is "Invalid params: missing field `id`". The comparison is exact, so a
            // change in the order or names of a record's fields shows up here too.
            EXPECT_EQ(error->message, "Invalid params: " + c.refusal);
        }
    }
}

}  // namespace
