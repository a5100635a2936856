// The argument of `my_day`: an optional day; null counts as absent, the tool reads the text.
#pragma once

#include <optional>
#include <string>

#include "core/json/decode.h"

namespace mcp {

struct DayArgs {
    std::optional<std::string> date;
    bool operator==(const DayArgs&) const = default;
};

}  // namespace mcp

template <>
constexpr auto json::fields<mcp::DayArgs>() {
    return json::record("DayArgs", json::optional("date", &mcp::DayArgs::date)).refusing_unknown();
}
