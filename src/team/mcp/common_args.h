// The argument records that several tools share: none at all, and one number. Both refuse keys
// they do not know, so a misspelt argument is an error rather than silently dropped.
#pragma once

#include <cstdint>

#include "core/json/decode.h"

namespace mcp {

// my_tickets, team_history, my_notes, proposals: {} or [].
struct NoArgs {
    bool operator==(const NoArgs&) const = default;
};

// ticket and subtasks (a ticket number), withdraw_proposal (a proposal number): {"id": n} or [n].
struct IdArgs {
    std::uint64_t id = 0;
    bool operator==(const IdArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::NoArgs>() {
    return json::record<mcp::NoArgs>("NoArgs").refusing_unknown();
}

template <>
constexpr auto json::fields<mcp::IdArgs>() {
    return json::record("IdArgs", json::required("id", &mcp::IdArgs::id)).refusing_unknown();
}
