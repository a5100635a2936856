// The params of a `tools/call`: the tool's name and its arguments, as an object by member name or
// as an array by position (`["my_tickets"]`). Arguments stay raw, and where they lie in the
// request (they may be megabytes): the dispatcher reads them into the tool's own record. The
// record keeps the name "Call" in its reader's messages.
#pragma once

#include <string>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct CallParams {
    std::string name;
    json::Borrowed arguments;  // null when absent or given as null; lives as long as the request
    bool operator==(const CallParams&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::CallParams>() {
    return json::record("Call",
        json::required("name", &mcp::CallParams::name),
        json::defaulted("arguments", &mcp::CallParams::arguments));
}
