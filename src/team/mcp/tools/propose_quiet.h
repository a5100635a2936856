// The arguments of `propose_quiet`: the ticket to stop raising, and the reason.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct QuietArgs {
    std::uint64_t issue_id = 0;
    std::string why;
    bool operator==(const QuietArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::QuietArgs>() {
    return json::record("QuietArgs",
                        json::required("issueId", &mcp::QuietArgs::issue_id),
                        json::required("why", &mcp::QuietArgs::why))
        .refusing_unknown();
}
