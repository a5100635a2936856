// The arguments of `propose_note` and `propose_comment`, which share one record: the ticket, the
// text as the agent drafted it, and the reason.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct NoteArgs {
    std::uint64_t issue_id = 0;
    std::string text;
    std::string why;
    bool operator==(const NoteArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::NoteArgs>() {
    return json::record("NoteArgs",
                        json::required("issueId", &mcp::NoteArgs::issue_id),
                        json::required("text", &mcp::NoteArgs::text),
                        json::required("why", &mcp::NoteArgs::why))
        .refusing_unknown();
}
