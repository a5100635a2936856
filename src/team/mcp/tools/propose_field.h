// The arguments of `propose_field`: the ticket, which of its fields, the new value (null asks to
// clear the field, so it is a value here, not an absent key) and the reason.
#pragma once

#include <cstdint>
#include <string>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"
#include "core/proposals/fields.h"

namespace mcp {

struct FieldArgs {
    std::uint64_t issue_id = 0;
    proposals::Field field = proposals::Field::Due;
    json::Borrowed value;
    std::string why;
    bool operator==(const FieldArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::FieldArgs>() {
    return json::record("FieldArgs",
                        json::required("issueId", &mcp::FieldArgs::issue_id),
                        json::required("field", &mcp::FieldArgs::field),
                        json::required("value", &mcp::FieldArgs::value),
                        json::required("why", &mcp::FieldArgs::why))
        .refusing_unknown();
}
