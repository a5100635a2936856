// The argument of `on_screen`: the screen description as the hand-off prompt gives it. It is read
// as any JSON value here; the screen mirror reads its inside. Absent and null both mean no view.
#pragma once

#include <optional>

#include "core/json/borrowed.h"
#include "core/json/decode.h"
#include "core/json/value.h"

namespace mcp {

struct ScreenArgs {
    std::optional<json::Borrowed> view;
    bool operator==(const ScreenArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::ScreenArgs>() {
    return json::record("ScreenArgs", json::optional("view", &mcp::ScreenArgs::view)).refusing_unknown();
}
