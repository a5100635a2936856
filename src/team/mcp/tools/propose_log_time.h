// The arguments of `propose_log_time`, in the order of their array form. The comment is read
// whatever the log-comment switch says; the tool drops it when the switch is off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/decode.h"
#include "team/mcp/propose/checks.h"

namespace mcp {

inline constexpr std::string_view kSpentOnPattern = "^([0-9]{4}-[0-9]{2}-[0-9]{2}|next-free)$";

struct LogTimeArgs {
    std::uint64_t issue_id = 0;
    double hours = 0;
    std::optional<std::string> comment;
    std::optional<std::string> spent_on;
    std::string why;
    bool operator==(const LogTimeArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::LogTimeArgs>() {
    return json::record("LogTimeArgs",
                        json::required("issueId", &mcp::LogTimeArgs::issue_id),
                        json::required("hours", &mcp::LogTimeArgs::hours),
                        json::optional("comment", &mcp::LogTimeArgs::comment),
                        json::optional("spentOn", &mcp::LogTimeArgs::spent_on),
                        json::required("why", &mcp::LogTimeArgs::why))
        .refusing_unknown();
}
