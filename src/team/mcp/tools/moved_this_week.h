// The arguments of `moved_this_week`: every key optional, null counts as absent, every other key
// refused. The period names are those of the Moved screen; the reader takes one more name than
// the catalogue offers (sinceLastWorkday), which the screen's own hand-off prompt may carry.
#pragma once

#include <cstdint>
#include <optional>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"
#include "team/moved/range.h"

namespace mcp {

struct MovedArgs {
    std::optional<json::Borrowed> person_id;
    std::optional<std::uint64_t> limit;
    std::optional<moved::Range> range;
    std::optional<std::uint32_t> step;
    bool operator==(const MovedArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::MovedArgs>() {
    return json::record("MovedArgs",
                        json::optional("personId", &mcp::MovedArgs::person_id),
                        json::optional("limit", &mcp::MovedArgs::limit),
                        json::optional("range", &mcp::MovedArgs::range),
                        json::optional("step", &mcp::MovedArgs::step))
        .refusing_unknown();
}
