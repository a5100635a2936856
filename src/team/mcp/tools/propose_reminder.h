// The arguments of `propose_reminder`: the ticket, the local time as the agent wrote it (the tool
// reads and checks it against now) and the reason.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct ReminderArgs {
    std::uint64_t issue_id = 0;
    std::string at;
    std::string why;
    bool operator==(const ReminderArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::ReminderArgs>() {
    return json::record("ReminderArgs",
                        json::required("issueId", &mcp::ReminderArgs::issue_id),
                        json::required("at", &mcp::ReminderArgs::at),
                        json::required("why", &mcp::ReminderArgs::why))
        .refusing_unknown();
}
