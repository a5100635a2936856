// The arguments of `propose_estimate` and `propose_story_points`: a team ticket, a number read as
// a double (its bounds are the tools' checks) and the reason.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct EstimateArgs {
    std::uint64_t issue_id = 0;
    double hours = 0;
    std::string why;
    bool operator==(const EstimateArgs&) const = default;
};

struct PointsArgs {
    std::uint64_t issue_id = 0;
    double points = 0;
    std::string why;
    bool operator==(const PointsArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::EstimateArgs>() {
    return json::record("EstimateArgs",
                        json::required("issueId", &mcp::EstimateArgs::issue_id),
                        json::required("hours", &mcp::EstimateArgs::hours),
                        json::required("why", &mcp::EstimateArgs::why))
        .refusing_unknown();
}

template <>
constexpr auto json::fields<mcp::PointsArgs>() {
    return json::record("PointsArgs",
                        json::required("issueId", &mcp::PointsArgs::issue_id),
                        json::required("points", &mcp::PointsArgs::points),
                        json::required("why", &mcp::PointsArgs::why))
        .refusing_unknown();
}
