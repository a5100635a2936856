// The arguments of `propose_issue`: where the new ticket comes from (a related ticket, a project,
// or both), whether it is a subtask, its texts and an optional assignee. `parent` is the one
// optional key that refuses null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct IssueArgs {
    std::optional<std::uint64_t> issue_id;
    std::optional<std::uint64_t> project_id;
    bool parent = false;
    std::string title;
    std::optional<std::string> description;
    std::optional<json::Borrowed> assignee_id;  // as the read tools show people; null is absent
    std::string why;
    bool operator==(const IssueArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::IssueArgs>() {
    return json::record("IssueArgs",
                        json::optional("issueId", &mcp::IssueArgs::issue_id),
                        json::optional("projectId", &mcp::IssueArgs::project_id),
                        json::defaulted("parent", &mcp::IssueArgs::parent),
                        json::required("title", &mcp::IssueArgs::title),
                        json::optional("description", &mcp::IssueArgs::description),
                        json::optional("assigneeId", &mcp::IssueArgs::assignee_id),
                        json::required("why", &mcp::IssueArgs::why))
        .refusing_unknown();
}
