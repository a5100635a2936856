// The argument of `team_load`: an optional person, as the read tools show people; null is absent.
#pragma once

#include <optional>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct LoadArgs {
    std::optional<json::Borrowed> person_id;
    bool operator==(const LoadArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::LoadArgs>() {
    return json::record("LoadArgs", json::optional("personId", &mcp::LoadArgs::person_id)).refusing_unknown();
}
