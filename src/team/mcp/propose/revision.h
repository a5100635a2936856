// Revising a pending proposal: what the agent may change in each kind of proposal, and the step
// that checks and applies it. The step runs inside the store's locked edit of proposals.json, on
// the proposal as stored at that moment, so it takes no lock of its own and must never edit the
// file or read one; everything it needs besides the stored proposal is read before the lock is
// taken.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/model/cache.h"
#include "core/proposals/proposal.h"
#include "core/proposals/revise.h"
#include "core/result.h"
#include "core/workdays.h"
#include "team/mask/mask.h"
#include "team/mcp/tool_outcome.h"
#include "team/secrets/one_way.h"
#include "team/team.h"
#include "team/timesheet.h"

namespace mcp {

// The fields an agent may revise, each optional. Read only after the proposal's kind has taken
// every key, so a key of another kind is named as such rather than read. "assigneeId",
// "statusId", "note" and "value" tell null from absent, which the step reads from the object.
struct Revision {
    std::optional<double> hours;
    std::optional<std::string> comment;
    std::optional<std::string> spent_on;
    std::optional<double> points;
    std::optional<json::Value> assignee_id;
    std::optional<std::uint64_t> status_id;
    std::optional<std::string> note;
    std::optional<json::Value> person_id;
    std::optional<std::string> text;
    std::optional<std::string> at;
    std::optional<std::string> title;
    std::optional<std::string> description;
    std::optional<json::Value> value;
    bool operator==(const Revision&) const = default;
};

// What the step uses besides the stored proposal, prepared by the revise_proposal tool.
struct RevisionInput {
    const mask::Mask* mask = nullptr;
    const team::TeamSettings* team = nullptr;
    const model::Cache* cache = nullptr;
    std::uint64_t id = 0;
    const json::Value* revision = nullptr;  // the agent's keys besides id and why, in its order
    std::string why;                        // as the agent sent it
    // The agent's texts as it sent them (trimmed, blank ones left out): kept under "masked" once
    // their one-way placeholders have their values.
    const json::Value* texts = nullptr;
    workdays::Date today;
    workdays::Timestamp now;  // a reminder's time is checked against it
    bool log_comment = true;
    // Read before the lock only when the revision asks for next-free: the user's week and the
    // pending proposals, or why the proposals did not read.
    const std::optional<timesheet::MyWeek>* week = nullptr;
    const std::vector<proposals::Proposal>* pending = nullptr;
    std::optional<ToolError> unread;
};

// The step handed to proposals::revise: the reason, the kind check in the agent's key order, the
// reading of the Revision, each given field checked as the tool that proposes that kind checks it.
// A one-way placeholder ("[phone #2]") in a text stands for the value the stored proposal shows
// under it, as `typed` numbers the values of the stored proposal; a text that names one it does
// not show, or a bare one ("[phone]") of which it shows several, is refused. A refusal is the
// sentence for the agent; nothing is changed by it. A text the agent wrote otherwise than its stored
// wording counts as rewritten, whatever it restores to.
core::Result<proposals::Revision> revise_step(const RevisionInput& input, const proposals::Proposal& stored,
                                              const secrets::Typed& typed);

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::Revision>() {
    using R = mcp::Revision;
    return json::record("Revision",
                        json::optional("hours", &R::hours),
                        json::optional("comment", &R::comment),
                        json::optional("spentOn", &R::spent_on),
                        json::optional("points", &R::points),
                        json::optional("assigneeId", &R::assignee_id),
                        json::optional("statusId", &R::status_id),
                        json::optional("note", &R::note),
                        json::optional("personId", &R::person_id),
                        json::optional("text", &R::text),
                        json::optional("at", &R::at),
                        json::optional("title", &R::title),
                        json::optional("description", &R::description),
                        json::optional("value", &R::value))
        .refusing_unknown();
}
