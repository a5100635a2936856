// The arguments of `team_stuck`: every key optional, every other key refused. The kind is kept
// as a text: the tool itself refuses an unknown kind with its own message, after the sync check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct StuckArgs {
    std::optional<json::Borrowed> person_id;  // a pseudonym or a user id, as the read tools show people
    std::optional<std::string> kind;
    std::optional<std::uint64_t> limit;
    bool operator==(const StuckArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::StuckArgs>() {
    return json::record("StuckArgs",
                        json::optional("personId", &mcp::StuckArgs::person_id),
                        json::optional("kind", &mcp::StuckArgs::kind),
                        json::optional("limit", &mcp::StuckArgs::limit))
        .refusing_unknown();
}
