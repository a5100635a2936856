// The arguments of `propose_hand_off` and `propose_nudge`. People come as the read tools show
// them (a pseudonym token, "the user", or a user id), so they are read as any JSON value here and
// resolved by the tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct HandOffArgs {
    std::uint64_t issue_id = 0;
    json::Borrowed assignee_id;
    std::optional<std::uint64_t> status_id;
    std::optional<std::string> note;
    std::string why;
    bool operator==(const HandOffArgs&) const = default;
};

struct NudgeArgs {
    std::uint64_t issue_id = 0;
    json::Borrowed person_id;
    std::string text;
    std::string why;
    bool operator==(const NudgeArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::HandOffArgs>() {
    return json::record("HandOffArgs",
                        json::required("issueId", &mcp::HandOffArgs::issue_id),
                        json::required("assigneeId", &mcp::HandOffArgs::assignee_id),
                        json::optional("statusId", &mcp::HandOffArgs::status_id),
                        json::optional("note", &mcp::HandOffArgs::note),
                        json::required("why", &mcp::HandOffArgs::why))
        .refusing_unknown();
}

template <>
constexpr auto json::fields<mcp::NudgeArgs>() {
    return json::record("NudgeArgs",
                        json::required("issueId", &mcp::NudgeArgs::issue_id),
                        json::required("personId", &mcp::NudgeArgs::person_id),
                        json::required("text", &mcp::NudgeArgs::text),
                        json::required("why", &mcp::NudgeArgs::why))
        .refusing_unknown();
}
