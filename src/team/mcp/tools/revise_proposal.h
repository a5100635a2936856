// The arguments of `revise_proposal`: the proposal's id and the new reason, plus every other key
// the agent sent, kept in order as the revision. Which of those keys a proposal takes depends on
// its kind, so they are read later, against the stored proposal. Object form only.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct ReviseArgs {
    std::uint64_t id = 0;
    std::string why;
    json::Value revision = json::Value::object();
    bool operator==(const ReviseArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::ReviseArgs>() {
    return json::record("ReviseArgs", json::required("id", &mcp::ReviseArgs::id), json::required("why", &mcp::ReviseArgs::why))
        .keeping_rest(&mcp::ReviseArgs::revision);
}
